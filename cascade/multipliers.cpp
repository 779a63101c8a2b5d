#include "cascade/multipliers.h"

#include <cmath>

#include "cascade/quantize.h"
#include "design/files.h"
#include "messages/messages.h"

namespace cascade {

using messages::XPRINTF;

namespace {

NumberFormat multiplier_format;

bool finite(const Multipliers& m)
{
    for (long double v : {m.A, m.C, m.F, m.L, m.B, m.H})
        if (!std::isfinite(v))
            return false;
    return true;
}

void add_multipliers(design::TextFile& file, int section, const Multipliers& m)
{
    const char names[] = {'A', 'C', 'F', 'L', 'B', 'H'};
    const long double values[] = {m.A, m.C, m.F, m.L, m.B, m.H};
    for (int k = 0; k < 6; ++k)
        file.add("%c%d %s\n", names[k], section, design::file_number(values[k]).c_str());
}

}  // namespace

Conversion section_multipliers(const design::Section& s, Multipliers& m)
{
    if (s.a2 == 0) {
        if (s.b2 != 0)
            return Conversion::two_zeros_in_first_order;
        m = {1, 0, s.a0 + 1, 0, s.b0 + s.b1, s.b1};
    } else {
        const long double at_one = s.a0 + 1 + s.a1;
        if (!(at_one > 0))
            return Conversion::not_possible;
        const long double A = std::sqrt(at_one);
        m = {A, A, (s.a1 + 2) / A, (s.b2 + s.b1 + s.b0) / (A * A), (s.b1 + 2 * s.b2) / A, s.b2};
    }
    return finite(m) ? Conversion::done : Conversion::not_possible;
}

void ComputeMultipliers(design::Design* d)
{
    design::TextFile file;
    file.add("SR %20.3Lf\nNB %d\n", d->sampling, d->nbiquads);
    XPRINTF("Biquad multipliers:\n");
    for (int i = 1; i <= d->nbiquads; ++i) {
        const design::Section& s = d->biquad[i];
        XPRINTF("Section %d: %s %s\n", i, s.a2 == 0 ? "first" : "second", "order");
        Multipliers m;
        switch (section_multipliers(s, m)) {
        case Conversion::two_zeros_in_first_order:
            XPRINTF("* A first-order section cannot have two zeros.\n");
            continue;
        case Conversion::not_possible:
            XPRINTF("* The design of biquad #%d is not possible.\n", i);
            continue;
        case Conversion::done: break;
        }
        quantize_multipliers(m, s.a2 == 0, i, multiplier_format);
        static constexpr const char* kLines =
            "A%d %20.15Lf\nC%d %20.15Lf\nF%d %20.15Lf\nL%d %20.15Lf\nB%d %20.15Lf\nH%d %20.15Lf\n";
        add_multipliers(file, i, m);
        XPRINTF(kLines, i, m.A, i, m.C, i, m.F, i, m.L, i, m.B, i, m.H);
    }
    design::save_text(d->title, "mul", file, "Biquad multipliers");
}

void set_multiplier_format(NumberFormat format) { multiplier_format = std::move(format); }

}  // namespace cascade
