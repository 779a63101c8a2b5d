#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "design/design_file.h"
#include "design/design_file_words.h"
#include "design/text_file.h"

namespace design {

namespace {

// Larger than any file of forty roots a side, small enough to read whole.
constexpr std::size_t kMostBytes = 1 << 16;
constexpr std::size_t kMostRoots = 40;
constexpr std::size_t kMostExtremes = 20;
constexpr std::size_t kMostSections = 20;

std::vector<std::string> words_of(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

bool real_of(const std::string& text, long double& value)
{
    char* end = nullptr;
    errno = 0;
    value = std::strtold(text.c_str(), &end);
    return end != text.c_str() && *end == '\0' && std::isfinite(value);
}

// A panel field holds a double: a value beyond one is no value the field can show.
bool double_of(const std::string& text, double& value)
{
    long double v;
    if (!real_of(text, v) || !std::isfinite(static_cast<double>(v)))
        return false;
    value = std::strtod(text.c_str(), nullptr);
    return true;
}

bool integer_of(const std::string& text, int low, int high, int& value)
{
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0' || errno == ERANGE || v < low || v > high)
        return false;
    value = static_cast<int>(v);
    return true;
}

// One entry of the format: what its value must be, for the refusal, and how it is read.
struct Entry {
    const char* key;
    const char* expected;
    bool repeats;
    std::function<bool(const std::string& value, DesignFile& f)> read;
};

auto one_word(const WordList& words, int16_t DesignFile::*field)
{
    return [&words, field](const std::string& v, DesignFile& f) {
        int value;
        if (!value_for(words, v, value))
            return false;
        f.*field = static_cast<int16_t>(value);
        return true;
    };
}

auto integer(int16_t DesignFile::*field, int low, int high)
{
    return [=](const std::string& v, DesignFile& f) {
        int value;
        if (!integer_of(v, low, high, value))
            return false;
        f.*field = static_cast<int16_t>(value);
        return true;
    };
}

auto precision_integer(int numeric::Precision::*field)
{
    return [=](const std::string& v, DesignFile& f) { return integer_of(v, 1, 32767, f.precision.*field); };
}

auto real(double DesignFile::*field)
{
    return [=](const std::string& v, DesignFile& f) { return double_of(v, f.*field); };
}

auto precision_real(double numeric::Precision::*field)
{
    return [=](const std::string& v, DesignFile& f) { return double_of(v, f.precision.*field); };
}

template <std::size_t N>
auto borders(double (DesignFile::*field)[N])
{
    return [=](const std::string& v, DesignFile& f) {
        const std::vector<std::string> w = words_of(v);
        if (w.size() != N)
            return false;
        for (std::size_t i = 0; i < N; ++i)
            if (!double_of(w[i], (f.*field)[i]))
                return false;
        return true;
    };
}

auto extremes(std::vector<long double> DesignFile::*field)
{
    return [=](const std::string& v, DesignFile& f) {
        const std::vector<std::string> w = words_of(v);
        if (w.size() > kMostExtremes)
            return false;
        std::vector<long double> values(w.size());
        for (std::size_t i = 0; i < w.size(); ++i)
            if (!real_of(w[i], values[i]))
                return false;
        f.*field = values;
        return true;
    };
}

auto long_real(long double DesignFile::*field)
{
    return [=](const std::string& v, DesignFile& f) { return real_of(v, f.*field); };
}

auto root(std::vector<FileRoot> DesignFile::*field)
{
    return [=](const std::string& v, DesignFile& f) {
        const std::vector<std::string> w = words_of(v);
        FileRoot r;
        if (w.size() != 2 || (f.*field).size() == kMostRoots || !real_of(w[0], r.re) || !real_of(w[1], r.im))
            return false;
        (f.*field).push_back(r);
        return true;
    };
}

// A title names files: a control character would end up in a file name.
bool read_title(const std::string& v, DesignFile& f)
{
    if (v.size() >= 60 || holds_control_character(v.c_str()))
        return false;
    f.title = v;
    return true;
}

bool read_plot(const std::string& v, DesignFile& f)
{
    const std::vector<std::string> w = words_of(v);
    int16_t toggles = 0;
    if (w.size() == 1 && w[0] == "none") {
        f.plot = 0;
        return true;
    }
    for (const std::string& word : w) {
        int bit = -1;
        for (int i = 0; i < 4; ++i)
            if (word == kFilePlotToggles[i])
                bit = i;
        if (bit < 0 || (toggles & (1 << bit)))
            return false;
        toggles = static_cast<int16_t>(toggles | (1 << bit));
    }
    f.plot = toggles;
    return !w.empty();
}

bool read_section(const std::string& v, DesignFile& f)
{
    const std::vector<std::string> w = words_of(v);
    FileSection s;
    int16_t* slots[4] = {&s.pole[0], &s.pole[1], &s.zero[0], &s.zero[1]};
    if (w.size() != 4 || f.sections.size() == kMostSections)
        return false;
    for (int i = 0; i < 4; ++i) {
        int value;
        if (!integer_of(w[static_cast<std::size_t>(i)], 0, static_cast<int>(kMostRoots), value))
            return false;
        *slots[i] = static_cast<int16_t>(value);
    }
    f.sections.push_back(s);
    return true;
}

bool read_biquads(const std::string& v, DesignFile& f)
{
    f.biquads = v == "yes";
    return v == "yes" || v == "no";
}

const std::vector<Entry>& entries()
{
    static const std::vector<Entry> table = {
        {"title", "a text of at most 59 characters, none a control character", false, read_title},
        {"type", "lowpass, highpass, bandpass or bandreject", false, one_word(kTypeWords, &DesignFile::type)},
        {"approximation", "butterworth, chebyshev, inverse-chebyshev, elliptic, irregular or imported", false,
         one_word(kApproximationWords, &DesignFile::approximation)},
        {"order", "a whole number from 1 to 40", false, integer(&DesignFile::order, 1, 40)},
        {"time", "continuous, bilinear or ldi", false, one_word(kTimeWords, &DesignFile::anadig)},
        {"sampling", "a finite number", false, real(&DesignFile::sampling)},
        {"amax", "a finite number", false, real(&DesignFile::amax)},
        {"amin", "a finite number", false, real(&DesignFile::amin)},
        {"lowpass", "2 finite numbers", false, borders(&DesignFile::lowpass)},
        {"highpass", "2 finite numbers", false, borders(&DesignFile::highpass)},
        {"bandpass", "4 finite numbers", false, borders(&DesignFile::bandpass)},
        {"bandreject", "4 finite numbers", false, borders(&DesignFile::bandreject)},
        {"nx", "a whole number from 0 to 40", false, integer(&DesignFile::nx, 0, 40)},
        {"ny", "a whole number from 0 to 40", false, integer(&DesignFile::ny, 0, 40)},
        {"fx", "at most 20 finite numbers", false, extremes(&DesignFile::fx)},
        {"fy", "at most 20 finite numbers", false, extremes(&DesignFile::fy)},
        {"max-iter", "a whole number from 1 to 32767", false, precision_integer(&numeric::Precision::timax)},
        {"tol-roots", "a finite number", false, precision_real(&numeric::Precision::ttolr)},
        {"tol-roots-max", "a finite number", false, precision_real(&numeric::Precision::ttolrmax)},
        {"iter-before-inversion", "a whole number from 1 to 32767", false,
         precision_integer(&numeric::Precision::tikmax)},
        {"tol-opt", "a finite number", false, precision_real(&numeric::Precision::ttolo)},
        {"fmin", "a finite number", false, real(&DesignFile::wmin)},
        {"fmax", "a finite number", false, real(&DesignFile::wmax)},
        {"gmin", "a finite number", false, real(&DesignFile::gmin)},
        {"gmax", "a finite number", false, real(&DesignFile::gmax)},
        {"dmin", "a finite number", false, real(&DesignFile::dmin)},
        {"dmax", "a finite number", false, real(&DesignFile::dmax)},
        {"scale", "lin or log", false, one_word(kScaleWords, &DesignFile::scale)},
        {"unit", "hz or rad", false, one_word(kUnitWords, &DesignFile::unit)},
        {"plot", "none or some of grid, limits, phase and delay, each once", false, read_plot},
        {"segments", "a whole number from 1 to 399", false, integer(&DesignFile::segments, 1, 399)},
        {"colour", "type or design", false, one_word(kColourWords, &DesignFile::colour)},
        {"function", "H or K", false, one_word(kFunctionWords, &DesignFile::function)},
        {"gain", "a finite number", false, long_real(&DesignFile::gain)},
        {"normalization", "a finite number", false, long_real(&DesignFile::normalization)},
        {"pole", "2 finite numbers, at most 40 poles", true, root(&DesignFile::poles)},
        {"zero", "2 finite numbers, at most 40 zeros", true, root(&DesignFile::zeros)},
        {"section", "4 whole numbers from 0 to 40, at most 20 sections", true, read_section},
        {"biquads", "yes or no", false, read_biquads},
    };
    return table;
}

const Entry* entry_for(const std::string& key)
{
    for (const Entry& e : entries())
        if (key == e.key)
            return &e;
    return nullptr;
}

std::string at(int line, const std::string& what) { return "line " + std::to_string(line) + ": " + what; }

// The pairing window's rules: a root in one section at most, a complex root beside its
// conjugate, which the sorted list holds at the mirrored place.
std::string pairing_fault(const DesignFile& f)
{
    constexpr long double kRealRoot = 1e-12L;
    auto fault = [&](const std::vector<FileRoot>& roots, auto slots_of, const char* what) -> std::string {
        std::vector<int> uses(roots.size() + 1, 0);
        for (const FileSection& s : f.sections) {
            const int16_t* slot = slots_of(s);
            for (int i = 0; i < 2; ++i) {
                const int index = slot[i];
                if (index == 0)
                    continue;
                if (++uses[static_cast<std::size_t>(index)] > 1)
                    return std::string("a section names ") + what + " " + std::to_string(index) + " again";
                const bool complex = std::fabs(roots[static_cast<std::size_t>(index) - 1].im) > kRealRoot;
                if (complex && slot[1 - i] != static_cast<int>(roots.size()) + 1 - index)
                    return std::string("a section holds ") + what + " " + std::to_string(index) +
                           " without its conjugate";
            }
        }
        return {};
    };
    const std::string poles = fault(f.poles, [](const FileSection& s) { return s.pole; }, "pole");
    return poles.empty() ? fault(f.zeros, [](const FileSection& s) { return s.zero; }, "zero") : poles;
}

// What the entries say together, checked once the end line is reached.
std::string inconsistency(const DesignFile& f, const std::set<std::string>& seen)
{
    static const char* const irregular[] = {"nx", "ny", "fx", "fy"};
    static const char* const design[] = {"gain", "normalization", "biquads"};
    for (const Entry& e : entries()) {
        const std::string key = e.key;
        const bool optional = e.repeats || std::find(std::begin(irregular), std::end(irregular), key) !=
                                               std::end(irregular) ||
                              std::find(std::begin(design), std::end(design), key) != std::end(design);
        if (!optional && !seen.count(key))
            return "no " + key + " line before the end";
    }
    const int shaped = static_cast<int>(seen.count("nx") + seen.count("ny") + seen.count("fx") + seen.count("fy"));
    if (shaped != 0 && shaped != 4)
        return "nx, ny, fx and fy come together";
    if (shaped == 4) {
        if (f.approximation != kFileIrregular)
            return "nx, ny, fx and fy belong to an irregular filter";
        if (f.nx > f.order || f.ny > f.order || (f.order - f.nx) % 2 != 0 || (f.order - f.ny) % 2 != 0)
            return "nx and ny must be at most the order and of its parity";
        if (f.fx.size() != static_cast<std::size_t>((f.order - f.nx) / 2) ||
            f.fy.size() != static_cast<std::size_t>((f.order - f.ny) / 2))
            return "fx must hold (order - nx)/2 values and fy (order - ny)/2";
    }
    const bool designed = seen.count("gain") != 0;
    for (const char* key : {"normalization", "biquads", "pole", "zero", "section"})
        if (seen.count(key) && !designed)
            return std::string(key) + " belongs to a completed design: the gain line is missing";
    if (designed && (!seen.count("normalization") || !seen.count("biquads")))
        return "a completed design needs its gain, normalization and biquads lines";
    if (f.approximation == kFileImported && (!designed || f.poles.empty()))
        return "an imported design needs its poles";
    for (const FileSection& s : f.sections)
        for (int i = 0; i < 2; ++i)
            if (static_cast<std::size_t>(s.pole[i]) > f.poles.size() ||
                static_cast<std::size_t>(s.zero[i]) > f.zeros.size())
                return "a section names a pole or a zero the design does not have";
    if (!f.sections.empty() && f.sections.size() != (f.poles.size() + 1) / 2)
        return "the sections must be (poles + 1)/2";
    if (const std::string fault = pairing_fault(f); !fault.empty())
        return fault;
    if (f.biquads && f.sections.empty())
        return "biquads yes needs the sections";
    return {};
}

std::string first_line_refusal(const std::string& line)
{
    const std::string magic = std::string(kDesignFileMagic) + " ";
    if (line.rfind(magic, 0) != 0)
        return at(1, "not a Vorin design file (it does not begin with \"" + magic + "\")");
    int version;
    if (!integer_of(line.substr(magic.size()), 1, 1 << 30, version))
        return at(1, "not a Vorin design file (no version after \"" + magic + "\")");
    if (version > kDesignFileVersion)
        return at(1, "version " + std::to_string(version) + " is newer than this Vorin reads (" +
                         std::to_string(kDesignFileVersion) + ")");
    return {};
}

}  // namespace

bool read_design_file(std::string_view text, DesignFile& file, std::string& reason)
{
    if (text.size() > kMostBytes) {
        reason = at(1, "the file is too long for a design file");
        return false;
    }
    DesignFile f;
    std::set<std::string> seen;
    std::size_t start = 0;
    int line_number = 0;
    bool ended = false;
    while (start < text.size()) {
        ++line_number;
        std::size_t stop = text.find('\n', start);
        const bool has_end = stop != std::string_view::npos;
        std::string line(text.substr(start, has_end ? stop - start : std::string_view::npos));
        start = has_end ? stop + 1 : text.size();
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.find('\0') != std::string::npos) {
            reason = at(line_number, "not a text line (it holds a NUL byte)");
            return false;
        }
        if (line_number == 1) {
            reason = first_line_refusal(line);
            if (!reason.empty())
                return false;
            continue;
        }
        if (ended) {
            reason = at(line_number, "text after the end line");
            return false;
        }
        if (line == "end") {
            ended = true;
            reason = inconsistency(f, seen);
            if (!reason.empty()) {
                reason = at(line_number, reason);
                return false;
            }
            continue;
        }
        const std::size_t space = line.find(' ');
        const std::string key = line.substr(0, space);
        const std::string value = space == std::string::npos ? std::string() : line.substr(space + 1);
        const Entry* e = entry_for(key);
        if (!e) {
            reason = at(line_number, "unknown entry \"" + key + "\"");
            return false;
        }
        if (!e->repeats && seen.count(key)) {
            reason = at(line_number, "a second " + key + " line");
            return false;
        }
        seen.insert(key);
        if (!e->read(value, f)) {
            reason = at(line_number, key + " takes " + e->expected);
            return false;
        }
    }
    if (!ended) {
        reason = line_number == 0 ? at(1, "the file is empty")
                                  : at(line_number, "the file ends without its end line: it is cut short");
        return false;
    }
    f.designed = seen.count("gain") != 0;
    file = std::move(f);
    return true;
}

bool load_design_file(const char* path, DesignFile& file, std::string& reason)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = std::string("Cannot read file ") + path + ": " + std::strerror(errno);
        return false;
    }
    std::string text(kMostBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (!read_design_file(text, file, reason)) {
        reason = std::string(path) + " " + reason;
        return false;
    }
    return true;
}

}  // namespace design
