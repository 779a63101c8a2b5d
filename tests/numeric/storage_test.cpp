#include <gtest/gtest.h>

#include "numeric/polynomial.h"
#include "tests/numeric/polynomial_helpers.h"
#include "tests/support/message_capture.h"
#include "tests/numeric/workspace_names.h"

namespace {

using namespace numeric;
using namespace testing_support::registers;
using testing_support::coefficients;
using testing_support::make_polynomial;
using V = std::vector<long double>;

class Storage : public ::testing::Test {
protected:
    void SetUp() override { error = 0; }
    testing_support::MessageCapture messages;
};

TEST_F(Storage, RoundTripUpToTheRecordDegree)
{
    // 41 coefficients make degree 40, the largest a record takes; 42 in the next test make degree
    // 41.
    const Polynomial stored = make_polynomial<Polynomial>(V(41, 3), -2);
    Register r;
    load_register(r, stored);
    EXPECT_EQ(r.degree, 40);
    EXPECT_EQ(r.cte, -2);
    Polynomial back;
    EXPECT_TRUE(store_register(back, r));
    EXPECT_EQ(coefficients(back), V(41, 3));
    EXPECT_EQ(back.cte, -2);
    EXPECT_EQ(messages.text(), "");
    EXPECT_EQ(error, 0);
}

TEST_F(Storage, ADegreeAboveTheRecordIsRefusedAndLeavesTheRecord)
{
    const Register wide = make_polynomial<Register>(V(42, 1));
    Polynomial p = make_polynomial<Polynomial>({1, 2}, 5);
    EXPECT_FALSE(store_register(p, wide));
    EXPECT_EQ(messages.text(), "* Polynomial of degree 41 cannot be stored (at most 40)\n");
    EXPECT_EQ(error, 1);
    EXPECT_EQ(coefficients(p), (V{1, 2}));
    EXPECT_EQ(p.cte, 5);
}

TEST_F(Storage, RootListsCopyTheirEntriesAndRefuseMoreThanFortyRoots)
{
    RootList stored;
    for (int k = 1; k <= kMaxDegree; ++k) {
        // Distinct values with opposite signs expose a shifted index or swapped parts.
        stored.re[k] = k;
        stored.im[k] = -k;
    }
    WorkRootList work;
    load_roots(work, stored, kMaxDegree);
    EXPECT_EQ(work.re[40], 40);
    EXPECT_EQ(work.im[1], -1);
    RootList back;
    EXPECT_TRUE(store_roots(back, work, kMaxDegree));
    EXPECT_EQ(back.re[40], 40);
    EXPECT_EQ(back.im[39], -39);

    // Changing the source after the first store makes a partial copy visible: back.re[1] must
    // still be 1, not 99.
    work.re[1] = 99;
    EXPECT_FALSE(store_roots(back, work, kMaxDegree + 1));
    EXPECT_EQ(messages.text(), "* Root list of degree 41 cannot be stored (at most 40)\n");
    EXPECT_EQ(back.re[1], 1);
    EXPECT_EQ(error, 1);
}

}  // namespace
