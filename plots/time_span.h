#pragma once
// How long and how finely a time response is shown or written when the user does not say.
#include "plots/time_response.h"

namespace plots {

// No table or curve holds more points than this.
constexpr int kMostTimePoints = 100000;
// A digital response's samples when neither their count nor a time is given.
constexpr int kDefaultSamples = 200;

// Tables run until the response stays within this fraction of its peak of its final
// value; the window's first view until it stays within the second, where its shape ends.
constexpr long double kSettled = 1e-6L;
constexpr long double kSettledInView = 1e-3L;

// Seconds after which the response stays within level times its peak of its final value
// (0 for the impulse), judged by the envelope of its exponentials.
long double settling_time(const PartialFractions& f, TimeKind kind, long double level = kSettled);

// Points from 0 to tmax seconds inclusive that follow the fastest pole (some sixty to
// its period), at least two and at most kMostTimePoints.
int continuous_points(const PartialFractions& f, long double tmax);

}  // namespace plots
