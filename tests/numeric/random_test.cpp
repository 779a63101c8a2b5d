/*
 * Checks the integer generator against known values, its repetition after reseeding, and the
 * mapping of its draws to the range -5 to 5. The generator's state is shared, so a test that
 * expects particular values seeds it first.
 */
#include <gtest/gtest.h>

#include "numeric/random.h"

namespace {

// The first values of the rand() example of the C standard after srand(1).
TEST(Random, FollowsTheDocumentedGeneratorFromSeedOne)
{
    numeric::seed_random(1);
    const int expected[] = {16838, 5758, 10113, 17515, 31051, 5627, 23010, 7419};
    for (int value : expected) {
        EXPECT_EQ(numeric::random_integer(), value);
    }
}

TEST(Random, ReseedingRepeatsTheSequenceAndStaysInRange)
{
    numeric::seed_random(12345);
    int first[200];
    for (int& value : first) {
        value = numeric::random_integer();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, numeric::kRandomMax);
    }
    numeric::seed_random(12345);
    for (int value : first) {
        EXPECT_EQ(numeric::random_integer(), value);
    }
}

TEST(Random, RestartValuesSpanMinusFiveToFive)
{
    // r * 10 / 32767 - 5 for the first draws after seed 1: 16838 and 5758.
    numeric::seed_random(1);
    EXPECT_NEAR(numeric::random_restart_value(), 16838.0L * 10 / 32767 - 5, 1e-18L);
    EXPECT_NEAR(numeric::random_restart_value(), 5758.0L * 10 / 32767 - 5, 1e-18L);
    // Each starts at the opposite end, so the draws themselves have to pull it across.
    long double low = 5, high = -5;
    for (int i = 0; i < 100000; ++i) {
        const long double v = numeric::random_restart_value();
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_GE(low, -5);
    EXPECT_LE(high, 5);
    // A value below -4.99 needs a draw from 0 to 32, which is 33 of 32768 values, so 100000 draws
    // should give about a hundred.
    EXPECT_LT(low, -4.99L);
    EXPECT_GT(high, 4.99L);
}

}  // namespace
