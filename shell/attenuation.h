#pragma once
// The attenuations that the peak values of an irregular characteristic function give at
// their extremes, and the peak values that give a typed attenuation.
namespace shell {

// 1000 dB stands for an infinite attenuation: a stopband peak of 0, a double transmission zero.
constexpr long double kInfiniteAttenuation = 1000;

long double passband_attenuation(long double epsilon, long double fx);
long double stopband_attenuation(long double epsilon, long double alpha, long double fy);
long double passband_peak(long double epsilon, long double attenuation);
long double stopband_peak(long double epsilon, long double alpha, long double attenuation);

}  // namespace shell
