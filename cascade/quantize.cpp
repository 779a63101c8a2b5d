#include "cascade/quantize.h"

#include "design/design.h"
#include "messages/messages.h"
#include "messages/refusals.h"

namespace cascade {

using messages::XPRINTF;
using messages::XSHORTFALL;

namespace {

using Row = long double[3];
constexpr Row ExportSection::*kB = &ExportSection::b;
constexpr Row ExportSection::*kA = &ExportSection::a;

// The coefficients a target stores: a[0] = 1 is the structure's, not a value.
struct Stored {
    const char* name;
    Row ExportSection::*row;
    int index;
};
const Stored kStored[] = {{"b0", kB, 0}, {"b1", kB, 1}, {"b2", kB, 2}, {"a1", kA, 1}, {"a2", kA, 2}};

// CMSIS-DSP stores the feedback coefficients negated, and the most negative value of a
// fixed-point format has no positive counterpart: the shared shift must let both fit.
bool all_fit(const ExportedCascade& c, const NumberFormat& format, int shift)
{
    for (const ExportSection& s : c.sections) {
        for (const Stored& k : kStored) {
            const long double v = (s.*k.row)[k.index];
            if (!round_to(v, format, shift).fits || (k.row == kA && !round_to(-v, format, shift).fits))
                return false;
        }
    }
    return true;
}

int smallest_shift(const ExportedCascade& c, const NumberFormat& format)
{
    int shift = 0;
    while (format.shared_shift && shift < format.fraction_bits && !all_fit(c, format, shift))
        ++shift;
    return shift;
}

bool round_value(long double& v, const NumberFormat& format, int shift, int section, const char* what,
                 const char* name)
{
    const Rounded r = round_to(v, format, shift);
    if (!r.fits)
        XSHORTFALL("Section %d %s %s = %.17Lg does not fit %s: saturated to %.17Lg\n", section, what, name, v,
                format.name.c_str(), r.value);
    v = r.value;
    return r.fits;
}

}  // namespace

bool quantize_cascade(ExportedCascade& c, const NumberFormat& format)
{
    if (format.kind == NumberFormat::Kind::exact)
        return true;
    if (format.kind == NumberFormat::Kind::f32)
        c = folded(std::move(c));
    c.post_shift = format.kind == NumberFormat::Kind::fixed ? smallest_shift(c, format) : 0;
    bool fits = true;
    for (std::size_t i = 0; i < c.sections.size(); ++i)
        for (const Stored& k : kStored)
            fits = round_value((c.sections[i].*k.row)[k.index], format, c.post_shift, static_cast<int>(i + 1),
                               "coefficient", k.name) &&
                   fits;
    return fits;
}

bool quantize_multipliers(Multipliers& m, bool first_order, int section, const NumberFormat& format)
{
    if (format.kind == NumberFormat::Kind::exact)
        return true;
    struct Named {
        const char* name;
        long double* value;
    };
    const Named all[] = {{"A", &m.A}, {"C", &m.C}, {"F", &m.F}, {"L", &m.L}, {"B", &m.B}, {"H", &m.H}};
    bool fits = true;
    for (const Named& n : all) {
        if (first_order && (n.value == &m.A || n.value == &m.C))
            continue;
        fits = round_value(*n.value, format, 0, section, "multiplier", n.name) && fits;
    }
    return fits;
}

}  // namespace cascade
