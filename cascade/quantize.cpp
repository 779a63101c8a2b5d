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
    // The shift stays 0 for a format without a shared one. The search stops at fraction_bits even
    // when something still does not fit, and round_value then deals with what is left.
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
    // The call stands to the left of && so that it runs after an earlier failure too; the other
    // way round, the first saturated coefficient would leave the rest unrounded.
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
        // Compares addresses, not values, so A and C are skipped whatever they hold.
        if (first_order && (n.value == &m.A || n.value == &m.C))
            continue;
        fits = round_value(*n.value, format, 0, section, "multiplier", n.name) && fits;
    }
    return fits;
}

NumberFormat multiplier_word(const NumberFormat& format, const std::vector<Multipliers>& multipliers,
                             const std::vector<bool>& first_order)
{
    if (!format.shared_shift)
        return format;
    const int word = format.fraction_bits;
    NumberFormat q = format;
    q.shared_shift = false;
    // The last try keeps one fraction bit; what still does not fit is saturated then.
    for (q.integer_bits = 0; q.integer_bits < word - 1; ++q.integer_bits) {
        q.fraction_bits = word - q.integer_bits;
        bool all = true;
        for (std::size_t i = 0; i < multipliers.size(); ++i) {
            const Multipliers& m = multipliers[i];
            const long double values[] = {m.F, m.L, m.B, m.H, m.A, m.C};
            // A first-order section's A and C are the structure's, not values.
            for (int k = 0; k < (first_order[i] ? 4 : 6); ++k)
                all = all && round_to(values[k], q).fits;
        }
        if (all)
            break;
    }
    q.fraction_bits = word - q.integer_bits;
    q.name = "q" + std::to_string(q.integer_bits) + "." + std::to_string(q.fraction_bits);
    return q;
}

}  // namespace cascade
