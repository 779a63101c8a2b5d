/*
 * Checks the text printed for a design: polynomials, roots, the w,Q lines of complex pairs and,
 * for a continuous design, the normalization factor. ListDesign takes a table index and prints the
 * number one higher, while list_design is given both the record and the number to print. A cascade
 * is passed on to a separate output hook, which is global and must be disconnected after use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "design/listing.h"
#include "tests/support/message_capture.h"
#include "tests/support/small_designs.h"

using namespace design;
using testing_support::MessageCapture;

namespace {

TEST(ListDesign, ContinuousDesignListsPolynomialsRootsAndNormalization)
{
    Design& d = testing_support::small_continuous_design();
    // These poles are not the roots of the E(s) listed, which are -1 1j and -1 -1j: the listing
    // prints the stored roots and does not solve the polynomial. For this pair w = sqrt(0.25 +
    // 0.75) = 1 and Q = w / (2 * 0.5) = 1.
    d.poles.re[1] = -0.5L;
    d.poles.im[1] = std::sqrt(3.0L) / 2;
    d.poles.re[2] = -0.5L;
    d.poles.im[2] = -std::sqrt(3.0L) / 2;
    MessageCapture messages;
    ListDesign(1);
    EXPECT_EQ(messages.text(),
              "\nDesign #2 - filter2:\n"
              "Polynomial P(s):\n"
              "a(0): 1\n"
              "cte: 0.5\n"
              "Polynomial E(s):\n"
              "a(0): 2\n"
              "a(1): 2\n"
              "a(2): 1\n"
              "cte: 1\n"
              "Roots of P(s):\n"
              "Roots of E(s):\n"
              "x( 1):-0.5 0.866025j\n"
              "x( 2):-0.5 -0.866025j\n"
              "w,Q( 1):1 1\n"
              "Normalization factor: 6.25\n");
}

// Real roots have no w,Q line, and the text ends with the roots, with no factor after them.
TEST(ListDesign, DigitalDesignUsesTheZPlaneNamesAndNoFactor)
{
    testing_support::small_digital_design();
    MessageCapture messages;
    ListDesign(2);
    EXPECT_EQ(messages.text(),
              "\nDesign #3 - digital:\n"
              "Polynomial P(z):\n"
              "a(0): -0.25\n"
              "a(1): 1\n"
              "cte: 3.5\n"
              "Polynomial E(z):\n"
              "a(0): 0\n"
              "a(1): 1\n"
              "cte: 1\n"
              "Roots of P(z):\n"
              "x( 1):0.25 0j\n"
              "Roots of E(z):\n"
              "x( 1):0 0j\n");
}

TEST(ListDesign, ImaginaryAxisRootsGiveNoQualityLine)
{
    Design& d = testing_support::small_continuous_design();
    // Q divides by the real part, so a pair on the axis has no finite Q to print.
    d.poles.re[1] = 0;
    d.poles.im[1] = 2;
    d.poles.re[2] = 0;
    d.poles.im[2] = -2;
    MessageCapture messages;
    ListDesign(1);
    EXPECT_EQ(messages.text().find("w,Q"), std::string::npos);
}

// At namespace scope so that the hook's lambda can set it without a capture.
Design* listed_cascade = nullptr;

TEST(ListDesign, CascadeIsListedOnlyWhenDesigned)
{
    Design& d = testing_support::small_continuous_design();
    set_cascade_output({[](Design* x) { listed_cascade = x; }, nullptr});
    ListDesign(1);
    EXPECT_EQ(listed_cascade, nullptr);
    d.biquadsdesigned = 1;
    ListDesign(1);
    // The hook gets the table's own record, not a copy.
    EXPECT_EQ(listed_cascade, &d);
    set_cascade_output({});
}

TEST(ListDesign, DesignNotDesignedListsNothing)
{
    testing_support::small_continuous_design().designed = 0;
    MessageCapture messages;
    ListDesign(1);
    EXPECT_EQ(messages.text(), "");
}

// A design is listed under the number it is given, whatever record holds it.
TEST(ListDesign, ADesignIsListedUnderTheNumberGiven)
{
    // A copy outside the table, whose place there would give number 2; the 4 printed can come only
    // from the argument.
    Design copy = testing_support::small_continuous_design();
    MessageCapture messages;
    list_design(copy, 4);
    EXPECT_EQ(messages.text().rfind("\nDesign #4 - filter2:\nPolynomial P(s):\n", 0), 0u) << messages.text();
    copy.designed = 0;
    messages.clear();
    list_design(copy, 4);
    EXPECT_EQ(messages.text(), "");
}

}  // namespace
