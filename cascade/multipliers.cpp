#include "cascade/multipliers.h"

#include <cmath>
#include <vector>

#include "approx/panel.h"
#include "cascade/export.h"
#include "cascade/quantize.h"
#include "cascade/simulate_report.h"
#include "cascade/simulate_target.h"
#include "design/files.h"
#include "messages/messages.h"
#include "messages/refusals.h"
#include "plots/views.h"

namespace cascade {

using messages::XPRINTF;
using messages::XREFUSE;

namespace {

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

Conversion section_multipliers(design::Section s, Multipliers& m)
{
    // Two zeros over one pole: the structure's second pole sits at the origin.
    if (s.a2 == 0 && s.b2 != 0) {
        s.a2 = s.a1;
        s.a1 = s.a0;
        s.a0 = 0;
    }
    if (s.a2 == 0) {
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

namespace {

// q15 and q31 keep their word and give the multipliers the integer bits they need.
NumberFormat listing_format(const design::Design& d, const NumberFormat& requested)
{
    std::vector<Multipliers> all;
    std::vector<bool> first_order;
    for (int i = 1; i <= d.nbiquads; ++i) {
        Multipliers m;
        if (section_multipliers(d.biquad[i], m) == Conversion::done) {
            all.push_back(m);
            first_order.push_back(d.biquad[i].a2 == 0 && d.biquad[i].b2 == 0);
        }
    }
    return multiplier_word(requested, all, first_order);
}

// The listed sections run in the multiplier structure with every signal in the
// multipliers' own format.
void report_structure(const design::Design& d, const NumberFormat& format)
{
    const Target target{Arithmetic::multipliers, format, "multipliers-" + format.name};
    const ExportedCascade listed = listed_cascade(d);
    TargetCascade t;
    bool saturated = false;
    // Each saturation was reported with the listing.
    const messages::MessageSink before = messages::message_sink();
    messages::set_message_sink(nullptr);
    const bool made = make_target_cascade(listed, target, t, saturated);
    messages::set_message_sink(before);
    if (made)
        report_simulation(d, approx::panel(), listed, t);
}

}  // namespace

design::TextFile list_multipliers(const design::Design& d, const NumberFormat& requested)
{
    design::TextFile file;
    file.add("SR %20.3Lf\nNB %d\n", d.sampling, d.nbiquads);
    XPRINTF("Biquad multipliers:\n");
    const NumberFormat format = listing_format(d, requested);
    if (format.name != requested.name)
        XPRINTF("Rounded to %s: the %s word with the integer bits the multipliers need\n", format.name.c_str(),
                requested.name.c_str());
    for (int i = 1; i <= d.nbiquads; ++i) {
        const design::Section& s = d.biquad[i];
        const bool first_order = s.a2 == 0 && s.b2 == 0;
        XPRINTF("Section %d: %s %s\n", i, first_order ? "first" : "second", "order");
        Multipliers m;
        switch (section_multipliers(s, m)) {
        case Conversion::not_possible:
            XREFUSE("The design of biquad #%d is not possible.\n", i);
            continue;
        case Conversion::done: break;
        }
        quantize_multipliers(m, first_order, i, format);
        static constexpr const char* kLines =
            "A%d %20.15Lf\nC%d %20.15Lf\nF%d %20.15Lf\nL%d %20.15Lf\nB%d %20.15Lf\nH%d %20.15Lf\n";
        add_multipliers(file, i, m);
        XPRINTF(kLines, i, m.A, i, m.C, i, m.F, i, m.L, i, m.B, i, m.H);
    }
    return file;
}

void ComputeMultipliers(design::Design* d)
{
    const NumberFormat& multiplier_format = plots::views().biquads.multiplier_format;
    const design::TextFile file = list_multipliers(*d, multiplier_format);
    design::save_text(d->title, "mul", file, "Biquad multipliers");
    const NumberFormat format = listing_format(*d, multiplier_format);
    if (format.kind == NumberFormat::Kind::fixed)
        report_structure(*d, format);
}

void set_multiplier_format(NumberFormat format) { plots::views().biquads.multiplier_format = std::move(format); }

}  // namespace cascade
