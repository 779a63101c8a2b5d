// The web build's long double is IEEE binary128 in software. These check the division
// and the math functions the build links in place of the toolchain's against exact and
// mpmath references (tools/binary128_fixtures.py); the toolchain's own versions fail them.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <string>

namespace {

using u128 = unsigned __int128;
// Stops the build where long double has another format, since the helpers below copy its 16 bytes
// to and from a 128-bit integer.
static_assert(LDBL_MANT_DIG == 113, "these tests are for binary128 long double");

// Builds a value from its bit pattern, most significant digit first, so operands reach the tests
// without any decimal rounding. 32 digits fill the 128 bits; 1.0 is 3fff followed by 28 zeros.
long double from_hex(const std::string& hex)
{
    u128 bits = 0;
    // Each digit shifts the earlier ones up by four bits. std::stoi throws on a character that is
    // no hex digit, which fails the test.
    for (char c : hex) bits = bits << 4 | static_cast<u128>(std::stoi(std::string(1, c), nullptr, 16));
    long double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// The inverse of from_hex: 32 lower-case digits with leading zeros kept. Texts are compared as
// strings, so the fixture must write its quotients the same way.
std::string to_hex(long double v)
{
    u128 bits;
    std::memcpy(&bits, &v, sizeof bits);
    // Two halves of 16 digits and the terminating null.
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(bits >> 64),
                  static_cast<unsigned long long>(bits));
    return text;
}

// A file that does not open is reported here but does not stop the caller, whose loop then reads
// no lines.
std::ifstream fixture(const char* name)
{
    std::ifstream in(std::string(VORIN_FIXTURES) + "/" + name);
    EXPECT_TRUE(in) << name;
    return in;
}

// Compares bit patterns and not values, so a quotient wrong in its last bit, or a zero of the
// wrong sign, fails.
TEST(Binary128Division, IsCorrectlyRounded)
{
    std::ifstream in = fixture("binary128_division.txt");
    std::string line;
    int cases = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string a, b, q;
        words >> a >> b >> q;
        EXPECT_EQ(to_hex(from_hex(a) / from_hex(b)), q) << a << " / " << b;
        ++cases;
    }
    // Without this an empty or cut fixture would pass with nothing checked.
    EXPECT_GT(cases, 100);
}

TEST(Binary128Division, SpecialOperands)
{
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double tiny = std::numeric_limits<long double>::denorm_min();
    // Volatile operands keep the compiler from working out these quotients itself, so the division
    // runs when the test does.
    volatile long double zero = 0, one = 1, two = 2, three = 3;
    EXPECT_TRUE(std::isnan(zero / zero));
    EXPECT_TRUE(std::isnan(inf / inf));
    EXPECT_TRUE(std::isnan(std::nanl("") / one));
    EXPECT_EQ(one / zero, inf);
    EXPECT_EQ(-one / zero, -inf);
    // Negative zero compares equal to zero, so its sign has to be tested apart.
    EXPECT_TRUE(std::signbit(zero / -three));
    EXPECT_EQ(three / inf, 0);
    EXPECT_EQ(tiny / two, 0);                        // a tie goes to the even zero
    EXPECT_EQ(3 * tiny / two, 2 * tiny);             // and here to the even two units
    EXPECT_EQ(LDBL_MIN / two * two, LDBL_MIN);       // subnormal results are exact when they can be
    // Dividing by a half doubles the largest finite value, which overflows to infinity.
    EXPECT_EQ(LDBL_MAX / (one / two), inf);
}

using Function = std::function<long double(long double, long double)>;

// Gives every function the same two-argument form, so the fixture can pick one by name; those of
// one argument ignore the second. The table is built on the first call and kept.
const std::map<std::string, Function>& functions()
{
    static const std::map<std::string, Function> table = {
        {"exp", [](long double x, long double) { return std::exp(x); }},
        {"expm1", [](long double x, long double) { return std::expm1(x); }},
        {"log", [](long double x, long double) { return std::log(x); }},
        {"log1p", [](long double x, long double) { return std::log1p(x); }},
        {"log10", [](long double x, long double) { return std::log10(x); }},
        {"log2", [](long double x, long double) { return std::log2(x); }},
        {"sinh", [](long double x, long double) { return std::sinh(x); }},
        {"cosh", [](long double x, long double) { return std::cosh(x); }},
        {"tanh", [](long double x, long double) { return std::tanh(x); }},
        {"asinh", [](long double x, long double) { return std::asinh(x); }},
        {"acosh", [](long double x, long double) { return std::acosh(x); }},
        {"atanh", [](long double x, long double) { return std::atanh(x); }},
        {"sqrt", [](long double x, long double) { return std::sqrt(x); }},
        {"sin", [](long double x, long double) { return std::sin(x); }},
        {"cos", [](long double x, long double) { return std::cos(x); }},
        {"tan", [](long double x, long double) { return std::tan(x); }},
        {"atan", [](long double x, long double) { return std::atan(x); }},
        {"asin", [](long double x, long double) { return std::asin(x); }},
        {"pow", [](long double x, long double y) { return std::pow(x, y); }},
        {"atan2", [](long double x, long double y) { return std::atan2(x, y); }},
        {"hypot", [](long double x, long double y) { return std::hypot(x, y); }},
    };
    return table;
}

