#include "approx/optimize.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "approx/characteristic.h"
#include "approx/closed_form.h"
#include "approx/extremes.h"
#include "messages/messages.h"
#include "messages/refusals.h"
#include "numeric/precision.h"
#include "numeric/workspace.h"

namespace approx {

using numeric::ProductForm;

namespace {

// A step that would put roots out of order is halved; forty halvings leave a step
// below the rounding of any root.
constexpr int kMaxHalvings = 40;

// How the peak values of one side shape its numerator: the leading zero peaks join
// the origin, each other zero peak ties its two neighbouring roots into one unknown.
struct Layout {
    int16_t extremes = 0;               // (n - k)/2, the peaks of the side
    int16_t leading = 0;                // leading zero peaks
    int16_t origin = 0;                 // k + 2 leading
    int16_t slots = 0;                  // roots off the origin
    int16_t clusters = 0;               // unknowns: roots that move apart
    int16_t first[ProductForm::capacity] = {};     // first slot of each cluster
    int16_t size[ProductForm::capacity] = {};      // its multiplicity
};

Layout layout_of(int16_t n, int16_t k, const numeric::PointList& v)
{
    Layout l;
    l.extremes = static_cast<int16_t>((n - k) / 2);
    while (l.leading < l.extremes && v[l.leading + 1] == 0)
        ++l.leading;
    l.origin = static_cast<int16_t>(k + 2 * l.leading);
    l.slots = static_cast<int16_t>(l.extremes - l.leading);
    for (int t = 0; t < l.slots; ++t) {
        // Slot t (from 0) joins the cluster before it when the peak between them is 0.
        const bool tied = t > 0 && v[l.leading + t + 1] == 0;
        if (tied) {
            ++l.size[l.clusters - 1];
        } else {
            l.first[l.clusters] = static_cast<int16_t>(t);
            l.size[l.clusters] = 1;
            ++l.clusters;
        }
    }
    return l;
}

// Gives p the layout's roots at the origin and ties, keeping what it can of its roots:
// a root that joins the origin is dropped, one that leaves it starts between the origin
// and the next root, tied roots start at their mean, untied equal roots are spread.
void conform(ProductForm& p, const Layout& l)
{
    while (p.origin < l.origin && p.count > 0) {
        std::copy(p.u + 1, p.u + p.count, p.u);
        --p.count;
        p.origin = static_cast<int16_t>(p.origin + 2);
    }
    while (p.origin > l.origin && p.count < ProductForm::capacity) {
        std::copy_backward(p.u, p.u + p.count, p.u + p.count + 1);
        p.u[0] = p.count > 1 ? p.u[1] / 4 : 0.25L;
        ++p.count;
        p.origin = static_cast<int16_t>(p.origin - 2);
    }
    for (int c = 0; c < l.clusters; ++c) {
        long double mean = 0;
        for (int s = 0; s < l.size[c]; ++s)
            mean += p.u[l.first[c] + s];
        mean /= l.size[c];
        for (int s = 0; s < l.size[c]; ++s)
            p.u[l.first[c] + s] = mean;
    }
    for (int c = 1; c < l.clusters; ++c) {
        const int below = l.first[c - 1], here = l.first[c];
        if (p.u[here] > p.u[below])
            continue;
        const long double lo = below > 0 ? p.u[below - 1] : 0;
        const long double hi = here + l.size[c] < p.count ? p.u[here + l.size[c]] : 1;
        for (int s = 0; s < l.size[c - 1]; ++s)
            p.u[below + s] = lo + (hi - lo) / 3;
        for (int s = 0; s < l.size[c]; ++s)
            p.u[here + s] = lo + 2 * (hi - lo) / 3;
    }
    normalise_at_one(p);
}

// One side of the design with its layout, peak values and extremes (in u, from 1).
struct SideState {
    Side side;
    const Layout* layout;
    const long double* v;
    numeric::PointList e = {};
};

// The extremes of the side, Newton started from the previous ones (w, from 1).
void locate_extremes(SideState& s, const numeric::PointList& w)
{
    const ProductForm& p = *s.side.num;
    const Layout& l = *s.layout;
    for (int i = 1; i <= l.extremes; ++i) {
        const int t = i - l.leading;   // slot above the extreme, from 1
        if (t <= 0 || (p.origin == 0 && t == 1)) {
            s.e[i] = 0;
        } else if (s.v[i] == 0) {
            s.e[i] = p.u[t - 1];
        } else {
            const long double lower = t == 1 ? 0 : p.u[t - 2];
            s.e[i] = extreme_between(s.side, lower, p.u[t - 1], w[i] * w[i]);
        }
    }
}

// The peaks that are equations: neither leading nor zero.
bool is_equation(const SideState& s, int i) { return i > s.layout->leading && s.v[i] != 0; }

// 1 / (1 - r) for the root r of each cluster: the same in every row.
struct EdgeTerms {
    long double own[ProductForm::capacity];
    long double other[ProductForm::capacity];
};

void edge_terms(const ProductForm& p, const Layout& l, long double* out)
{
    for (int c = 0; c < l.clusters; ++c)
        out[c] = 1 / (1 - p.u[l.first[c]]);
}

// Row of one peak equation: minus its residual on the right, and its slopes with
// respect to the clusters of its own numerator (from column own_col) and of the
// reflected denominator (from other_col). Each extreme is a stationary point, so its
// own movement does not enter.
void fill_slopes(LinearSystem& m, int row, const SideState& s, const Layout& other_layout, const EdgeTerms& edge,
                 int i, int own_col, int other_col)
{
    const long double e = s.e[i];
    const ProductForm& own = *s.side.num;
    const ProductForm& other = *s.side.den;
    const Layout& l = *s.layout;
    for (int c = 0; c < l.clusters; ++c) {
        const long double r = own.u[l.first[c]];
        m[row][own_col + c] = l.size[c] * (edge.own[c] - 1 / (e - r));
    }
    for (int c = 0; c < other_layout.clusters; ++c) {
        const long double r = other.u[other_layout.first[c]];
        m[row][other_col + c] = other_layout.size[c] * (e / (1 - r * e) - edge.other[c]);
    }
}

// The residual that rounding the roots alone may leave in a peak equation: roots
// within 1e-12 of 1 keep only seven digits of their distances, and the slopes of the
// row say how much each distance weighs.
long double rounding_floor(const LinearSystem& m, int row, int q)
{
    long double sum = 0;
    for (int col = 1; col <= q; ++col)
        sum += std::fabs(m[row][col]);
    return 8 * LDBL_EPSILON * sum;
}

// |alpha f(e_i)| at each extreme of the side that is an equation, by extreme.
void peak_magnitudes(const SideState& s, long double alpha, numeric::PointList& out)
{
    for (int i = 1; i <= s.layout->extremes; ++i) {
        if (is_equation(s, i))
            out[i] = magnitude_value(s.side, s.e[i], alpha);
    }
}

// Minus the residuals of one side's equations, from row first, from the side's peak
// magnitudes; returns the next free row.
int fill_residuals(LinearSystem& m, int first, const SideState& s, const numeric::PointList& magnitude, int q)
{
    int row = first;
    for (int i = 1; i <= s.layout->extremes; ++i) {
        // A peak of 1, every default one, has the logarithm 0 without computing it.
        if (is_equation(s, i)) {
            const long double peak = std::fabs(s.v[i]);
            m[row++][q + 1] = (peak == 1 ? 0 : std::log(peak)) - std::log(magnitude[i]);
        }
    }
    return row;
}

// Whether every peak equation of the side holds within half the tolerance as a ratio,
// |alpha f(e)| / |v| - 1: its logarithm, the residual, is then within the tolerance.
bool ratios_within(const SideState& s, const numeric::PointList& magnitude, long double tolerance)
{
    for (int i = 1; i <= s.layout->extremes; ++i) {
        if (is_equation(s, i) && !(std::fabs(magnitude[i] / std::fabs(s.v[i]) - 1) <= tolerance / 2))
            return false;
    }
    return true;
}

// The slopes of the same rows.
int fill_side(LinearSystem& m, int first, const SideState& s, const Layout& other_layout, int own_col,
              int other_col)
{
    EdgeTerms edge;
    edge_terms(*s.side.num, *s.layout, edge.own);
    edge_terms(*s.side.den, other_layout, edge.other);
    int row = first;
    for (int i = 1; i <= s.layout->extremes; ++i) {
        if (is_equation(s, i))
            fill_slopes(m, row++, s, other_layout, edge, i, own_col, other_col);
    }
    return row;
}

// p moved by lambda times the cluster steps from column col of the solution; false
// when the roots would leave (0, 1) or their order.
bool moved(const ProductForm& p, const Layout& l, const LinearSystem& m, int col, int q, long double lambda,
           ProductForm& out)
{
    out = p;
    long double previous = 0;
    for (int c = 0; c < l.clusters; ++c) {
        const long double u = p.u[l.first[c]] + lambda * m[col + c][q + 1];
        if (!(u > previous && u < 1))
            return false;
        for (int s = 0; s < l.size[c]; ++s)
            out.u[l.first[c] + s] = u;
        previous = u;
    }
    normalise_at_one(out);
    return true;
}

// The largest movement of a root, in w.
long double movement(const ProductForm& before, const ProductForm& after)
{
    long double most = 0;
    for (int j = 0; j < before.count; ++j)
        most = std::max(most, std::fabs(std::sqrt(after.u[j]) - std::sqrt(before.u[j])));
    return most;
}

struct Problem {
    Layout lx, ly;
    SideState sx, sy;
    bool mirrored = false;             // Y is X and so are its peaks: one side serves both
                                       // (found anew each pass: a step may part them)
    int q = 0;
    long double residual = INFINITY;   // the largest peak residual of the last pass
    int passes = 0;                    // made before this one
    bool stepped = false;              // whether the last pass moved the roots
};

bool same_roots(const ProductForm& a, const ProductForm& b)
{
    return a.origin == b.origin && a.count == b.count && a.c == b.c && std::equal(a.u, a.u + a.count, b.u);
}

// The elliptic start: X and Y the same roots, peaks and extremes, so that each number of
// the Y side is the one the X side computes.
bool mirrored(const design::Design& d, const Problem& pb)
{
    const int e = pb.lx.extremes;
    return d.nx == d.ny && same_roots(d.Xroots, d.Yroots) && std::equal(d.fx + 1, d.fx + e + 1, d.fy + 1) &&
           std::equal(d.wx + 1, d.wx + e + 1, d.wy + 1);
}

// The extremes of both sides into pb and, in w, into d.wx and d.wy.
void record_extremes(design::Design& d, Problem& pb)
{
    locate_extremes(pb.sx, d.wx);
    if (pb.mirrored)
        std::copy(pb.sx.e + 1, pb.sx.e + pb.lx.extremes + 1, pb.sy.e + 1);
    else
        locate_extremes(pb.sy, d.wy);
    for (int i = 1; i <= pb.lx.extremes; ++i)
        d.wx[i] = std::sqrt(pb.sx.e[i]);
    for (int i = 1; i <= pb.ly.extremes; ++i)
        d.wy[i] = std::sqrt(pb.sy.e[i]);
}

// The slopes of one row alone, the rounding floor of its residual needs no other.
void fill_row(LinearSystem& m, const Problem& pb, int row)
{
    int k = row;
    for (const SideState* s : {&pb.sx, &pb.sy}) {
        const bool on_x = s == &pb.sx;
        const Layout& other = on_x ? pb.ly : pb.lx;
        for (int i = 1; i <= s->layout->extremes; ++i) {
            if (!is_equation(*s, i) || --k > 0)
                continue;
            EdgeTerms edge;
            edge_terms(*s->side.num, *s->layout, edge.own);
            edge_terms(*s->side.den, other, edge.other);
            const int ycol = 1 + pb.lx.clusters;
            fill_slopes(m, row, *s, other, edge, i, on_x ? 1 : ycol, on_x ? ycol : 1);
            return;
        }
    }
}

// One Newton pass on every root of X and Y together. False on a singular system.
bool newton_pass(design::Design& d, Problem& pb)
{
    int16_t& convergiu_direto = numeric::workspace().convergiu_direto;
    pb.stepped = false;
    pb.mirrored = mirrored(d, pb);
    record_extremes(d, pb);
    if (pb.q == 0)
        return true;
    const long double tolerance = numeric::precision().ttolo;
    // Each peak is evaluated once, for the ratio test and for the residual. A start whose
    // peaks already hold as ratios needs no residuals, and so no logarithms: it counts as
    // met at once, as below. A mirrored side has the very rows of the other.
    numeric::PointList mx, my;
    peak_magnitudes(pb.sx, d.alpha, mx);
    if (!pb.mirrored)
        peak_magnitudes(pb.sy, d.alpha, my);
    if (pb.passes == 0 && ratios_within(pb.sx, mx, tolerance) && (pb.mirrored || ratios_within(pb.sy, my, tolerance)))
        return true;
    LinearSystem m;
    const int ycol = 1 + pb.lx.clusters;
    const int yrow = fill_residuals(m, 1, pb.sx, mx, pb.q);
    if (pb.mirrored) {
        for (int row = 1; row < yrow; ++row)
            m[yrow - 1 + row][pb.q + 1] = m[row][pb.q + 1];
    } else {
        fill_residuals(m, yrow, pb.sy, my, pb.q);
    }
    // The slopes are needed for a step, or for the rounding floor of a residual above
    // the tolerance; a closed-form start needs neither.
    bool sloped = false;
    auto slopes = [&] {
        if (!sloped)
            fill_side(m, fill_side(m, 1, pb.sx, pb.ly, 1, ycol), pb.sy, pb.lx, ycol, 1);
        sloped = true;
    };
    // Peaks between roots within 1e-12 of the band edge move far more than their roots:
    // the peak values themselves must be met too.
    // A peak counts as met within the tolerance, or within the rounding of its roots
    // once the passes stop improving it.
    long double residual = 0;
    bool within_rounding = true;
    for (int row = 1; row <= pb.q; ++row) {
        const long double r = std::fabs(m[row][pb.q + 1]);
        residual = std::max(residual, r);
        if (r <= tolerance)
            continue;
        if (!sloped)
            fill_row(m, pb, row);
        within_rounding = within_rounding && r <= tolerance + rounding_floor(m, row, pb.q);
    }
    // Peaks met to the rounding of their roots need no step: it would only move rounding
    // around. A start counts so at once (a closed form is exact up to it); later passes
    // must first have stopped improving. Peaks met to the tolerance take their last
    // step, which squares their error.
    const bool at_rounding = within_rounding && (pb.passes == 0 || residual > pb.residual / 4);
    pb.residual = residual;
    if (at_rounding)
        return true;
    if (!(residual <= tolerance))
        convergiu_direto = 0;
    slopes();
    if (!ResolverSistema(m, static_cast<int16_t>(pb.q)))
        return false;
    ProductForm x, y;
    long double lambda = 1;
    int halvings = 0;
    while (!(moved(d.Xroots, pb.lx, m, 1, pb.q, lambda, x) && moved(d.Yroots, pb.ly, m, ycol, pb.q, lambda, y)) &&
           halvings < kMaxHalvings) {
        lambda /= 2;
        ++halvings;
    }
    if (halvings == kMaxHalvings) {
        convergiu_direto = 0;
        return true;
    }
    if (std::max(movement(d.Xroots, x), movement(d.Yroots, y)) > tolerance)
        convergiu_direto = 0;
    d.Xroots = x;
    d.Yroots = y;
    pb.stepped = true;
    return true;
}

}  // namespace

bool OptimizeCharacteristic(design::Design& d)
{
    int32_t& optiter = numeric::workspace().optiter;
    int16_t& convergiu_direto = numeric::workspace().convergiu_direto;
    messages::XPRINTF("Optimizing characteristic function...\n");
    Problem pb;
    pb.lx = layout_of(d.n, d.nx, d.fx);
    pb.ly = layout_of(d.n, d.ny, d.fy);
    conform(d.Xroots, pb.lx);
    conform(d.Yroots, pb.ly);
    pb.sx = SideState{{&d.Xroots, &d.Yroots}, &pb.lx, d.fx};
    pb.sy = SideState{{&d.Yroots, &d.Xroots}, &pb.ly, d.fy};
    pb.q = pb.lx.clusters + pb.ly.clusters;
    optiter = 0;
    int pass = 0;
    bool ok = true;
    do {
        convergiu_direto = 1;
        ok = newton_pass(d, pb);
        pb.passes = ++pass;
        ++optiter;
    } while (ok && convergiu_direto == 0 && pass <= numeric::precision().timax);
    // The extremes of the roots as they now are: near a crowded band edge even the last
    // small step moves them by more than its own size. A last pass that took no step
    // found them for these very roots.
    if (ok && pb.stepped) {
        pb.mirrored = mirrored(d, pb);
        record_extremes(d, pb);
    }
    numeric::expand(d.Xroots, d.Xw);
    if (pb.mirrored && same_roots(d.Xroots, d.Yroots))
        d.Yw = d.Xw;
    else
        numeric::expand(d.Yroots, d.Yw);
    if (!ok)
        return false;
    if (convergiu_direto == 0)
        messages::XSHORTFALL("Precision not attained\n");
    return true;
}

bool ResolverSistema(LinearSystem& m, int16_t q)
{
    for (int i = 1; i <= q; ++i) {
        int r = i;
        for (int row = i + 1; row <= q; ++row) {
            if (std::fabs(m[row][i]) > std::fabs(m[r][i]))
                r = row;
        }
        const long double p = m[r][i];
        if (r != i) {
            for (int col = 1; col <= q + 1; ++col)
                std::swap(m[i][col], m[r][col]);
        }
        if (std::fabs(p) < 1e-12L) {
            messages::XREFUSE("Singular system of equations\n");
            return false;
        }
        // Columns up to the pivot's are never read again, so they are left as they are.
        // Each element is updated once from the pivot row, so the elimination may run
        // along the rows, where the elements lie side by side.
        for (int col = q + 1; col > i; --col)
            m[i][col] = m[i][col] / p;
        for (int other = 1; other <= q; ++other) {
            if (other == i)
                continue;
            const long double factor = m[other][i];
            for (int col = q + 1; col > i; --col)
                m[other][col] -= factor * m[i][col];
        }
    }
    return true;
}

}  // namespace approx
