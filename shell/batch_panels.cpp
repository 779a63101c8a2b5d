#include <cstdio>

#include "design/defaults.h"
#include "shell/batch_steps.h"
#include "shell/callbacks.h"
#include "shell/layout.h"

namespace shell {

using xview::xv_object;

namespace {


// A field shows what it holds; the text is what the user would have typed for it.
void type_real(xv_object* field, double value)
{
    std::snprintf(field->text_value, sizeof field->text_value, "%.17g", value);
    field->real_value = value;
}

void type_int(xv_object* field, int value)
{
    std::snprintf(field->text_value, sizeof field->text_value, "%d", value);
    field->real_value = value;
    field->int_value = static_cast<int16_t>(value);
}

void set_approximation(Approximation a)
{
    spolynomial->value = a == Approximation::butterworth ? 1 : a == Approximation::chebyshev ? 2 : 0;
    sinverse->value = a == Approximation::inverse_chebyshev ? 1 : 0;
    srational->value = a == Approximation::elliptic ? 1 : a == Approximation::irregular ? 2 : 0;
}

void set_edges(const BatchOptions& o)
{
    xv_object* const fields[4][4] = {{tlpf1, tlpf2}, {thpf1, thpf2}, {tbpf1, tbpf2, tbpf3, tbpf4},
                                     {tbrf1, tbrf2, tbrf3, tbrf4}};
    const design::DesignFile base = o.design_file ? *o.design_file : design::DesignFile{};
    const double* const defaults[4] = {base.lowpass, base.highpass, base.bandpass, base.bandreject};
    for (int type = 0; type < 4; ++type) {
        const int count = type < 2 ? 2 : 4;
        const bool given = type == o.type - 1 && !o.edges.empty();
        for (int i = 0; i < count; ++i)
            type_real(fields[type][i], given ? o.edges[i] : defaults[type][i]);
    }
}

bool set_approximation_window(const BatchOptions& o)
{
    stype->value = static_cast<int16_t>(o.type);
    set_approximation(o.approximation);
    type_int(torder, o.order);
    sanadig->value = static_cast<int16_t>(o.time);
    type_real(tsampling, o.fs);
    type_real(tamin, o.amin);
    type_real(tamax, o.amax);
    std::snprintf(ttitle->text_value, sizeof ttitle->text_value, "%s", o.title.c_str());
    return take_title(ttitle);
}

// The settings the command line has no options for come from the design file, if any.
void set_parameters_window(const BatchOptions& o)
{
    const design::DesignFile base = o.design_file ? *o.design_file : design::DesignFile{};
    type_real(tgmin, base.gmin);
    type_real(tgmax, base.gmax);
    type_real(tdmin, base.dmin);
    type_real(tdmax, base.dmax);
    splot->value = base.plot;
    scolor->value = base.colour;
    sfunction->value = base.function;
    sHertz->value = static_cast<int16_t>(o.unit);
    slog->value = static_cast<int16_t>(o.fscale);
    type_real(twmin, o.fmin);
    type_real(twmax, o.fmax);
    type_int(tsegmf, o.segments);
    InvalidateFrequency(twmin);
}

void set_precision_window(const numeric::Precision& p)
{
    type_int(timax, p.timax);
    type_real(ttolr, p.ttolr);
    type_real(ttolrmax, p.ttolrmax);
    type_int(tikmax, p.tikmax);
    type_real(ttolo, p.ttolo);
}

}  // namespace

// The controls take their values without their notify procedures: on a fresh design
// table each would only clear a design that does not exist yet, and nothing is
// redrawn, since no window is shown.
bool set_panels(const BatchOptions& o)
{
    const bool title_taken = set_approximation_window(o);
    set_edges(o);
    set_parameters_window(o);
    set_precision_window(o.precision);
    return title_taken;
}

}  // namespace shell
