#pragma once
// The exported cascade in the forms other tools read: a CSV (or .npy) array for
// scipy.signal, a MATLAB/Octave script, and a C header for the CMSIS-DSP biquad filters.
// Each text names its format in its first comment line.
#include <string>

#include "cascade/export.h"
#include "design/design.h"
#include "design/text_file.h"

namespace cascade {

enum class CFormat { df1_f32, df2t_f32, q15, q15_fast, q31 };

// "cmsis-df1-f32", "cmsis-df2t-f32", "cmsis-q15", "cmsis-q15-fast" or "cmsis-q31".
bool parse_c_format(const char* text, CFormat& format);

// One row b0,b1,b2,a0,a1,a2 per section with the gain folded into the first, after
// comment lines saying what the design is; `rounding` says how the values were rounded.
design::TextFile sos_csv(const design::Design& d, const ExportedCascade& c, const std::string& rounding);
// The same array as numpy's .npy: little-endian doubles, shape (sections, 6).
design::TextFile sos_npy(const ExportedCascade& c);
// sos (sections x 6), g and, for a digital design, fs.
design::TextFile matlab_script(const design::Design& d, const ExportedCascade& c, const std::string& rounding);
// The name the script is saved under for a title: the title, with "_sos" added when
// Octave already has a function or keyword of that name, which the script would shadow.
std::string script_name(const char* title);

// False, after one "* " line, for a continuous design, which CMSIS-DSP cannot run. The
// identifiers are made from `name`, or from the design's title when it is empty.
bool c_header(const design::Design& d, const ExportedCascade& c, CFormat format, design::TextFile& out,
              const std::string& name = {});

// A C identifier made from the title: letters, digits and underscores, never a digit
// first. A title that needs other characters replaced keeps a mark of what it was, so
// that two titles give two identifiers.
std::string c_identifier(const char* title);
// What --c-name takes: a letter, then letters, digits and underscores, at most 63.
bool usable_c_name(const char* name);

}  // namespace cascade
