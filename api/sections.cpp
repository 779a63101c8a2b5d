#include <algorithm>
#include <cmath>

#include "vorin/vorin.h"

namespace vorin {

namespace {

using Root = std::complex<long double>;
using Group = std::vector<Root>;   // one root, or a conjugate pair, or two real roots

// Conjugate pairs by their upper member, then the real roots two by two.
std::vector<Group> groups_of(const std::vector<Root>& roots)
{
    std::vector<Group> groups;
    std::vector<long double> reals;
    for (const Root& r : roots) {
        if (r.imag() > 0)
            groups.push_back({r, std::conj(r)});
        else if (r.imag() == 0)
            reals.push_back(r.real());
    }
    std::sort(reals.begin(), reals.end());
    for (std::size_t i = 0; i < reals.size(); i += 2)
        groups.push_back(i + 1 < reals.size() ? Group{reals[i], reals[i + 1]} : Group{reals[i]});
    return groups;
}

// How far a pole group lies from the edge of stability: its section's peak grows as it
// nears it.
long double margin(const Group& g, bool digital)
{
    const Root& p = g.front();
    return digital ? 1 - std::abs(p) : -p.real() / std::max(std::abs(p), 1e-300L);
}

long double distance(const Group& poles, const Group& zeros)
{
    return std::abs(poles.front() - zeros.front());
}

// Coefficients of prod(x - r), highest power first, padded with leading zeros to three.
std::array<long double, 3> quadratic(const Group& g)
{
    if (g.empty())
        return {0, 0, 1};
    if (g.size() == 1)
        return {0, 1, -g[0].real()};
    return {1, -(g[0] + g[1]).real(), (g[0] * g[1]).real()};
}

}  // namespace

Cascade sections(const Result& result)
{
    Cascade c;
    if (!result.completed()) {
        c.reasons.push_back("No filter designed: there is no cascade to export");
        return c;
    }
    std::vector<Group> poles = groups_of(result.poles), zeros = groups_of(result.zeros);
    // The sections nearest instability last, each with the zeros nearest its poles.
    std::sort(poles.begin(), poles.end(), [&](const Group& a, const Group& b) {
        return margin(a, result.digital) > margin(b, result.digital);
    });
    std::vector<std::pair<Group, Group>> pairs;
    for (auto p = poles.rbegin(); p != poles.rend(); ++p) {
        auto nearest = std::min_element(zeros.begin(), zeros.end(), [&](const Group& a, const Group& b) {
            return distance(*p, a) < distance(*p, b);
        });
        Group z;
        if (nearest != zeros.end() && nearest->size() <= p->size()) {
            z = *nearest;
            zeros.erase(nearest);
        }
        pairs.insert(pairs.begin(), {*p, z});
    }
    for (const auto& [p, z] : pairs) {
        std::array<long double, 3> b = quadratic(z), a = quadratic(p);
        // In z^-1 a digital section reads its coefficients the other way, from the degree down.
        if (result.digital) {
            const std::size_t shift = 2 - p.size();
            std::rotate(b.begin(), b.begin() + shift, b.end());
            std::rotate(a.begin(), a.begin() + shift, a.end());
        }
        c.sos.push_back({b[0], b[1], b[2], a[0], a[1], a[2]});
    }
    if (!zeros.empty() || c.sos.empty()) {
        c.sos.clear();
        c.reasons.push_back("The poles and zeros cannot be paired into sections: the cascade is not exported");
        return c;
    }
    for (int j = 0; j < 3; ++j)
        c.sos.front()[j] *= result.gain;
    return c;
}

}  // namespace vorin
