#include "approx/prototype_check.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <limits>

#include "approx/axis_product.h"
#include "numeric/pi.h"

namespace approx {

namespace {

// Frequencies tan(k pi / 16), k = 0..7: around 1 rad/s, reaching 5 rad/s; the pole
// frequencies are added, where a wrong pole shows most.
constexpr int kGridPoints = 8;

// Coefficients exact to their rounding differ from the roots by at most that rounding,
// which this margin keeps ten million times below the tolerance's reach.
constexpr long double kRoundingMargin = 1e7L;

// |p(jw)|^2 from the coefficients. The even and the odd coefficients give the real and
// the imaginary part, each by Horner's rule in -w^2, side by side: half as long a chain
// of products, and w^2 rounds once.
long double squared_from_coefficients(const numeric::Polynomial& p, long double w)
{
    const long double u = -w * w;
    long double re = 0, im = 0;
    for (int k = p.degree / 2; k >= 0; --k) {
        re = re * u + p.a[2 * k];
        if (2 * k + 1 <= p.degree)
            im = im * u + p.a[2 * k + 1];
    }
    const long double odd = w * im;
    return (re * re + odd * odd) * (p.cte * p.cte);
}

// The bound of the rounding of |p(jw)| from its coefficients: the sum of the moduli of
// the terms times the rounding of as many products.
long double coefficient_rounding(const numeric::Polynomial& p, long double w)
{
    const long double w2 = w * w;
    long double even_terms = 0, odd_terms = 0;
    for (int k = p.degree / 2; k >= 0; --k) {
        even_terms = even_terms * w2 + std::fabs(p.a[2 * k]);
        if (2 * k + 1 <= p.degree)
            odd_terms = odd_terms * w2 + std::fabs(p.a[2 * k + 1]);
    }
    return 2 * (p.degree + 1) * LDBL_EPSILON * (even_terms + w * odd_terms) * std::fabs(p.cte);
}

// The larger of |a - b| / scale and |c - d| / scale from the squares of all five:
// (a + b)^2 is 2 (a^2 + b^2) - (a - b)^2, so that where a and b agree to the tolerance the
// difference is exact far below it, and where they do not it is still within a factor
// sqrt(2) of it. Both are held to the same tolerance: one division and one square root
// for the pair.
long double larger_difference(long double a2, long double b2, long double c2, long double d2, long double scale2)
{
    const long double ab = (a2 - b2) * (a2 - b2), ab_sum = 2 * (a2 + b2);
    const long double cd = (c2 - d2) * (c2 - d2), cd_sum = 2 * (c2 + d2);
    if (std::isnan(ab) || std::isnan(cd))
        return NAN;
    // 0 / 0 where both sides are 0 is no difference.
    const bool first = !(cd * ab_sum > ab * cd_sum);
    const long double top = first ? ab : cd, bottom = first ? ab_sum : cd_sum;
    if (top == 0)
        return 0;
    return std::sqrt(top / (bottom * scale2));
}

const std::array<long double, kGridPoints>& grid()
{
    static const std::array<long double, kGridPoints> frequencies = [] {
        std::array<long double, kGridPoints> w{};
        for (int k = 0; k < kGridPoints; ++k)
            w[k] = std::tan(k * numeric::kPi / (2 * kGridPoints));
        return w;
    }();
    return frequencies;
}

// The relative change of |jw - r| when the root r moves by its own rounding.
long double distance_term(const numeric::RootList& roots, int i, long double w)
{
    // Zeros on the axis, as all of F's and P's are, need no square roots.
    if (roots.re[i] == 0)
        return roots.im[i] != 0 ? std::fabs(roots.im[i]) / std::fabs(w - roots.im[i]) : 0;
    const long double off = w - roots.im[i], re2 = roots.re[i] * roots.re[i];
    return std::sqrt((re2 + roots.im[i] * roots.im[i]) / (re2 + off * off));
}

// The relative change of a product of distances |jw - r| when each root moves by its own
// rounding: the conditioning of the response at w.
long double distance_conditioning(const numeric::RootList& roots, int count, long double w)
{
    long double sum = 0;
    for (int i = 1; i <= count; ++i)
        sum += distance_term(roots, i, w);
    return LDBL_EPSILON * sum;
}

// The conditioning of |E| from the poles against |E| from the zeros (both sides'
// roundings count), summed only as far as a verdict needs: a square root a pole costs
// more than the whole product it conditions. The pole at w, whose term is the largest
// by far, comes first.
class Reach {
public:
    Reach(const design::Design& d, long double w, int first_pole) : d_(d), w_(w), first_(first_pole) {}

    // Whether difference <= factor times the whole conditioning.
    bool covers(long double difference, long double factor)
    {
        while (!(difference <= factor * LDBL_EPSILON * sum_) && next())
            ;
        return difference <= factor * LDBL_EPSILON * sum_;
    }

private:
    // Adds one more term; false when every term is in.
    bool next()
    {
        if (!first_added_) {
            first_added_ = true;
            if (first_ > 0) {
                sum_ += distance_term(d_.poles, first_, w_);
                return true;
            }
        }
        for (; list_ < 3; ++list_, index_ = 1) {
            const numeric::RootList& roots = list_ == 0 ? d_.azeros : list_ == 1 ? d_.tzeros : d_.poles;
            const int count = list_ == 0 ? d_.Fs.degree : list_ == 1 ? d_.Ps.degree : d_.Es.degree;
            if (list_ == 2 && index_ == first_)
                ++index_;
            if (index_ <= count) {
                sum_ += distance_term(roots, index_++, w_);
                return true;
            }
        }
        return false;
    }

