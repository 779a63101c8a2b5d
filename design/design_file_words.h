#pragma once
// The words a design file writes for the panels' choices, in the order of their values.
#include <cstddef>
#include <string_view>

namespace design {

// Index i holds the word of choice value first + i.
struct WordList {
    const char* const* words;
    std::size_t count;
    int first;
};

inline constexpr const char* kFileTypes[] = {"lowpass", "highpass", "bandpass", "bandreject"};
inline constexpr const char* kFileApproximations[] = {"butterworth", "chebyshev", "inverse-chebyshev",
                                                      "elliptic",    "irregular", "imported"};
inline constexpr const char* kFileTimes[] = {"continuous", "bilinear", "ldi"};
inline constexpr const char* kFileScales[] = {"lin", "log"};
inline constexpr const char* kFileUnits[] = {"hz", "rad"};
inline constexpr const char* kFileColours[] = {"type", "design"};
inline constexpr const char* kFileFunctions[] = {"H", "K"};
// The "Plot" toggles, bit i for word i.
inline constexpr const char* kFilePlotToggles[] = {"grid", "limits", "phase", "delay"};

inline constexpr WordList kTypeWords{kFileTypes, 4, 1};
inline constexpr WordList kApproximationWords{kFileApproximations, 6, 0};
inline constexpr WordList kTimeWords{kFileTimes, 3, 1};
inline constexpr WordList kScaleWords{kFileScales, 2, 1};
inline constexpr WordList kUnitWords{kFileUnits, 2, 1};
inline constexpr WordList kColourWords{kFileColours, 2, 1};
inline constexpr WordList kFunctionWords{kFileFunctions, 2, 1};

inline const char* word_for(const WordList& list, int value)
{
    const int i = value - list.first;
    return i >= 0 && static_cast<std::size_t>(i) < list.count ? list.words[i] : "";
}

inline bool value_for(const WordList& list, std::string_view word, int& value)
{
    for (std::size_t i = 0; i < list.count; ++i)
        if (word == list.words[i]) {
            value = list.first + static_cast<int>(i);
            return true;
        }
    return false;
}

}  // namespace design
