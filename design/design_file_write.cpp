#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "design/design_file.h"
#include "design/design_file_words.h"

namespace design {

namespace {

// The shortest text that reads back as the same number keeps the file short (it may
// travel in a link) and exact.
// (%g of 10 to one digit is "1e+01", to two "10": the shortest of all is taken.)
std::string number(double value)
{
    std::string shortest;
    char text[64];
    for (int digits = 1; digits <= DBL_DECIMAL_DIG; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (std::strtod(text, nullptr) == value && (shortest.empty() || std::strlen(text) < shortest.size()))
            shortest = text;
    }
    return shortest;
}

std::string number(long double value)
{
    std::string shortest;
    char text[64];
    for (int digits = 1; digits <= LDBL_DECIMAL_DIG; ++digits) {
        std::snprintf(text, sizeof text, "%.*Lg", digits, value);
        if (std::strtold(text, nullptr) == value && (shortest.empty() || std::strlen(text) < shortest.size()))
            shortest = text;
    }
    // A C library whose strtold reads only a double's digits (the web build's) finds no
    // text that reads back: every digit the type has is written then.
    return shortest.empty() ? std::string(text) : shortest;
}

struct Lines {
    std::string text;
    void add(const char* key, const std::string& value) { text += std::string(key) + " " + value + "\n"; }
    void add(const char* key, int value) { add(key, std::to_string(value)); }
    void add(const char* key, double value) { add(key, number(value)); }
    void add(const char* key, const WordList& words, int value) { add(key, std::string(word_for(words, value))); }
    template <class T>
    void add_list(const char* key, const T* values, std::size_t count)
    {
        std::string line;
        for (std::size_t i = 0; i < count; ++i)
            line += (i ? " " : "") + number(values[i]);
        add(key, line);
    }
};

void add_panel(Lines& l, const DesignFile& f)
{
    l.add("title", f.title);
    l.add("type", kTypeWords, f.type);
    l.add("approximation", kApproximationWords, f.approximation);
    l.add("order", f.order);
    l.add("time", kTimeWords, f.anadig);
    l.add("sampling", f.sampling);
    l.add("amax", f.amax);
    l.add("amin", f.amin);
    l.add_list("lowpass", f.lowpass, 2);
    l.add_list("highpass", f.highpass, 2);
    l.add_list("bandpass", f.bandpass, 4);
    l.add_list("bandreject", f.bandreject, 4);
    if (f.nx >= 0) {
        l.add("nx", f.nx);
        l.add("ny", f.ny);
        l.add_list("fx", f.fx.data(), f.fx.size());
        l.add_list("fy", f.fy.data(), f.fy.size());
    }
}

void add_windows(Lines& l, const DesignFile& f)
{
    l.add("max-iter", f.precision.timax);
    l.add("tol-roots", f.precision.ttolr);
    l.add("tol-roots-max", f.precision.ttolrmax);
    l.add("iter-before-inversion", f.precision.tikmax);
    l.add("tol-opt", f.precision.ttolo);
    l.add("fmin", f.wmin);
    l.add("fmax", f.wmax);
    l.add("gmin", f.gmin);
    l.add("gmax", f.gmax);
    l.add("dmin", f.dmin);
    l.add("dmax", f.dmax);
    l.add("scale", kScaleWords, f.scale);
    l.add("unit", kUnitWords, f.unit);
    std::string toggles;
    for (int bit = 0; bit < 4; ++bit)
        if (f.plot & (1 << bit))
            toggles += (toggles.empty() ? "" : " ") + std::string(kFilePlotToggles[bit]);
    l.add("plot", toggles.empty() ? std::string("none") : toggles);
    l.add("segments", f.segments);
    l.add("colour", kColourWords, f.colour);
    l.add("function", kFunctionWords, f.function);
}

void add_design(Lines& l, const DesignFile& f)
{
    if (!f.designed)
        return;
    l.add("gain", number(f.gain));
    l.add("normalization", number(f.normalization));
    for (const FileRoot& r : f.poles)
        l.add("pole", number(r.re) + " " + number(r.im));
    for (const FileRoot& r : f.zeros)
        l.add("zero", number(r.re) + " " + number(r.im));
    for (const FileSection& s : f.sections)
        l.add("section", std::to_string(s.pole[0]) + " " + std::to_string(s.pole[1]) + " " +
                             std::to_string(s.zero[0]) + " " + std::to_string(s.zero[1]));
    l.add("biquads", std::string(f.biquads ? "yes" : "no"));
}

}  // namespace

std::string design_file_text(const DesignFile& file)
{
    Lines l;
    l.add(kDesignFileMagic, kDesignFileVersion);
    add_panel(l, file);
    add_windows(l, file);
    add_design(l, file);
    l.text += "end\n";
    return l.text;
}

}  // namespace design
