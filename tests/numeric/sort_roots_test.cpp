/*
 * Checks SortRoots against a table of root lists, through a helper that copies pairs into a list,
 * sorts and copies them back. The same table runs on both list types, and a separate test covers
 * entries above the count.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "numeric/roots.h"

namespace {

using namespace numeric;
using Roots = std::vector<std::pair<long double, long double>>;

template <class L>
Roots sorted(const Roots& roots, int16_t mode)
{
    L list;
    for (size_t k = 0; k < roots.size(); ++k) {
        // Root lists are filled from index 1, so element k of the vector goes to k + 1.
        list.re[k + 1] = roots[k].first;
        list.im[k + 1] = roots[k].second;
    }
    SortRoots(list, static_cast<int16_t>(roots.size()), mode);
    Roots out;
    for (size_t k = 1; k <= roots.size(); ++k) {
        out.emplace_back(list.re[k], list.im[k]);
    }
    return out;
}

struct SortCase { Roots roots; int16_t mode; Roots expect; };
// Mode 1 sorts by ascending real part and mode 2 by descending imaginary part: imaginary parts 0,
// 2, -2 become 2, 0, -2.
const SortCase kSort[] = {
    {{{-1, 0}, {-1, 2}, {-1, -2}}, 2, {{-1, 2}, {-1, 0}, {-1, -2}}},
    {{{3, 0}, {1, 0}, {2, 0}}, 1, {{1, 0}, {2, 0}, {3, 0}}},
    {{{3, 0}, {1, 0}, {2, 0}}, 3, {{3, 0}, {1, 0}, {2, 0}}},        // other modes change nothing
    {{{2, 5}, {1, 7}, {2, -5}, {1, -7}}, 1, {{1, 7}, {1, -7}, {2, 5}, {2, -5}}},   // equal keys keep their order
    {{{0, 1}, {5, 1}, {-3, 4}}, 2, {{-3, 4}, {0, 1}, {5, 1}}},
    {{{9, 9}}, 1, {{9, 9}}},
    {{}, 1, {}},
};

TEST(SortRoots, TableOnBothListSizes)
{
    for (const SortCase& c : kSort) {
        EXPECT_EQ(sorted<RootList>(c.roots, c.mode), c.expect);
        EXPECT_EQ(sorted<WorkRootList>(c.roots, c.mode), c.expect);
    }
}

TEST(SortRoots, EntriesAboveTheCountAreLeftAlone)
{
    RootList list;
    list.re[1] = 3, list.re[2] = 1, list.re[3] = -5;
    // With a count of 2 only 3 and 1 trade places; -5 would come first if the third entry took
    // part.
    SortRoots(list, 2, 1);
    EXPECT_EQ(list.re[1], 1);
    EXPECT_EQ(list.re[2], 3);
    EXPECT_EQ(list.re[3], -5);
}

}  // namespace