// A few hundred units in the last place of binary128; a double-precision result is off
// by some 1e-17.
constexpr long double kTolerance = 1e-31L;

TEST(Binary128Functions, AgreeWithMpmath)
{
    std::ifstream in = fixture("binary128_functions.txt");
    std::string line;
    int cases = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string name, x, y, value;
        words >> name >> x >> y;
        // A line holds a name, one or two operands and the result. With one operand the result has
        // landed in y and the fourth read fails, so it moves to value and y is emptied, which
        // makes the call below pass 0.
        if (!(words >> value)) value = y, y.clear();
        const long double expected = std::strtold(value.c_str(), nullptr);
        // at() throws on a name the table lacks, so an unknown function fails the test and is not
        // passed over.
        const long double got = functions().at(name)(from_hex(x), y.empty() ? 0 : from_hex(y));
        // The bound is relative, so an expected 0 must be met exactly. A NaN result fails as well,
        // since it compares false.
        EXPECT_LE(std::fabs(got - expected), kTolerance * std::fabs(expected)) << name << " " << line;
        ++cases;
    }
    EXPECT_GT(cases, 200);
}

TEST(Binary128Functions, ExactAndSpecialValues)
{
    const long double inf = std::numeric_limits<long double>::infinity();
    EXPECT_EQ(std::log10(1000.0L), 3);   // callers take the floor of a decade
    EXPECT_EQ(std::log10(1e-5L), -5);
    EXPECT_EQ(std::log2(0x1p-70L), -70);
    EXPECT_EQ(std::pow(10.0L, 3.0L), 1000);
    EXPECT_EQ(std::pow(10.0L, -2.0L), 1 / 100.0L);
    EXPECT_EQ(std::pow(-2.0L, 3.0L), -8);
    EXPECT_EQ(std::pow(-2.0L, 2.0L), 4);
    // The rounded third is no integer, so a negative base has no real power.
    EXPECT_TRUE(std::isnan(std::pow(-8.0L, 1 / 3.0L)));
    EXPECT_EQ(std::pow(0.0L, -1.0L), inf);
    // An odd integer exponent keeps the sign of the zero, hence minus infinity here.
    EXPECT_EQ(std::pow(-0.0L, -1.0L), -inf);
    EXPECT_EQ(std::pow(std::nanl(""), 0.0L), 1);
    EXPECT_EQ(std::pow(0.5L, inf), 0);
    EXPECT_EQ(std::pow(-1.0L, inf), 1);
    EXPECT_EQ(std::pow(-inf, 3.0L), -inf);
    // Finite values end just below 2 to the 16384, so this power overflows.
    EXPECT_EQ(std::pow(2.0L, 20000.0L), inf);
    EXPECT_EQ(std::exp(-inf), 0);
    EXPECT_EQ(std::exp(inf), inf);
    EXPECT_EQ(std::exp(0.0L), 1);
    EXPECT_EQ(std::log(1.0L), 0);
    EXPECT_EQ(std::log(0.0L), -inf);
    EXPECT_TRUE(std::isnan(std::log(-1.0L)));
    // The smallest subnormal is 2 to the -16494: the least normal exponent -16382 less 112
    // fraction bits. The logarithm is near -11433, where neighbouring values lie about 1.6e-30
    // apart, so the bound allows some 60 of them.
    EXPECT_NEAR(std::log(std::numeric_limits<long double>::denorm_min()), -16494 * std::log(2.0L), 1e-28L);
    EXPECT_TRUE(std::signbit(std::sinh(-0.0L)));
    EXPECT_EQ(std::tanh(-100.0L), -1);
    EXPECT_EQ(std::cosh(20000.0L), inf);
}

}  // namespace
