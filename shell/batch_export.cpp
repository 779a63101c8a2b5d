#include "shell/batch_export.h"

#include <cmath>
#include <complex>
#include <cstdio>

#include "cascade/export_files.h"
#include "cascade/multipliers.h"
#include "cascade/quantize.h"
#include "cascade/scaling.h"
#include "cascade/simulate_report.h"
#include "design/table.h"
#include "messages/messages.h"
#include "messages/refusals.h"
#include "platform/graphics.h"
#include "plots/evaluate.h"
#include "plots/scales.h"
#include "plots/views.h"
#include "plots/windows.h"
#include "shell/batch_fixed_point.h"

namespace shell {

using cascade::ExportedCascade;
using cascade::ExportSection;
using cascade::NumberFormat;
using Complex = std::complex<long double>;

namespace {

bool quantizing(const BatchOptions& o) { return o.quantize.kind != NumberFormat::Kind::exact; }

std::string rounding_text(const BatchOptions& o, const ExportedCascade& rounded)
{
    if (!quantizing(o))
        return "exact, 17 significant digits";
    std::string text = "rounded to " + o.quantize.name;
    if (o.quantize.shared_shift)
        text += ", every one divided by 2^" + std::to_string(rounded.post_shift) + " to fit";
    return text;
}

bool ends_with(const std::string& s, const std::string& tail)
{
    // The size test must come first: with a shorter string the subtraction would wrap round and
    // compare would throw.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// q stands for 1/z, and both polynomials are evaluated by Horner's rule. The third coefficients
// are used whatever the order, so a first-order section needs zeros there.
Complex direct_form(const ExportSection& s, Complex q)
{
    return (s.b[0] + q * (s.b[1] + q * s.b[2])) / (s.a[0] + q * (s.a[1] + q * s.a[2]));
}

// The structure's variable is x = z - 1.
Complex multiplier_structure(const cascade::Multipliers& m, bool first_order, Complex z)
{
    // At z = 1, x is 0 and the gain reduces to B / F for a first-order section and to L for a
    // second-order one.
    const Complex x = z - 1.0L;
    if (first_order)
        return (m.H * x + m.B) / (x + m.F);
    return (m.H * x * x + m.A * m.B * x + m.A * m.C * m.L) / (x * x + m.A * m.F * x + m.A * m.C);
}

// A magnitude of 0.1 gives -20 dB; an exact zero gives minus infinity, which flimy later clamps to
// a plot edge.
long double decibels(Complex h) { return 20 * std::log10(std::abs(h)); }

// From the exported sections, so that each is scaled as the direct form is; a
// floating-point target takes the gain into the first section as there.
void round_multipliers(const BatchOptions& o, CascadeExport& e)
{
    const ExportedCascade source = o.quantize.kind == NumberFormat::Kind::f32 ? cascade::folded(e.exact) : e.exact;
    e.multiplier_gain = source.gain;
    for (std::size_t i = 0; i < source.sections.size(); ++i) {
        const design::Section s = cascade::own_layout(source.sections[i]);
        cascade::Multipliers m;
        if (cascade::section_multipliers(s, m) != cascade::Conversion::done) {
            messages::XREFUSE("Section %zu has no multipliers: the multiplier structure is not evaluated\n", i + 1);
            e.multipliers.clear();
            e.first_order.clear();
            return;
        }
        e.multipliers.push_back(m);
        e.first_order.push_back(s.a2 == 0);
    }
    e.multiplier_format = cascade::multiplier_word(o.quantize, e.multipliers, e.first_order);
    ShortfallCount count(e.shortfalls);
    for (std::size_t i = 0; i < e.multipliers.size(); ++i)
        cascade::quantize_multipliers(e.multipliers[i], e.first_order[i], static_cast<int>(i + 1),
                                      e.multiplier_format);
}

// The target runs the coefficients the header stores: the exported ones as --quantize
// left them.
void make_target(const BatchOptions& o, CascadeExport& e)
{
    if (!o.simulating && o.test_vectors.empty())
        return;
    int saturated = 0;
    {
        ShortfallCount count(saturated);
        bool clipped = false;
        e.target_made = cascade::make_target_cascade(e.rounded, vector_target(o), e.target, clipped);
    }
    if (e.target_made)
        e.shortfalls += saturated;
}

}  // namespace

bool set_c_format(const char* value, BatchOptions& o) { return cascade::parse_c_format(value, o.c_format); }

bool set_quantize(const char* value, BatchOptions& o) { return cascade::parse_number_format(value, o.quantize); }

CascadeExport make_export(const BatchOptions& o)
{
    CascadeExport e;
    if (o.sos.empty() && o.matlab.empty() && o.c_header.empty() && !quantizing(o) && !o.simulating &&
        o.test_vectors.empty())
        return e;
    if (!cascade::export_cascade(design::current(), e.exact))
        return e;
    // The norms are those of a sampled impulse response: a continuous cascade keeps its
    // 0 dB peaks.
    if (e.exact.digital)
        cascade::report_scaling(o.scaling, cascade::apply_scaling(e.exact, o.scaling));
    e.rounded = e.exact;
    {
        ShortfallCount count(e.shortfalls);
        cascade::quantize_cascade(e.rounded, o.quantize);
    }
    if (quantizing(o))
        round_multipliers(o, e);
    make_target(o, e);
    e.made = true;
    return e;
}

bool write_exports(const BatchOptions& o, const CascadeExport& e)
{
    if (o.sos.empty() && o.matlab.empty() && o.c_header.empty())
        return true;
    if (!e.made)
        return false;
    const design::Design& d = design::current();
    const std::string rounding = rounding_text(o, e.rounded);
    bool ok = true;
    if (!o.sos.empty()) {
        const design::TextFile f = ends_with(o.sos, ".npy") ? cascade::sos_npy(e.rounded)
                                                              : cascade::sos_csv(d, e.rounded, rounding);
        ok = design::save_text_at(o.sos.c_str(), f, "Cascade for scipy") && ok;
    }
    if (!o.matlab.empty())
        ok = design::save_text_at(o.matlab.c_str(), cascade::matlab_script(d, e.rounded, rounding),
                                  "Cascade for MATLAB/Octave") &&
             ok;
    design::TextFile header;
    if (!o.c_header.empty())
        ok = cascade::c_header(d, e.rounded, o.c_format, header, header_name(o)) &&
             design::save_text_at(o.c_header.c_str(), header, "Cascade for CMSIS-DSP") && ok;
    return ok;
}

namespace {

long double response_angle(const ResponsePoint& p)
{
    const design::Design& d = design::current();
    return plots::design_frequency(d, p.frequency, plots::frequency_parameters()) / d.sampling;
}

// Light red (12) for the direct form, light green (10) for the multipliers, yellow (14)
// for the simulation: apart from the designs' own colours.
void add_rounded(const BatchOptions& o, const CascadeExport& e, const std::vector<ResponsePoint>& points,
                 ResponseColumns& columns)
{
    const std::size_t first = columns.values.size();
    columns.names.push_back("direct form " + o.quantize.name + " gain (dB)");
    columns.colours.push_back(12);
    columns.values.emplace_back();
    const bool structure = !e.multipliers.empty();
    if (structure) {
        columns.names.push_back("multipliers " + e.multiplier_format.name + " gain (dB)");
        columns.colours.push_back(10);
        columns.values.emplace_back();
    }
    for (const ResponsePoint& p : points) {
        const long double theta = response_angle(p);
        const Complex z = std::polar(1.0L, theta), q = std::conj(z);
        Complex direct = e.rounded.gain, through = e.multiplier_gain;
        for (const ExportSection& s : e.rounded.sections)
            direct *= direct_form(s, q);
        for (std::size_t k = 0; k < e.multipliers.size(); ++k)
            through *= multiplier_structure(e.multipliers[k], e.first_order[k], z);
        columns.values[first].push_back(decibels(direct));
        if (structure)
            columns.values[first + 1].push_back(decibels(through));
    }
}

void add_simulated(const BatchOptions& o, const CascadeExport& e, const std::vector<ResponsePoint>& points,
                   ResponseColumns& columns)
{
    std::vector<long double> angles;
    for (const ResponsePoint& p : points)
        angles.push_back(response_angle(p));
    columns.names.push_back("simulated " + o.simulate.name + " gain (dB)");
    columns.colours.push_back(14);
    columns.values.emplace_back();
    for (long double g : cascade::simulated_gains(e.target, angles))
        columns.values.back().push_back(20 * std::log10(g));
}

}  // namespace

ResponseColumns quantised_columns(const BatchOptions& o, const CascadeExport& e,
                                  const std::vector<ResponsePoint>& points)
{
    ResponseColumns columns;
    if (!e.made)
        return columns;
    if (quantizing(o))
        add_rounded(o, e, points, columns);
    if (o.simulating && e.target_made)
        add_simulated(o, e, points, columns);
    return columns;
}

void draw_quantised_curves(const BatchOptions& o, const CascadeExport& e)
{
    const plots::FrequencyView& v = plots::views().frequency;
    if (!(quantizing(o) || o.simulating) || !e.made || v.ultpt < 0 || !plots::raise_main_frame())
        return;
    std::vector<ResponsePoint> points;
    for (int i = 0; i <= v.ultpt; ++i)
        points.push_back({v.Frq[i], 0, 0, 0});
    const ResponseColumns columns = quantised_columns(o, e, points);
    for (std::size_t c = 0; c < columns.values.size(); ++c) {
        platform::setcolor(columns.colours[c]);
        for (int i = 1; i <= v.ultpt; ++i) {
            const auto column = [&v](int k) { return static_cast<int>(std::floor(k * v.ah + v.bh + 0.5L)); };
            platform::line(column(i - 1), plots::flimy(columns.values[c][i - 1], v.ag, v.bg), column(i),
                           plots::flimy(columns.values[c][i], v.ag, v.bg));
        }
    }
}

}  // namespace shell
