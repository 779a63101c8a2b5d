#include <gtest/gtest.h>

#include <cstdlib>

#include "numeric/pi.h"

// The constant is pi rounded to the extended real, whatever its width (80 bits on the
// desktop, 113 in the web build), as the compiler reads a decimal of 60 digits.
TEST(Pi, IsTheExtendedRealNearestToPi)
{
    const long double reference = std::strtold("3.14159265358979323846264338327950288419716939937510582097494", nullptr);
    EXPECT_EQ(numeric::kPi, reference);
    EXPECT_NE(numeric::kPi, static_cast<long double>(3.141592653589793));
}
