#include "circuit/ladder_synthesis.h"

#include <algorithm>
#include <cstdint>
#include <cmath>

namespace circuit {

namespace {

// The immittance N/D still to be realised, with a pole at infinity (deg N = deg D + 1);
// an impedance when the next arm is a series one.
struct Remainder {
    Coefficients N, D;
    bool impedance;
};

Arm arm(ArmKind kind, Wide l, Wide c) { return {kind, static_cast<long double>(l), static_cast<long double>(c)}; }

void keep_degree(Coefficients& p, std::size_t degree) { p.resize(degree + 1, 0.0L); }

// Partial removal of the pole at infinity so that the rest vanishes at jw, then the
// resonator that its reciprocal's pole at jw makes.
void shift_zero(Remainder& r, long double w, Prototype& out)
{
    const Wide w2 = w * w;
    const WideComplex d = value_on_axis(r.D, w);
    const Wide k = imaginary_quotient(value_on_axis(r.N, w), d) / w;
    out.arms.push_back(r.impedance ? arm(ArmKind::series_inductor, k, 0) : arm(ArmKind::shunt_capacitor, 0, k));
    const std::size_t n = r.N.size() - 1;
    const Coefficients Q = divided_by_quadratic(plus_s_times(r.N, -k, r.D), w2);
    const WideComplex q = value_on_axis(Q, w);
    const Wide residue = real_quotient(d, {-w * q.im, w * q.re});
    // The reciprocal is the other immittance: its pole 2K s / (s^2 + w^2) is a series LC
    // across the line for an admittance, a parallel LC along it for an impedance.
    if (r.impedance)
        out.arms.push_back(arm(ArmKind::shunt_trap, 1 / residue, residue / w2));
    else
        out.arms.push_back(arm(ArmKind::series_tank, residue / w2, 1 / residue));
    Coefficients rest = divided_by_quadratic(plus_s_times(r.D, -residue, Q), w2);
    keep_degree(rest, n - 3);
    r.N = Q;
    r.D = rest;
}

// Full removal of the pole at infinity; the rest, reciprocal, has one again, or is the
// load when nothing reactive is left.
bool remove_pole_at_infinity(Remainder& r, Prototype& out)
{
    const Wide k = r.N.back() / r.D.back();
    out.arms.push_back(r.impedance ? arm(ArmKind::series_inductor, k, 0) : arm(ArmKind::shunt_capacitor, 0, k));
    Coefficients rest = plus_s_times(r.N, -k, r.D);
    const std::size_t degree = r.D.size() - 1;
    if (degree == 0) {
        const Wide value = rest[0] / r.D[0];
        out.load = static_cast<long double>(r.impedance ? value : 1 / value);
        return false;
    }
    keep_degree(rest, degree - 1);
    r.N = r.D;
    r.D = rest;
    r.impedance = !r.impedance;
    return true;
}

// The arms from the source, at least the count asked for (all by default); the load
// only when all are taken.
Prototype extract(const Coefficients& E, const Coefficients& F, const std::vector<long double>& zeros,
                  bool first_series, std::size_t wanted = SIZE_MAX)
{
    const Wide sign = F.back() * E.back() > 0 ? 1 : -1;
    Remainder r{E, E, first_series};
    for (std::size_t i = 0; i < E.size(); ++i) {
        r.N[i] += sign * F[i];
        r.D[i] -= sign * F[i];
    }
    keep_degree(r.D, E.size() - 2);
    Prototype p;
    for (long double w : zeros) {
        shift_zero(r, w, p);
        if (p.arms.size() >= wanted)
            return p;
    }
    while (p.arms.size() < wanted && remove_pole_at_infinity(r, p)) {
    }
    return p;
}

// The load is the input immittance at DC, where every inductor is a wire and every
// capacitor open: a value free of the error the extraction gathers on its way.
Wide load_at_dc(const Coefficients& E, const Coefficients& F, bool first_series)
{
    const Wide sign = F.back() * E.back() > 0 ? 1 : -1;
    const Wide n = E[0] + sign * F[0], d = E[0] - sign * F[0];
    return first_series ? n / d : d / n;
}

// Each extraction step multiplies the error of the coefficients, so the arms far from
// the source are the least accurate. The same ladder read from the load (the zeros in
// the opposite order, the last arm's kind first, the reflection seen from the load,
// scaled to the load) gives them from
// its own near end: half the arms from each end halve the steps any arm is from exact.
Prototype from_both_ends(const Coefficients& E, const Coefficients& F, const std::vector<long double>& zeros,
                         bool first_series)
{
    // Each finite zero takes two degrees and makes two arms, each zero at infinity one.
    const std::size_t n = E.size() - 1;
    if (n < 3)
        return extract(E, F, zeros, first_series);
    const std::size_t near = (n + 1) / 2;
    Prototype front = extract(E, F, zeros, first_series, near);
    front.arms.resize(near);
    // The last arm is along the line when the arms alternate to it from the first so.
    const bool last_series = first_series == (n % 2 == 1);
    const std::vector<long double> backwards(zeros.rbegin(), zeros.rend());
    const Prototype back = extract(E, mirrored(F), backwards, last_series, n - near);
    if (back.arms.size() < n - near)
        return extract(E, F, zeros, first_series);
    front.arms.resize(n);
    const long double load = static_cast<long double>(load_at_dc(E, F, first_series));
    for (std::size_t i = near; i < n; ++i) {
        Arm a = back.arms[n - 1 - i];
        a.l *= load;
        a.c /= load;
        front.arms[i] = a;
    }
    front.load = load;
    return front;
}

bool sound(long double v) { return std::isfinite(v) && v > 0; }

// Orders worth trying: the usual one, the zero nearest the band edge in the middle of
// the ladder, comes first; every order for a few zeros.
std::vector<std::vector<long double>> orders_to_try(std::vector<long double> zeros)
{
    std::sort(zeros.begin(), zeros.end(), std::greater<>());
    std::vector<std::vector<long double>> orders;
    std::vector<long double> middle(zeros.size());
    std::size_t lo = 0, hi = zeros.size();
    for (std::size_t i = 0; i < zeros.size(); ++i)
        (i % 2 == 0 ? middle[lo++] : middle[--hi]) = zeros[i];
    orders.push_back(middle);
    orders.push_back(zeros);
    orders.emplace_back(zeros.rbegin(), zeros.rend());
    if (zeros.size() <= 6) {
        std::sort(zeros.begin(), zeros.end());
        do
            orders.push_back(zeros);
        while (std::next_permutation(zeros.begin(), zeros.end()));
    }
    return orders;
}

}  // namespace

Coefficients mirrored(Coefficients F)
{
    const std::size_t n = F.size() - 1;
    for (std::size_t i = 0; i <= n; ++i)
        if ((n - i) % 2)
            F[i] = -F[i];
    return F;
}

Fault first_fault(const Prototype& p)
{
    for (std::size_t i = 0; i < p.arms.size(); ++i) {
        const Arm& a = p.arms[i];
        const bool has_l = a.kind != ArmKind::shunt_capacitor;
        const bool has_c = a.kind != ArmKind::series_inductor;
        if (has_l && !sound(a.l))
            return {static_cast<int>(i), false};
        if (has_c && !sound(a.c))
            return {static_cast<int>(i), true};
    }
    return {sound(p.load) ? -1 : -2, false};
}

Prototype synthesise_lowpass(const Coefficients& E, const Coefficients& F, const std::vector<long double>& zeros,
                             bool first_series)
{
    Prototype first;
    bool tried = false;
    for (const auto& order : orders_to_try(zeros)) {
        Prototype p = from_both_ends(E, F, order, first_series);
        if (first_fault(p).arm == -1)
            return p;
        if (!tried)
            first = p, tried = true;
    }
    return first;
}

}  // namespace circuit
