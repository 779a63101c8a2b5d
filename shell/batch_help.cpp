#include <cstdarg>
#include <cstdio>
#include <string>

#include "design/defaults.h"
#include "numeric/precision.h"
#include "plots/time_span.h"
#include "shell/batch_options.h"
#include "shell/batch_words.h"

namespace shell {

namespace {

// A default as a user would type it: the shortest form, the exponent without its
// leading zeros ("1e-9").
std::string number(double value)
{
    char text[32];
    // Six significant digits at most: a default with more would be shown rounded. The longest
    // results, such as "-1.23457e-308", are well within the 32 bytes.
    std::snprintf(text, sizeof text, "%g", value);
    std::string s = text;
    const std::size_t e = s.find('e');
    if (e != std::string::npos) {
        // Skips the 'e' and the sign that printf puts after it. For 1e-9 the text is "1e-09", 'e'
        // is at 1 and digits is 3, the first '0'.
        std::size_t digits = e + 2;
        // The last digit of the exponent is kept whatever it is. "1e-09" has 5 characters, so the
        // '0' at 3 goes; "1e-9" has 4, and 3 + 1 < 4 ends the loop.
        while (digits + 1 < s.size() && s[digits] == '0')
            s.erase(digits, 1);
    }
    return s;
}

// Joins the values of a default with commas and no spaces, the form --edges takes as one argument.
// The length comes from the array type, so the number of borders printed follows the declaration
// of the default: two borders of 1000 and 2000 give "1000,2000".
template <std::size_t N>
std::string numbers(const double (&values)[N])
{
    std::string list;
    for (double v : values)
        list += (list.empty() ? "" : ",") + number(v);
    return list;
}

// printf into a string of whatever length the result needs. The arguments are walked twice, once
// to measure and once to write. They pass through "..." unchecked, so each must have the type its
// conversion expects: a std::string has to be handed over as c_str().
std::string formatted(const char* format, ...)
{
    va_list args, again;
    va_start(args, format);
    // The first vsnprintf uses up args, and a used va_list cannot be read again; the copy is taken
    // before that, for the second pass.
    va_copy(again, args);
    // With no buffer and size 0 nothing is written; the return value is the length of the full
    // text without its terminating null.
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text(static_cast<std::size_t>(length), '\0');
    // The size passed counts the terminator, which lands on the null that std::string already
    // keeps behind its last character. Passing text.size() alone would cut off the last character
    // of the help.
    std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    return text;
}

const char* const kHelp = "usage: vorin design [options]\n"
                          "Runs one design without a window, through the same panels, \"Design\" button and menu\n"
                          "commands as the interactive program, and prints the Messages text.\n"
                          "Exit status: 0 the design completed, meets its mask and every output was written, 1 it\n"
                          "was not possible, a value was refused or an output failed, 2 a bad argument (any number\n"
                          "that is not finite included), 3 the design completed and every output was written\n"
                          "but it misses its mask (the \"Mask:\" line), a coefficient or multiplier was saturated,\n"
                          "or the simulated target misses the mask the design meets (a \"* \" line each). A run\n"
                          "that refuses its input writes no file.\n"
                          "\n"
                          "Approximation window\n"
                          "  --type lowpass|highpass|bandpass|bandreject          default %s\n"
                          "  --approx butterworth|chebyshev|inverse-chebyshev|elliptic|irregular\n"
                          "                                                      default %s\n"
                          "  --order N|min    order of the low-pass prototype, 1 to 40 (band types: 20)  default %d;\n"
                          "                   min: the least order that meets the mask (the \"Min\" button)\n"
                          "  --amax DB        max passband attenuation                default %s\n"
                          "  --amin DB        min stopband attenuation                default %s\n"
                          "  --time continuous|bilinear|ldi                          default %s\n"
                          "  --fs HZ          sampling frequency of a digital design  default %s\n"
                          "  --title NAME     the design's title and file base name (8 bytes kept)\n"
                          "                                                      default %s1\n"
                          "Frequency limits window of the type, in its field order\n"
                          "  --edges F1,F2        low-pass: passband, stopband (default %s);\n"
                          "                       high-pass: stopband, passband (default %s)\n"
                          "  --edges F1,F2,F3,F4  band-pass: stopband, passband, passband, stopband;\n"
                          "                       band-reject: passband, stopband, stopband, passband\n"
                          "                       (default %s)\n"
                          "  --unit hz|rad    unit of the borders and the response grid  default %s\n"
                          "Irregular filter window, applied after \"Design\" and before \"Complete design\"\n"
                          "  --nx K           attenuation zeros at zero (same parity as the order)\n"
                          "  --ny K           transmission zeros at infinity (same parity as the order)\n"
                          "  --fx V1,V2,...   passband peak values fx(1), fx(2), ...\n"
                          "  --fy V1,V2,...   stopband peak values fy(1), fy(2), ... (0: double transmission zero)\n"
                          "  --ax DB,...      passband attenuations of the extremes, instead of --fx\n"
                          "  --ay DB,...      stopband attenuations of the extremes, instead of --fy\n"
                          "                   (1000 or more: double transmission zero)\n"
                          "Precision control window\n"
                          "  --max-iter N               max. number of iterations      default %d\n"
                          "  --tol-roots X              min. tolerance for roots       default %s\n"
                          "  --tol-roots-max X          max. tolerance for roots       default %s\n"
                          "  --iter-before-inversion N  max. iter. before inversion    default %d\n"
                          "  --tol-opt X                tolerance for optimization     default %s\n"
                          "Biquad cascade\n"
                          "  --biquads        pair poles and zeros automatically and design the cascade\n"
                          "  --multipliers    the cascade as --biquads, then the multipliers of a digital design,\n"
                          "                   listed and saved in the .mul file\n"
                          "Cascade for other tools (the pairing made, or an automatic one; each section\n"
                          "peaking at 0 dB, the design's exact gain kept; FILE - as for --response)\n"
                          "  --sos FILE       scipy second-order sections, CSV (FILE.npy: numpy array)\n"
                          "  --matlab FILE    MATLAB/Octave script with sos, g and fs\n"
                          "  --c-header FILE  C header for CMSIS-DSP (digital designs)\n"
                          "  --c-format NAME  cmsis-df1-f32, cmsis-df2t-f32, cmsis-q15, cmsis-q15-fast or cmsis-q31\n"
                          "                                                  default cmsis-df2t-f32\n"
                          "  --quantize FMT   round the exported coefficients and the multipliers to f32,\n"
                          "                   q15, q31 or qM.N (N at least 1, M + N at most 62; digital designs);\n"
                          "                   --response and --plot add the rounded cascade, direct form and\n"
                          "                   multipliers\n"
                          "  --scaling NORM   linf, l2 or l1: each section scaled so that the cascade up to its\n"
                          "                   output has that norm 1 (linf: a 0 dB peak; l2: white noise; l1: no\n"
                          "                   overflow for any input within full scale); default linf\n"
                          "  --c-name IDENT   the prefix of the header's identifiers (IDENT_coeffs,\n"
                          "                   IDENT_NUM_STAGES, ...); default made from the whole --title\n"
                          "  --simulate FMT   run the cascade bit for bit as the target computes it (a\n"
                          "                   --c-format name, multipliers-q15, multipliers-q31 or\n"
                          "                   multipliers-qM.N) and print its \"Fixed point:\" report; --response\n"
                          "                   and --plot add its measured gain; exit 3 when it misses the mask\n"
                          "                   the design meets\n"
                          "  --test-vectors FILE  CSV n,input,output of that simulation (else of --c-format):\n"
                          "                   impulse, step and log chirp at -6 dBFS\n"
                          "Design files\n"
                          "  --from FILE      start from a design file (TITLE.vorin); every other option\n"
                          "                   overrides its values. The reopened design is compared with the\n"
                          "                   roots saved in it. FILE.sos.csv, or a FILE.ps/FILE.es or\n"
                          "                   FILE.pz/FILE.ez pair, is read as an imported design\n"
                          "  --save-design FILE  write the design file of the panels and the design\n"
                          "Output\n"
                          "  --list           list the design, as \"list design\"\n"
                          "  --save           save the design's files, as \"save design\" (with --biquads: .biq)\n"
                          "  --dir DIR        directory the saved files go to, made    default .\n"
                          "                   with its parents when it does not exist\n"
                          "  --response FILE.csv  frequency, gain (dB, floored at -400), phase (degrees) and\n"
                          "                   delay (s) on the frequency-response grid, one header line;\n"
                          "                   - for standard output (then the messages go to stderr; one\n"
                          "                   output at most can be -)\n"
                          "  --unwrap         the phase of --response unwrapped instead of within +-180 degrees\n"
                          "  --fmin F         minimum frequency of the grid            default %s\n"
                          "  --fmax F         maximum frequency of the grid            default %s\n"
                          "  --fscale lin|log frequency scale                          default %s\n"
                          "  --segments N     segments of the grid, 1 to 399           default %d\n"
                          "  --plot FILE.png  the frequency response window as drawn after the design (- as above)\n"
                          "  --roots FILE.png the poles and zeros window (- as above)\n"
                          "Time responses (continuous designs exact from the partial fractions of H(s), digital\n"
                          "ones by the cascade's recurrence; FILE - as for --response)\n"
                          "  --impulse FILE.csv  the impulse response: t,value lines (seconds) for a continuous\n"
                          "                   design (its unit impulse at t = 0, if any, is named in the\n"
                          "                   messages), n,value lines (samples) for a digital one\n"
                          "  --step FILE.csv  the step response, likewise\n"
                          "  --samples N      points of the responses, 1 to 100000; digital default %d,\n"
                          "                   continuous default enough to follow the fastest pole\n"
                          "  --tmax T         last time (s) of the responses; default until they stay within\n"
                          "                   1e-6 of their peak of their final value (continuous; digital:\n"
                          "                   --samples or --tmax, not both)\n"
                          "  --plot-time FILE.png the time response window (- as above)\n"
                          "  --help           this text\n";

std::string help_text()
{
    const design::Defaults& d = design::kDefaults;
    const numeric::Precision p;
    return formatted(kHelp, word_of(kTypes, d.type), word_of(kApproximations, int(BatchOptions{}.approximation)),
                     int{d.order}, number(d.amax).c_str(), number(d.amin).c_str(), word_of(kTimes, d.domain),
                     number(d.sampling).c_str(), d.title_stem, numbers(d.lowpass).c_str(), numbers(d.highpass).c_str(),
                     numbers(d.bandpass).c_str(), word_of(kUnits, d.unit), p.timax, number(p.ttolr).c_str(),
                     number(p.ttolrmax).c_str(), p.tikmax, number(p.ttolo).c_str(), number(d.wmin).c_str(),
                     number(d.wmax).c_str(), word_of(kScales, d.scale), int{d.segments}, plots::kDefaultSamples);
}

}  // namespace

const char* batch_help()
{
    // The circuit options come before the outputs.
    static const std::string text = [] {
        std::string t = help_text();
        return t.insert(t.find("Output\n"), circuit_help());
    }();
    return text.c_str();
}

}  // namespace shell
