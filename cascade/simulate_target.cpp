#include "cascade/simulate_target.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "cascade/quantize.h"
#include "messages/messages.h"
#include "messages/refusals.h"

namespace cascade {

using messages::XPRINTF;
using messages::XREFUSE;

namespace {

struct Named {
    const char* name;
    Arithmetic arithmetic;
    const char* function;
};
const Named kTargets[] = {{"cmsis-q15", Arithmetic::df1_q15, "arm_biquad_cascade_df1_q15"},
                          {"cmsis-q15-fast", Arithmetic::df1_fast_q15, "arm_biquad_cascade_df1_fast_q15"},
                          {"cmsis-q31", Arithmetic::df1_q31, "arm_biquad_cascade_df1_q31"},
                          {"cmsis-df1-f32", Arithmetic::df1_f32, "arm_biquad_cascade_df1_f32"},
                          {"cmsis-df2t-f32", Arithmetic::df2t_f32, "arm_biquad_cascade_df2T_f32"}};
constexpr const char* kMultiplierPrefix = "multipliers-";

std::int64_t stored_integer(long double v, int fraction_bits, int shift)
{
    return std::llround(std::ldexp(v, fraction_bits - shift));
}

void direct_form(const ExportedCascade& exact, const Target& target, TargetCascade& out, bool& fits)
{
    const bool fixed = target.arithmetic == Arithmetic::df1_q15 || target.arithmetic == Arithmetic::df1_fast_q15 ||
                       target.arithmetic == Arithmetic::df1_q31;
    NumberFormat format;
    parse_number_format(!fixed ? "f32" : target.arithmetic == Arithmetic::df1_q31 ? "q31" : "q15", format);
    out.stored = exact;
    fits = quantize_cascade(out.stored, format);
    out.post_shift = out.stored.post_shift;
    out.output_gain = out.stored.gain;
    out.fraction_bits = fixed ? format.fraction_bits : 0;
    for (const ExportSection& s : out.stored.sections) {
        if (fixed) {
            auto k = [&](long double v) { return stored_integer(v, out.fraction_bits, out.post_shift); };
            out.fixed.push_back({k(s.b[0]), k(s.b[1]), k(s.b[2]), k(-s.a[1]), k(-s.a[2])});
        } else {
            auto f = [](long double v) { return static_cast<float>(v); };
            out.floats.push_back({f(s.b[0]), f(s.b[1]), f(s.b[2]), f(-s.a[1]), f(-s.a[2])});
        }
    }
}

// The section a set of multipliers realises, in the exported layout: the reference the
// structure's own rounding is measured against.
ExportSection realised(const Multipliers& m, bool first_order)
{
    ExportSection e;
    if (first_order) {
        e.order = 1;
        e.b[0] = m.H;
        e.b[1] = m.B - m.H;
        e.a[1] = m.F - 1;
        return e;
    }
    const long double AF = m.A * m.F, AC = m.A * m.C, AB = m.A * m.B;
    e.b[0] = m.H;
    e.b[1] = AB - 2 * m.H;
    e.b[2] = m.H - AB + AC * m.L;
    e.a[1] = AF - 2;
    e.a[2] = 1 - AF + AC;
    return e;
}

// multipliers-q15 and -q31 keep the word and give the multipliers the integer bits
// they need; the target then names the format it took.
bool multiplier_structure(const ExportedCascade& exact, const Target& target, TargetCascade& out, bool& fits)
{
    std::vector<Multipliers> all;
    std::vector<bool> first_order;
    for (std::size_t i = 0; i < exact.sections.size(); ++i) {
        const design::Section s = own_layout(exact.sections[i]);
        Multipliers m;
        if (section_multipliers(s, m) != Conversion::done) {
            XREFUSE("Section %zu has no multipliers: the multiplier structure cannot be simulated\n", i + 1);
            return false;
        }
        all.push_back(m);
        first_order.push_back(s.a2 == 0);
    }
    const NumberFormat format = multiplier_word(target.multipliers, all, first_order);
    out.target.multipliers = format;
    out.integer_bits = format.integer_bits;
    out.fraction_bits = format.fraction_bits;
    out.output_gain = exact.gain;
    out.stored = exact;
    out.stored.sections.clear();
    fits = true;
    for (std::size_t i = 0; i < all.size(); ++i) {
        Multipliers& m = all[i];
        fits = quantize_multipliers(m, first_order[i], static_cast<int>(i + 1), format) && fits;
        auto k = [&](long double v) { return stored_integer(v, format.fraction_bits, 0); };
        out.multipliers.push_back({k(m.A), k(m.C), k(m.F), k(m.L), k(m.B), k(m.H), first_order[i]});
        out.stored.sections.push_back(realised(m, first_order[i]));
    }
    return true;
}

}  // namespace

bool parse_target(const char* text, Target& target)
{
    for (const Named& n : kTargets) {
        if (std::strcmp(text, n.name) == 0) {
            target = {n.arithmetic, {}, text};
            return true;
        }
    }
    const std::size_t prefix = std::strlen(kMultiplierPrefix);
    NumberFormat format;
    if (std::strncmp(text, kMultiplierPrefix, prefix) != 0 || !parse_number_format(text + prefix, format) ||
        format.kind != NumberFormat::Kind::fixed)
        return false;
    target = {Arithmetic::multipliers, format, text};
    return true;
}

std::string target_description(const Target& target, int post_shift)
{
    if (target.arithmetic == Arithmetic::multipliers)
        return "the multiplier structure, every signal and multiplier in " + target.multipliers.name +
               ", each sum truncated and saturated";
    for (const Named& n : kTargets) {
        if (n.arithmetic != target.arithmetic)
            continue;
        std::string text = n.function;
        if (target.arithmetic != Arithmetic::df1_f32 && target.arithmetic != Arithmetic::df2t_f32)
            text += ", postShift " + std::to_string(post_shift);
        return text;
    }
    return "";
}

bool make_target_cascade(const ExportedCascade& exact, const Target& target, TargetCascade& out, bool& saturated)
{
    out = TargetCascade{};
    out.target = target;
    bool fits = true;
    if (target.arithmetic == Arithmetic::multipliers) {
        if (!multiplier_structure(exact, target, out, fits))
            return false;
    } else {
        direct_form(exact, target, out, fits);
    }
    saturated = !fits;
    return true;
}

}  // namespace cascade