    const design::Design& d_;
    long double w_;
    int first_;
    bool first_added_ = false;
    int list_ = 0, index_ = 1;
    long double sum_ = 0;
};

// Each mismatch at w against what long double reaches there; the conditioning is only
// worked out for a mismatch above the flat tolerances, which exact roots rarely show.
void judge(const design::Design& d, long double w, int pole, const long double (&differences)[2],
           PrototypeCheck& check)
{
    long double zeros = -1;
    for (int k = 0; k < 2; ++k) {
        const long double difference = differences[k];
        // A root that is not a number describes no filter at all, and max would drop it.
        if (std::isnan(difference)) {
            check.response_error = std::numeric_limits<long double>::infinity();
            check.accurate = check.exact = false;
            return;
        }
        check.response_error = std::max(check.response_error, difference);
        if (difference <= (k == 0 ? kClosedFormTolerance : kPrototypeTolerance))
            continue;
        if (k == 0) {
            // Within a hundred roundings the design is exact, and so accurate.
            Reach reach(d, w, pole);
            if (reach.covers(difference, kClosedFormRoundings))
                continue;
            check.exact = false;
            if (!(difference <= kPrototypeTolerance || reach.covers(difference, kRoundingsAccepted)))
                check.accurate = false;
            continue;
        }
        if (zeros < 0)
            zeros = distance_conditioning(d.azeros, d.Fs.degree, w) + distance_conditioning(d.tzeros, d.Ps.degree, w);
        if (!(difference <= kRoundingsAccepted * zeros))
            check.accurate = check.exact = false;
    }
}

// |sqrt(r) - 1|, the relative mismatch of two magnitudes whose squares have the ratio r:
// r - 1 = x, sqrt(1 + x) - 1 = x/2 - x^2/8 + ..., close enough below 1e-6 to judge by, and
// a square root is the dearest operation of the check.
long double relative_mismatch(long double r)
{
    const long double x = r - 1;
    return std::fabs(x) < 1e-6L ? std::fabs(x * (0.5L - x / 8)) : std::fabs(std::sqrt(r) - 1);
}

// The three root lists in pairs, prepared once for every frequency checked.
struct Products {
    AxisProduct poles, azeros, tzeros;
    long double e2, f2, p2;   // the squares of the constant factors

    explicit Products(const design::Design& d)
        : poles(d.poles, d.Es.degree), azeros(d.azeros, d.Fs.degree), tzeros(d.tzeros, d.Ps.degree),
          e2(d.Es.cte * d.Es.cte), f2(d.Fs.cte * d.Fs.cte), p2(d.Ps.cte * d.Ps.cte)
    {
    }
};

// The roots must solve the Feldtkeller equation, |E|^2 = |F|^2 + |P|^2 from the three
// root lists, and, on the grid, describe the polynomials F and P as far as their
// coefficients are exact: beyond order 20 the coefficients of F and P cancel on the
// imaginary axis by more than a dozen digits, and only a difference above that rounding
// shows a fault. A coefficient wrong by more shows at any frequency; a pole wrong by
// little shows most at its own.
void check_at(const design::Design& d, const Products& products, long double w, int pole, bool coefficients,
              PrototypeCheck& check)
{
    const long double u = w * w;
    const long double f2 = products.azeros.at(w, u) * products.f2;
    const long double p2 = products.tzeros.at(w, u) * products.p2;
    const long double e2 = f2 + p2;
    long double differences[2] = {relative_mismatch(products.poles.at(w, u) * products.e2 / e2), 0};
    if (coefficients) {
        const long double f_coefficients = squared_from_coefficients(d.Fs, w);
        const long double p_coefficients = squared_from_coefficients(d.Ps, w);
        differences[1] = larger_difference(p2, p_coefficients, f2, f_coefficients, e2);
        // Within the tolerance measured against |E| alone, the difference is within it
        // against the larger scale too; only beyond it is the rounding worked out.
        if (!(differences[1] <= kPrototypeTolerance)) {
            const long double margin =
                kRoundingMargin * (coefficient_rounding(d.Fs, w) + coefficient_rounding(d.Ps, w));
            differences[1] = larger_difference(p2, p_coefficients, f2, f_coefficients, std::max(e2, margin * margin));
        }
    }
    judge(d, w, pole, differences, check);
}

}  // namespace

PrototypeCheck check_prototype(const design::Design& d)
{
    PrototypeCheck check;
    const Products products(d);
    for (long double w : grid())
        check_at(d, products, w, 0, true, check);
    // A pole moved by delta changes |E(jw)|^2 by up to 2 |delta| / |jw - p|: at a frequency
    // within |Re p| of its own the change is at least half of what it is there, and the
    // pole's own frequency adds nothing. The others are checked at theirs. A conjugate
    // pair has one frequency; a root that is not a number is checked as it is.
    long double checked[kGridPoints + numeric::kMaxDegree];
    int count = 0;
    for (long double w : grid())
        checked[count++] = w;
    for (int i = 1; i <= d.Es.degree; ++i) {
        if (d.poles.im[i] < 0)
            continue;
        const long double w = std::fabs(d.poles.im[i]), near = std::fabs(d.poles.re[i]);
        if (std::any_of(checked, checked + count, [&](long double f) { return std::fabs(f - w) <= near; }))
            continue;
        check_at(d, products, w, i, false, check);
        checked[count++] = w;
    }
    return check;
}

long double prototype_response_error(const design::Design& d) { return check_prototype(d).response_error; }

}  // namespace approx
