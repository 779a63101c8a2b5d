#pragma once
// The names Octave and its signal package already give a function or a keyword: a
// script saved under one of them would be run in its place.
#include <string_view>

namespace cascade {

bool octave_function(std::string_view name);

}  // namespace cascade
