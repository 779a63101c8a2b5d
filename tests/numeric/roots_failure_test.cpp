#include <gtest/gtest.h>

#include <limits>

#include "numeric/precision.h"
#include "numeric/random.h"
#include "numeric/roots.h"
#include "tests/numeric/polynomial_helpers.h"
#include "tests/support/message_capture.h"
#include "tests/numeric/workspace_names.h"

namespace {

using namespace numeric;
using namespace testing_support::registers;
using testing_support::make_polynomial;

Precision one_iteration_per_attempt()
{
    Precision p;
    p.timax = 1;
    return p;
}

class RootFailure : public ::testing::Test {
protected:
    void SetUp() override
    {
        error = 0;
        seed_random(1);
    }
    void TearDown() override { set_precision_source(nullptr); }
    testing_support::MessageCapture messages;
};

struct NotFiniteCase { long double value; int position; };
const NotFiniteCase kNotFinite[] = {
    {std::numeric_limits<long double>::quiet_NaN(), 0},
    {std::numeric_limits<long double>::quiet_NaN(), 3},
    {std::numeric_limits<long double>::infinity(), 2},
    {-std::numeric_limits<long double>::infinity(), 1},
};

TEST_F(RootFailure, CoefficientsThatAreNotFiniteFailAtOnce)
{
    for (const NotFiniteCase& c : kNotFinite) {
        for (bool bairstow : {true, false}) {
            messages.clear();
            error = 0;
            x = make_polynomial<Register>({1, 2, 3, 4});
            x.a[c.position] = c.value;
            EXPECT_FALSE(bairstow ? RootsLib() : RootsBiv(0));
            EXPECT_EQ(messages.text(), "* Roots not found: coefficients not finite\n");
            EXPECT_EQ(error, 1);
        }
    }
}

// s^2 + 1 and a cubic cannot converge in one or two steps from random points, so every
// attempt restarts until the bound; the tolerance meanwhile grows tenfold per restart
// and stops once it reaches the stored maximum: 1e-11, 1e-10, just under 1e-9, 1e-8.
TEST_F(RootFailure, RestartsAreBoundedAndTheToleranceStopsRelaxing)
{
    set_precision_source(one_iteration_per_attempt);
    const long double relaxed = static_cast<long double>(1e-11) * 10 * 10 * 10;

    x = make_polynomial<Register>({1, 0, 1});
    EXPECT_FALSE(RootsBiv(0));
    EXPECT_EQ(messages.text(), "Roots: []\n* Roots not found: no convergence after 200 restarts\n");
    EXPECT_EQ(error, 1);
    EXPECT_EQ(tolr1, relaxed);

    messages.clear();
    error = 0;
    x = make_polynomial<Register>({10, 9, 4, 1});
    EXPECT_FALSE(RootsLib());
    EXPECT_EQ(messages.text(), "* Roots not found: no convergence after 200 restarts\n");
    EXPECT_EQ(error, 1);
    EXPECT_EQ(tolr1, relaxed);
}

TEST_F(RootFailure, RootsFoundBeforeTheFailureAreReported)
{
    // The origin is taken out first; the rest cannot converge.
    set_precision_source(one_iteration_per_attempt);
    x = make_polynomial<Register>({0, 1, 0, 1});
    EXPECT_FALSE(RootsBiv(1));
    EXPECT_EQ(messages.text(), "Roots: [3 ]\n* Roots not found: no convergence after 200 restarts\n");
}

TEST_F(RootFailure, AVanishingLeadingCoefficientIsNotARoot)
{
    // Degree 1 with a zero leading coefficient: the linear root would be infinite.
    for (bool bairstow : {true, false}) {
        messages.clear();
        x = make_polynomial<Register>({1, 0});
        EXPECT_FALSE(bairstow ? RootsLib() : RootsBiv(0));
        EXPECT_NE(messages.text().find("* Roots not found: a root is not finite\n"), std::string::npos);
        EXPECT_EQ(error, 1);
    }
}

}  // namespace

namespace {

using namespace numeric;

Precision five_iterations_per_attempt()
{
    Precision p;
    p.timax = 5;
    return p;
}

// Relaxation lasts for one factor in RootsLib and for the rest of the call in RootsBiv.
// Five iterations per attempt are too few from most random points, so both restart.
TEST(Relaxation, LastsOneFactorInBairstowAndTheWholeCallInBirgeVieta)
{
    testing_support::MessageCapture messages;
    set_precision_source(five_iterations_per_attempt);
    const Register quartic = testing_support::make_polynomial<Register>({26, 30, 19, 4, 1});   // (s^2 + 2s + 2)(s^2 + 2s + 13)
    const long double start = static_cast<long double>(Precision{}.ttolr);

    seed_random(1);
    x = quartic;
    EXPECT_TRUE(RootsLib());
    EXPECT_NE(random_integer(), 16838);   // restarts drew from the generator
    EXPECT_EQ(tolr1, start);

    seed_random(1);
    x = quartic;
    EXPECT_TRUE(RootsBiv(0));
    EXPECT_GT(tolr1, start);
    set_precision_source(nullptr);
}

// Resolve puts a quadratic's two roots at zt[nl - 1] and zt[nl]; a degree outside the
// working list is refused, the list and the degree untouched.
TEST_F(RootFailure, ResolveRefusesADegreeOutsideTheWorkingList)
{
    for (int16_t degree : {int16_t{-1}, int16_t{0}, int16_t{1}, int16_t{WorkRootList::capacity + 1}, int16_t{32000}}) {
        SCOPED_TRACE(degree);
        error = 0;
        messages.clear();
        zt = WorkRootList{};
        nl = degree;
        ul = 0;
        vl = 1;
        Resolve();
        EXPECT_EQ(error, 1);
        EXPECT_EQ(messages.text(), "* Roots not found: no quadratic factor to resolve\n");
        EXPECT_EQ(nl, degree);
        for (int i = 0; i <= WorkRootList::capacity; ++i)
            ASSERT_TRUE(zt.re[i] == 0 && zt.im[i] == 0) << i;
    }
}

TEST_F(RootFailure, ResolvePutsBothRootsAtTheTopOfTheList)
{
    nl = WorkRootList::capacity;
    ul = 0;
    vl = 4;   // s^2 + 4: roots +-2j
    Resolve();
    EXPECT_EQ(error, 0);
    EXPECT_EQ(nl, WorkRootList::capacity - 2);
    EXPECT_EQ(zt.im[WorkRootList::capacity], 2);
    EXPECT_EQ(zt.im[WorkRootList::capacity - 1], -2);
}

}  // namespace
