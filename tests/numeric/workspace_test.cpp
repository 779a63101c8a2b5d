#include "numeric/workspace.h"

#include <gtest/gtest.h>

#include <thread>

#include "numeric/precision.h"
#include "numeric/random.h"

namespace {

using numeric::Precision;
using numeric::WorkspaceScope;

Precision seven_iterations()
{
    Precision p;
    p.timax = 7;
    return p;
}

class Workspaces : public ::testing::Test {
protected:
    void TearDown() override { numeric::set_precision_source(nullptr); }
};

// A call in a workspace of its own draws its restarts from the start of the sequence
// (16838 is the first value of the C standard's rand() after srand(1)), whatever the
// thread drew before, and the thread's own sequence goes on after it as if nothing came between.
TEST_F(Workspaces, AScopeStartsAfreshAndGivesThePreviousWorkspaceBack)
{
    numeric::Workspace& own = numeric::workspace();
    own.error = 1;
    own.roots.tolr1 = 0.5L;
    numeric::seed_random(12345);
    numeric::random_integer();
    const int second = numeric::random_integer();
    numeric::seed_random(12345);
    numeric::random_integer();
    {
        WorkspaceScope scope;
        EXPECT_EQ(&numeric::workspace(), &scope.get());
        EXPECT_EQ(numeric::workspace().error, 0);
        EXPECT_EQ(numeric::workspace().roots.tolr1, 0);
        EXPECT_EQ(numeric::random_integer(), 16838);
    }
    EXPECT_EQ(&numeric::workspace(), &own);
    EXPECT_EQ(own.error, 1);
    EXPECT_EQ(own.roots.tolr1, 0.5L);
    EXPECT_EQ(numeric::random_integer(), second);
    own.error = 0;
}

// A step run in a workspace of its own (a circuit's) reads the precision window the
// program connected, unless its call holds precision of its own.
TEST_F(Workspaces, AScopeReadsThePrecisionSourceOfTheOneAroundIt)
{
    numeric::set_precision_source(seven_iterations);
    {
        WorkspaceScope outer;
        EXPECT_EQ(numeric::precision().timax, 7);
        Precision three;
        three.timax = 3;
        outer.get().precision = three;
        EXPECT_EQ(numeric::precision().timax, 3);
        WorkspaceScope inner;
        EXPECT_EQ(numeric::precision().timax, 7);
    }
    EXPECT_EQ(numeric::precision().timax, 7);
}

TEST_F(Workspaces, AnotherThreadsProgramConnectsItsOwnPrecision)
{
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the web build runs on one thread";
#endif
    numeric::set_precision_source(seven_iterations);
    int elsewhere = 0;
    std::thread other([&elsewhere] { elsewhere = numeric::precision().timax; });
    other.join();
    EXPECT_EQ(elsewhere, Precision{}.timax);
    EXPECT_EQ(numeric::precision().timax, 7);
}

}  // namespace
