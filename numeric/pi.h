#pragma once
// pi in the extended real. Not std::numbers::pi_v<long double>: one standard library
// gives only the double value there, which costs every digit beyond sixteen wherever
// long double is wider than 80 bits.
namespace numeric {

inline constexpr long double kPi = 3.14159265358979323846264338327950288419716939937510582097494L;

}  // namespace numeric
