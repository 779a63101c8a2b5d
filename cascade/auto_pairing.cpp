#include "cascade/auto_pairing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "cascade/design_biquads.h"

namespace cascade {

using design::Design;

namespace {

constexpr long double kRealRoot = 1e-12L;   // largest imaginary part of a root taken as real
// A pole on or right of the imaginary axis has no finite Q; its section goes last.
constexpr long double kNoQ = std::numeric_limits<long double>::infinity();

// One or two roots that go into a section together: a conjugate pair (upper root first)
// or real roots.
struct Group {
    int index[2] = {0, 0};
    int size() const { return index[1] != 0 ? 2 : 1; }
};

// Conjugate pairs as the sorted lists hold them (the conjugate of i is n + 1 - i), and
// every other root alone.
void split(const numeric::RootList& roots, int n, std::vector<Group>& pairs, std::vector<int>& reals)
{
    for (int i = 1; i <= n; ++i) {
        const int j = n + 1 - i;
        if (roots.im[i] > kRealRoot && j != i && roots.im[j] < -kRealRoot)
            pairs.push_back({{i, j}});
        else if (!(roots.im[i] < -kRealRoot && roots.im[j] > kRealRoot && j != i))
            reals.push_back(i);
    }
}

// Q of a pole in the s plane; a digital pole is taken there through s = ln z.
long double q_of(const Design& d, int i)
{
    long double re = d.poles.re[i], im = d.poles.im[i];
    if (d.anadig > design::kContinuous) {
        const long double radius = std::hypot(re, im);
        if (radius == 0)
            return 0.5L;
        im = std::atan2(im, re);
        re = std::log(radius);
    }
    if (!(re < 0))
        return kNoQ;
    return std::hypot(re, im) / (-2 * re);
}

struct PoleSection {
    Group poles;
    long double q;
};

std::vector<PoleSection> pole_sections(const Design& d)
{
    std::vector<Group> pairs;
    std::vector<int> reals;
    split(d.poles, d.npoles, pairs, reals);
    std::stable_sort(reals.begin(), reals.end(), [&](int a, int b) { return q_of(d, a) < q_of(d, b); });
    std::vector<PoleSection> sections;
    for (const Group& g : pairs)
        sections.push_back({g, q_of(d, g.index[0])});
    for (std::size_t i = 0; i < reals.size(); i += 2) {
        const int second = i + 1 < reals.size() ? reals[i + 1] : 0;
        sections.push_back({{{reals[i], second}}, std::max(q_of(d, reals[i]), second ? q_of(d, second) : 0)});
    }
    std::stable_sort(sections.begin(), sections.end(),
                     [](const PoleSection& a, const PoleSection& b) { return a.q < b.q; });
    return sections;
}

// What is left to place: pairs need a section of two poles, real zeros any free slot.
struct Remaining {
    std::vector<Group> pairs;
    std::vector<int> reals;
};

bool feasible(std::size_t pairs, std::size_t reals, int two_slot_sections, int free_slots)
{
    return pairs <= static_cast<std::size_t>(two_slot_sections) &&
           reals + 2 * pairs <= static_cast<std::size_t>(free_slots);
}

long double distance(const Design& d, int pole, int zero)
{
    return std::hypot(d.poles.re[pole] - d.tzeros.re[zero], d.poles.im[pole] - d.tzeros.im[zero]);
}

// The zeros of one section, nearest first: the nearest zero that fits the free slots (a
// complex one with its conjugate) while every zero after it can still be placed, until
// no zero fits. `later` counts the sections that follow.
Group choose_zeros(const Design& d, const PoleSection& s, Remaining& left, int later_two_slot, int later_slots)
{
    Group zeros;
    int free = s.poles.size(), filled = 0;
    for (;;) {
        long double nearest = HUGE_VALL;
        int pair = -1, real = -1;
        auto consider = [&](int p, int r, int taken, int zero) {
            const std::size_t pairs = left.pairs.size() - (p >= 0), reals = left.reals.size() - (r >= 0);
            const int rest = free - taken;
            if (!feasible(pairs, reals, later_two_slot + (rest == 2), later_slots + rest))
                return;
            const long double dist = distance(d, s.poles.index[0], zero);
            if (dist < nearest) {
                nearest = dist;
                pair = p;
                real = r;
            }
        };
        for (std::size_t p = 0; p < left.pairs.size() && free == 2; ++p)
            consider(static_cast<int>(p), -1, 2, left.pairs[p].index[0]);
        for (std::size_t r = 0; r < left.reals.size() && free >= 1; ++r)
            consider(-1, static_cast<int>(r), 1, left.reals[r]);
        if (pair >= 0) {
            zeros = left.pairs[pair];
            left.pairs.erase(left.pairs.begin() + pair);
            return zeros;
        }
        if (real < 0)
            return zeros;
        zeros.index[filled++] = left.reals[real];
        left.reals.erase(left.reals.begin() + real);
        --free;
    }
}

}  // namespace

void pair_automatically(Design& d)
{
    const std::vector<PoleSection> sections = pole_sections(d);
    Remaining left;
    split(d.tzeros, d.nzeros, left.pairs, left.reals);
    int later_two_slot = 0, later_slots = 0;
    for (const PoleSection& s : sections) {
        later_two_slot += s.poles.size() == 2;
        later_slots += s.poles.size();
    }
    for (int k = 1; k <= d.nbiquads; ++k)
        d.biquad[k].pole[0] = d.biquad[k].pole[1] = d.biquad[k].zero[0] = d.biquad[k].zero[1] = 0;
    const int count = std::min<int>(static_cast<int>(sections.size()), d.nbiquads);
    for (int k = 1; k <= count; ++k) {
        const PoleSection& s = sections[k - 1];
        later_two_slot -= s.poles.size() == 2;
        later_slots -= s.poles.size();
        const Group zeros = choose_zeros(d, s, left, later_two_slot, later_slots);
        design::Section& out = d.biquad[k];
        for (int l = 0; l < 2; ++l) {
            out.pole[l] = static_cast<int16_t>(s.poles.index[l]);
            out.zero[l] = static_cast<int16_t>(zeros.index[l]);
        }
    }
}

void AutoPairBiquads(xview::xv_object* object)
{
    Design& d = design::filter[design::inuse];
    if (!d.designed)
        return;
    pair_automatically(d);
    DesignBiquads(object);
}

}  // namespace cascade
