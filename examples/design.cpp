// An elliptic low-pass filter through the library: the design, its cascade in scipy's
// layout and its gain at a few frequencies.
#include <cmath>
#include <cstdio>

#include "vorin/vorin.h"

int main()
{
    vorin::Specification s;
    s.family = vorin::Family::elliptic;
    s.domain = vorin::Domain::bilinear;
    s.unit = vorin::Unit::hertz;
    s.order = 7;
    s.amax = 0.5;
    s.amin = 60;
    s.fs = 1000;
    s.passband = {100};
    s.stopband = {130};
    const vorin::Result r = vorin::design(s);
    if (!r.completed()) {
        for (const std::string& reason : r.reasons)
            std::fprintf(stderr, "* %s\n", reason.c_str());
        return 1;
    }
    for (const auto& row : vorin::cascade(r).sos)
        std::printf("%12.9Lf %12.9Lf %12.9Lf %3.0Lf %12.9Lf %12.9Lf\n", row[0], row[1], row[2], row[3], row[4], row[5]);
    const std::vector<double> f = {0, 50, 100, 130, 250};
    const auto h = vorin::response(r, f);
    for (std::size_t i = 0; i < f.size(); ++i)
        std::printf("%6.1f Hz %9.3Lf dB\n", f[i], 20 * std::log10(std::abs(h[i])));
    return r.mask.met ? 0 : 3;
}
