#pragma once
// What a text field says of a value it does not take, without the "* " of its line. Every
// entry that takes the same value another way (the library, the Python module) says it in
// these words.
#include <string>

namespace xview {

// A whole-number field takes -32767 to 32767 unless it was given a narrower range.
constexpr int kLargestFieldInteger = 32767;

// label as the field shows it: blanks that align it in its window are no part of its name.
std::string integer_refusal(const std::string& label, int least, int most);
std::string number_refusal(const std::string& label);

}  // namespace xview
