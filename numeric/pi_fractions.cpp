#include "numeric/pi_fractions.h"

#include <cmath>

#include "numeric/pi.h"
#include "numeric/workspace.h"

namespace numeric {

SinCos sin_cos_pi(long m, long d)
{
    m %= 2 * d;
    if (m < 0)
        m += 2 * d;
    // m pi / d in [0, 2 pi): a half turn negates both, a reflection in pi/2 the cosine,
    // one in pi/4 swaps them.
    const bool half_turn = m >= d;
    if (half_turn)
        m -= d;
    const bool reflected = 2 * m > d;
    if (reflected)
        m = d - m;
    const bool swapped = 4 * m > d;
    const long double angle = swapped ? (d - 2 * m) * kPi / (2 * d) : m * kPi / d;
    const long double s = std::sin(angle), c = std::cos(angle);
    SinCos r{swapped ? c : s, swapped ? s : c};
    if (reflected)
        r.cos = -r.cos;
    if (half_turn)
        r = {-r.sin, -r.cos};
    return r;
}

const QuarterTurn& quarter_turn(int n)
{
    static const QuarterTurn none{};
    if (n < 1 || n > kMaxQuarterOrder)
        return none;
    QuarterTurn& last = workspace().quarter_turn;
    if (last.n == n)
        return last;
    last.n = n;
    // The angle m pi/(2n) up to pi/4 gives its own pair and its complement's, exchanged:
    // both as sin_cos_pi reduces them, at half its sines and cosines.
    for (int m = 0; 2 * m <= n; ++m) {
        const long double angle = m * kPi / (2 * n);
        const long double s = std::sin(angle), c = std::cos(angle);
        last.sin[n - m] = c;
        last.cos[n - m] = s;
        last.sin[m] = s;
        last.cos[m] = c;
    }
    return last;
}

}  // namespace numeric
