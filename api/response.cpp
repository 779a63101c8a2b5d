#include <cmath>

#include "vorin/vorin.h"

namespace vorin {

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

std::complex<long double> product_form(const Result& r, std::complex<long double> x)
{
    std::complex<long double> h = r.gain;
    for (const std::complex<long double>& z : r.zeros)
        h *= x - z;
    for (const std::complex<long double>& p : r.poles)
        h /= x - p;
    return h;
}

}  // namespace

std::vector<std::complex<long double>> response(const Result& result, const std::vector<double>& frequencies)
{
    std::vector<std::complex<long double>> h;
    if (!result.completed())
        return h;
    const long double to_radians = result.unit == Unit::hertz ? 2 * kPi : 1;
    for (double f : frequencies) {
        const long double w = f * to_radians;
        const std::complex<long double> x =
            result.digital ? std::polar(1.0L, w / static_cast<long double>(result.fs)) : std::complex<long double>(0, w);
        h.push_back(product_form(result, x));
    }
    return h;
}

}  // namespace vorin
