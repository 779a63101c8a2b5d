#include "circuit/nodal_analysis.h"

#include <cmath>
#include <limits>
#include <utility>

namespace circuit {

namespace {

class Equations {
public:
    explicit Equations(int size) : n_(size), m_(static_cast<std::size_t>(size) * size), rhs_(size) {}

    // Node k is unknown k - 1; the ground has none.
    void add(int row, int column, Complex v)
    {
        if (row >= 0 && column >= 0)
            m_[static_cast<std::size_t>(row) * n_ + column] += v;
    }
    void admittance(int a, int b, Complex y)
    {
        add(a - 1, a - 1, y);
        add(b - 1, b - 1, y);
        add(a - 1, b - 1, -y);
        add(b - 1, a - 1, -y);
    }
    void right_side(int row, Complex v) { rhs_[row] += v; }

    // Gaussian elimination with partial pivoting; false when singular.
    bool solve()
    {
        for (int k = 0; k < n_; ++k) {
            int pivot = k;
            for (int i = k + 1; i < n_; ++i)
                if (std::abs(at(i, k)) > std::abs(at(pivot, k)))
                    pivot = i;
            if (at(pivot, k) == Complex(0))
                return false;
            if (pivot != k) {
                for (int j = 0; j < n_; ++j)
                    std::swap(at(k, j), at(pivot, j));
                std::swap(rhs_[k], rhs_[pivot]);
            }
            for (int i = k + 1; i < n_; ++i) {
                const Complex f = at(i, k) / at(k, k);
                if (f == Complex(0))
                    continue;
                for (int j = k; j < n_; ++j)
                    at(i, j) -= f * at(k, j);
                rhs_[i] -= f * rhs_[k];
            }
        }
        for (int k = n_ - 1; k >= 0; --k) {
            Complex sum = rhs_[k];
            for (int j = k + 1; j < n_; ++j)
                sum -= at(k, j) * rhs_[j];
            rhs_[k] = sum / at(k, k);
        }
        return true;
    }
    Complex solution(int unknown) const { return rhs_[unknown]; }

private:
    Complex& at(int i, int j) { return m_[static_cast<std::size_t>(i) * n_ + j]; }
    int n_;
    std::vector<Complex> m_, rhs_;
};

Complex admittance_of(const Element& e, Complex s)
{
    switch (e.part) {
    case Part::resistor: return 1.0L / e.value;
    case Part::inductor: return 1.0L / (s * e.value);
    case Part::capacitor: return s * e.value;
    default: return 0;
    }
}

}  // namespace

Complex output_voltage(const Circuit& c, long double w)
{
    int amplifiers = 0;
    for (const Element& e : c.elements)
        amplifiers += e.part == Part::amplifier;
    // Unknowns: the node voltages, the source's current, each amplifier's current.
    Equations q(c.nodes + 1 + amplifiers);
    const Complex s(0, w);
    int branch = c.nodes;
    q.add(kSourceNode - 1, branch, 1);
    q.add(branch, kSourceNode - 1, 1);
    q.right_side(branch, c.source_voltage);
    for (const Element& e : c.elements) {
        if (e.part != Part::amplifier) {
            q.admittance(e.a, e.b, admittance_of(e, s));
            continue;
        }
        ++branch;
        q.add(e.a - 1, branch, 1);
        q.add(e.b - 1, branch, -1);
        q.add(branch, e.a - 1, 1);
        q.add(branch, e.b - 1, -1);
        q.add(branch, e.plus - 1, -e.value);
        q.add(branch, e.minus - 1, e.value);
    }
    if (!q.solve())
        return {std::numeric_limits<long double>::quiet_NaN(), 0};
    return q.solution(c.output - 1);
}

}  // namespace circuit
