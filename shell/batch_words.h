#pragma once
// The words of the command line for the panels' choices, shared by the parser and by
// --help, which names each default by its word.
#include <cstddef>

#include "shell/batch_options.h"

namespace shell {

struct Word {
    const char* text;
    int value;
};

inline constexpr Word kTypes[] = {{"lowpass", 1}, {"highpass", 2}, {"bandpass", 3}, {"bandreject", 4}};
inline constexpr Word kTimes[] = {{"continuous", 1}, {"bilinear", 2}, {"ldi", 3}};
inline constexpr Word kUnits[] = {{"hz", 1}, {"rad", 2}};
inline constexpr Word kScales[] = {{"lin", 1}, {"log", 2}};
inline constexpr Word kApproximations[] = {{"butterworth", int(Approximation::butterworth)},
                                           {"chebyshev", int(Approximation::chebyshev)},
                                           {"inverse-chebyshev", int(Approximation::inverse_chebyshev)},
                                           {"elliptic", int(Approximation::elliptic)},
                                           {"irregular", int(Approximation::irregular)}};

template <std::size_t N>
constexpr const char* word_of(const Word (&words)[N], int value)
{
    for (const Word& w : words)
        if (w.value == value)
            return w.text;
    return "";
}

}  // namespace shell
