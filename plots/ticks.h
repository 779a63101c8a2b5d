#pragma once
// Round values to label an axis with, and their text.
#include <string>
#include <vector>

namespace plots {

struct Ticks {
    long double step = 0;   // of a linear axis; 0 on a logarithmic one
    std::vector<long double> values;
};

// Multiples of 1, 2 or 5 times a power of ten inside lo..hi, at least spacing pixels
// apart over an axis of the given pixels. None when the range is not finite and ordered.
Ticks linear_ticks(long double lo, long double hi, int pixels, int spacing);

// The powers of ten inside lo..hi, with their doubles and fives where they leave the
// spacing free; the linear ticks when fewer than three of those fall inside.
Ticks logarithmic_ticks(long double lo, long double hi, int pixels, int spacing);

// Multiples of 15, 30, 45, 90 or 180 degrees, the least step that keeps the spacing.
Ticks degree_ticks(long double lo, long double hi, int pixels, int spacing);

// With the decimals the step needs (on a logarithmic axis those the value needs); past
// nine characters in exponent form with as many digits; zero never carries a sign.
std::string tick_label(long double value, long double step);

}  // namespace plots
