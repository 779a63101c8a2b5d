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

// Gives each register a different constant polynomial, 1 to 4, so a value found in the wrong place
// after a drop or push shows where it came from.
class Stack : public ::testing::Test {
protected:
    void SetUp() override
    {
        error = 0;
        x = make_polynomial<Register>({1});
        y = make_polynomial<Register>({2});
        z = make_polynomial<Register>({3});
        t = make_polynomial<Register>({4});
    }
    testing_support::MessageCapture messages;
};

TEST_F(Stack, SomarScalesEveryCoefficientOfXByItsConstant)
{
    x = make_polynomial<Register>({1, 2, 3}, 2);
    y = make_polynomial<Register>({10}, 3);
    z = make_polynomial<Register>({7});
    Somar();
    // 2(1 + 2s + 3s^2) + 3(10) = 32 + 4s + 6s^2; the constants are multiplied into the
    // coefficients, so cte goes back to 1.
    EXPECT_EQ(coefficients(x), (V{32, 4, 6}));
    EXPECT_EQ(x.cte, 1);
    EXPECT_EQ(coefficients(y), (V{7}));
    EXPECT_EQ(coefficients(z), (V{4}));
    EXPECT_EQ(coefficients(t), (V{4}));
}

TEST_F(Stack, SomarClearsStaleCoefficientsAboveTheShorterDegree)
{
    x = make_polynomial<Register>({1});
    x.a[1] = 99;  // stale, above the degree
    y = make_polynomial<Register>({0, 5}, 2);
    Somar();
    // The coefficient of s must be 2 * 5 = 10; adding onto the stale 99 would give 109.
    EXPECT_EQ(coefficients(x), (V{1, 10}));
}

TEST_F(Stack, SubtrairTakesXFromY)
{
    x = make_polynomial<Register>({1});        // T0
    y = make_polynomial<Register>({0, 0, 2});  // 2v T1
    Subtrair();
    EXPECT_EQ(coefficients(x), (V{-1, 0, 2}));
    EXPECT_EQ(x.cte, 1);
}

TEST_F(Stack, MultiplicarKeepsConstantsApartAndDropsDuplicatingT)
{
    x = make_polynomial<Register>({1, 1, 0, 1}, 2);   // 1 + v + v^3
    y = make_polynomial<Register>({1, 0, 0, 0, -1}, 5); // 1 - v^4
    z = make_polynomial<Register>({7});
    t = make_polynomial<Register>({8});
    Multiplicar();
    EXPECT_EQ(x.degree, 7);
    // The terms are 1 + v + v^3 - v^4 - v^5 - v^7, while the constants multiply apart from them to
    // 2 * 5 = 10.
    EXPECT_EQ(coefficients(x), (V{1, 1, 0, 1, -1, -1, 0, -1}));
    EXPECT_EQ(x.cte, 10);
    EXPECT_EQ(coefficients(y), (V{7}));
    EXPECT_EQ(coefficients(z), (V{8}));
    EXPECT_EQ(coefficients(t), (V{8}));
}

TEST_F(Stack, MultiplicarReachesTheRegisterCapacity)
{
    x = make_polynomial<Register>(V(41, 1));   // degree 40
    y = make_polynomial<Register>(V(40, 1));   // degree 39
    Multiplicar();
    EXPECT_EQ(x.degree, kRegisterDegree);
    EXPECT_EQ(x.a[0], 1);
    // Degrees 40 + 39 just reach 79. With all coefficients one, a[i] counts the index pairs
    // summing to i: 40 pairs for 39, one pair at either end.
    EXPECT_EQ(x.a[39], 40);
    EXPECT_EQ(x.a[79], 1);
    EXPECT_EQ(messages.text(), "");
}

TEST_F(Stack, OperationsPastTheRegisterCapacityAreRefused)
{
    x = make_polynomial<Register>(V(41, 1));
    y = make_polynomial<Register>(V(41, 2));
    z = make_polynomial<Register>({3});
    // Degrees 40 + 40 = 80 are one too many, so x keeps its value although y is still consumed.
    Multiplicar();
    EXPECT_EQ(messages.text(), "* Polynomial of degree 80 exceeds the working registers (79)\n");
    EXPECT_EQ(error, 1);
    EXPECT_EQ(coefficients(x), V(41, 1));
    EXPECT_EQ(coefficients(y), (V{3}));  // the stack still drops

    messages.clear();
    x = make_polynomial<Register>(V(80, 1));
    // Multiplying by s raises the degree by one, so a polynomial already at 79 is refused and
    // keeps its degree.
    MultS();
    EXPECT_EQ(messages.text(), "* Polynomial of degree 80 exceeds the working registers (79)\n");
    EXPECT_EQ(x.degree, kRegisterDegree);
}

TEST_F(Stack, TheZeroPolynomialStaysZeroThroughTheOperations)
{
    x = make_polynomial<Register>({});   // degree -1, as Limpar leaves it
    y = make_polynomial<Register>({1, 2, 3}, 2);
    // Adding the degrees would give -1 + 2 = 1, so a zero operand needs its own result, degree -1.
    Multiplicar();
    EXPECT_EQ(x.degree, -1);
    Derivar();
    EXPECT_EQ(x.degree, -1);
    Inverter(x);
    EXPECT_EQ(x.degree, -1);
    MultS();
    // Raising the degree from -1 gives 0, the zero polynomial written as a single zero
    // coefficient.
    EXPECT_EQ(coefficients(x), (V{0}));
}

TEST_F(Stack, EnterPushesACopyOfX)
{
    x = make_polynomial<Register>({5, 6}, 2);
    Enter();
    EXPECT_EQ(coefficients(y), (V{5, 6}));
    EXPECT_EQ(y.cte, 2);
    EXPECT_EQ(coefficients(z), (V{2}));
    // The push moves z into t, and the 4 that t held is lost.
    EXPECT_EQ(coefficients(t), (V{3}));
}

TEST_F(Stack, UnaryOperations)
{
    x = make_polynomial<Register>({1, 2}, 3);
    Negar();
    // The sign and the factor of MultC go into cte alone; MultS instead shifts the coefficients up
    // one place.
    EXPECT_EQ(x.cte, -3);
    EXPECT_EQ(coefficients(x), (V{1, 2}));
    MultC(2);
    EXPECT_EQ(x.cte, -6);
    MultS();
    EXPECT_EQ(coefficients(x), (V{0, 1, 2}));
    EXPECT_EQ(coefficients(y), (V{2}));
}

TEST_F(Stack, DerivarTable)
{
    struct Case { V a; V expect; };
    const Case cases[] = {
        {{7}, {0}},                // a constant gives the zero constant, degree 0
        {{0, 0, 0, 1}, {0, 0, 3}},
        {{1, -2, 3, -4}, {-2, 6, -12}},
    };
    for (const Case& c : cases) {
        x = make_polynomial<Register>(c.a, 5);
        Derivar();
        EXPECT_EQ(coefficients(x), c.expect);
        // The derivative acts on the coefficients only, so the factor 5 stays outside.
        EXPECT_EQ(x.cte, 5);
    }
}

}  // namespace
