/*
 * Converts between peak values and attenuations in dB, each peak function being the inverse of its
 * attenuation function.
 */
#include "shell/attenuation.h"

#include <cmath>

namespace shell {

// With epsilon and fx both 1 this is 10 log10(2), about 3.01 dB.
long double passband_attenuation(long double epsilon, long double fx)
{
    long double k = epsilon * fx;
    return 10 * std::log(1 + k * k) / std::log(10.0L);
}

long double stopband_attenuation(long double epsilon, long double alpha, long double fy)
{
    if (fy == 0)
        return kInfiniteAttenuation;
    long double k = epsilon * alpha * alpha / fy;
    return 10 * std::log(1 + k * k) / std::log(10.0L);
}

long double passband_peak(long double epsilon, long double attenuation)
{
    return std::sqrt(std::pow(10.0L, 0.1L * attenuation) - 1) / epsilon;
}

long double stopband_peak(long double epsilon, long double alpha, long double attenuation)
{
    // Returns the peak of 0 that stopband_attenuation turned into this limit.
    if (attenuation >= kInfiniteAttenuation)
        return 0;
    return epsilon * alpha * alpha / std::sqrt(std::pow(10.0L, 0.1L * attenuation) - 1);
}

}  // namespace shell
