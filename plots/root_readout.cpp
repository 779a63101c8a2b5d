/*
 * Builds the readout as a list of text lines: four that describe the root itself, then two for a
 * continuous design or four for a sampled one. The caller sizes its box from the number of lines,
 * so both z-plane outcomes add the same number.
 */
#include "plots/root_readout.h"

#include <cmath>
#include <cstdio>

#include "approx/z_root_reading.h"

namespace plots {

namespace {

// Q is -w / (2 re): a root this close to the imaginary axis has no finite one.
constexpr long double kInfiniteQ = 1e-12L;

template <class... Args>
std::string format(const char* pattern, Args... args)
{
    // Longer results are cut to 63 characters by snprintf rather than overrunning the buffer.
    char text[64];
    std::snprintf(text, sizeof text, pattern, args...);
    return text;
}

void add_s_plane(std::vector<std::string>& lines, long double re, long double im)
{
    const long double w = std::sqrt(re * re + im * im);
    lines.push_back(format("w: %10Lg", w));
    // A root at -0.5 + 0.866j has w = 1 and Q = -0.5 * 1 / -0.5 = 1; one in the right half plane
    // shows a negative Q.
    lines.push_back(std::fabs(re) <= kInfiniteQ ? std::string("Q: infinite") : format("Q: %10Lg", -0.5L * w / re));
}

void add_z_plane(std::vector<std::string>& lines, const design::Design& d, long double re, long double im)
{
    const approx::ZRootReading r = approx::read_z_root({re, im}, d.anadig, d.sampling);
    lines.push_back(format("|z|:%9Lg", r.modulus));
    lines.push_back(format("arg:%9Lg", r.angle));
    if (r.at_infinity) {
        lines.push_back("s w: infinite");
        lines.push_back("s Q: none");
        return;
    }
    lines.push_back(format("s w:%9Lg", r.w));
    lines.push_back(r.q_infinite ? std::string("s Q: infinite") : format("s Q:%9Lg", r.q));
}

}  // namespace

std::vector<std::string> root_readout(const design::Design& d, int16_t pole, int16_t index, long double re,
                                      long double im)
{
    std::vector<std::string> lines{d.title, format("%s(%d):", pole == 1 ? "Pole" : "Zero", index),
                                   format("Re:%10Lg", re), format("Im:%10Lg", im)};
    if (d.anadig > design::kContinuous)
        add_z_plane(lines, d, re, im);
    else
        add_s_plane(lines, re, im);
    return lines;
}

}  // namespace plots
