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
    panels().spolynomial->value = a == Approximation::butterworth ? 1 : a == Approximation::chebyshev ? 2 : 0;
    panels().sinverse->value = a == Approximation::inverse_chebyshev ? 1 : 0;
    panels().srational->value = a == Approximation::elliptic ? 1 : a == Approximation::irregular ? 2 : 0;
}

void set_edges(const BatchOptions& o)
{
    xv_object* const fields[4][4] = {{panels().tlpf1, panels().tlpf2}, {panels().thpf1, panels().thpf2}, {panels().tbpf1, panels().tbpf2, panels().tbpf3, panels().tbpf4},
                                     {panels().tbrf1, panels().tbrf2, panels().tbrf3, panels().tbrf4}};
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
    panels().stype->value = static_cast<int16_t>(o.type);
    set_approximation(o.approximation);
    type_int(panels().torder, o.order);
    panels().sanadig->value = static_cast<int16_t>(o.time);
    type_real(panels().tsampling, o.fs);
    type_real(panels().tamin, o.amin);
    type_real(panels().tamax, o.amax);
    std::snprintf(panels().ttitle->text_value, sizeof panels().ttitle->text_value, "%s", o.title.c_str());
    return take_title(panels().ttitle);
}

// The settings the command line has no options for come from the design file, if any.
void set_parameters_window(const BatchOptions& o)
{
    const design::DesignFile base = o.design_file ? *o.design_file : design::DesignFile{};
    type_real(panels().tgmin, base.gmin);
    type_real(panels().tgmax, base.gmax);
    type_real(panels().tdmin, base.dmin);
    type_real(panels().tdmax, base.dmax);
    panels().splot->value = base.plot;
    panels().scolor->value = base.colour;
    panels().sfunction->value = base.function;
    panels().sHertz->value = static_cast<int16_t>(o.unit);
    panels().slog->value = static_cast<int16_t>(o.fscale);
    type_real(panels().twmin, o.fmin);
    type_real(panels().twmax, o.fmax);
    type_int(panels().tsegmf, o.segments);
    InvalidateFrequency(panels().twmin);
}

void set_precision_window(const numeric::Precision& p)
{
    type_int(panels().timax, p.timax);
    type_real(panels().ttolr, p.ttolr);
    type_real(panels().ttolrmax, p.ttolrmax);
    type_int(panels().tikmax, p.tikmax);
    type_real(panels().ttolo, p.ttolo);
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
