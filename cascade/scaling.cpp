#include "cascade/scaling.h"

#include <cmath>
#include <cstring>

#include "messages/messages.h"

namespace cascade {

using messages::XPRINTF;

namespace {

// A resonance at r = 0.9999 decays to 1e-16 of its start in about 370 000 samples; the
// limit leaves room for narrower ones.
constexpr long kMostSamples = 1L << 23;
constexpr long kBlock = 4096;
constexpr double kDecayed = 1e-17;

// Direct form I in double: the norms need ten digits, not the design's twenty.
struct Section {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double step(double x)
    {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

}  // namespace

bool parse_scaling(const char* text, Scaling& scaling)
{
    for (Scaling s : {Scaling::linf, Scaling::l2, Scaling::l1}) {
        if (std::strcmp(text, scaling_name(s)) == 0) {
            scaling = s;
            return true;
        }
    }
    return false;
}

const char* scaling_name(Scaling scaling)
{
    switch (scaling) {
    case Scaling::linf: return "linf";
    case Scaling::l2: return "l2";
    case Scaling::l1: return "l1";
    }
    return "";
}

std::vector<SectionNorms> section_norms(const ExportedCascade& c)
{
    std::vector<Section> sections;
    for (const ExportSection& s : c.sections)
        sections.push_back({static_cast<double>(s.b[0]), static_cast<double>(s.b[1]), static_cast<double>(s.b[2]),
                            static_cast<double>(s.a[1]), static_cast<double>(s.a[2])});
    const std::size_t n = sections.size();
    std::vector<double> l1(n, 0), l2(n, 0), block(n, 0);
    for (long i = 0; i < kMostSamples; ++i) {
        double v = i == 0 ? 1 : 0;
        for (std::size_t k = 0; k < n; ++k) {
            v = sections[k].step(v);
            l1[k] += std::fabs(v);
            l2[k] += v * v;
            block[k] += std::fabs(v);
        }
        if ((i + 1) % kBlock != 0)
            continue;
        bool decayed = true;
        for (std::size_t k = 0; k < n; ++k) {
            decayed = decayed && block[k] <= kDecayed * l1[k];
            block[k] = 0;
        }
        if (decayed)
            break;
    }
    std::vector<SectionNorms> norms(n);
    for (std::size_t k = 0; k < n; ++k)
        norms[k] = {1, l1[k], std::sqrt(static_cast<long double>(l2[k]))};
    return norms;
}

std::vector<SectionNorms> apply_scaling(ExportedCascade& c, Scaling scaling)
{
    std::vector<SectionNorms> norms = section_norms(c);
    long double before = 1;
    for (std::size_t k = 0; k < norms.size(); ++k) {
        SectionNorms& m = norms[k];
        const long double norm = scaling == Scaling::l1 ? m.l1 : scaling == Scaling::l2 ? m.l2 : 1;
        for (long double& b : c.sections[k].b)
            b *= before / norm;
        before = norm;
        m = {m.peak / norm, m.l1 / norm, m.l2 / norm};
    }
    c.gain *= before;
    return norms;
}

void report_scaling(Scaling scaling, const std::vector<SectionNorms>& norms)
{
    XPRINTF("Cascade scaled to %s (the output gain apart):\n", scaling_name(scaling));
    // A level that rounds to zero is written without the sign a tiny negative one would keep.
    auto decibels = [](long double v) {
        const long double db = 20 * std::log10(v);
        return std::fabs(db) < 0.005L ? 0.0L : db;
    };
    for (std::size_t k = 0; k < norms.size(); ++k)
        XPRINTF("Section %zu: peak gain %.2Lf dB, L1 %.6Lg, L2 %.6Lg, no overflow for inputs up to %.2Lf dBFS\n",
                k + 1, decibels(norms[k].peak), norms[k].l1, norms[k].l2, decibels(1 / norms[k].l1));
}

}  // namespace cascade
