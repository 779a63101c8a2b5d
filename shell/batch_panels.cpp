#include <cstdio>

#include "design/defaults.h"
#include "design/design.h"
#include "shell/batch_steps.h"
#include "shell/callbacks.h"
#include "shell/layout.h"
#include "shell/panel_fields.h"
#include "shell/parameter_fields.h"
#include "shell/precision_fields.h"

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

void type_choice(xv_object* field, int16_t value, bool whole_number)
{
    if (whole_number)
        type_int(field, value);
    else
        field->value = value;
}

void choose_approximation(approx::PanelValues& v, Approximation a)
{
    v.spolynomial = a == Approximation::butterworth ? design::kButterworth
                    : a == Approximation::chebyshev ? design::kChebyshev
                                                    : design::kNoPolynomial;
    v.sinverse = a == Approximation::inverse_chebyshev ? design::kInverseChebyshev : design::kNoInverse;
    v.srational = a == Approximation::elliptic    ? design::kElliptic
                  : a == Approximation::irregular ? design::kIrregular
                                                  : design::kNoRational;
}

// The options' panel; the limits windows of the other filter types keep the design
// file's borders, if there is one, or else their start-up values.
approx::PanelValues panel_values(const BatchOptions& o)
{
    approx::PanelValues v;
    v.stype = static_cast<int16_t>(o.type);
    choose_approximation(v, o.approximation);
    v.torder = static_cast<int16_t>(o.order);
    v.sanadig = static_cast<int16_t>(o.time);
    v.tsampling = o.fs;
    v.tamin = o.amin;
    v.tamax = o.amax;
    const design::DesignFile base = o.design_file ? *o.design_file : design::DesignFile{};
    for (const RealField& f : kRealFields) {
        if (f.limits == 0)
            continue;
        const bool given = f.limits == o.type && !o.edges.empty();
        v.*f.value = given ? o.edges[f.border] : saved_value(base, f);
    }
    return v;
}

void type_panel(Panels& p, const approx::PanelValues& v)
{
    for (const ChoiceField& f : kChoiceFields)
        type_choice(p.*f.control, v.*f.value, f.whole_number);
    for (const RealField& f : kRealFields)
        type_real(p.*f.control, v.*f.value);
}

bool set_title(Panels& p, const BatchOptions& o)
{
    std::snprintf(p.ttitle->text_value, sizeof p.ttitle->text_value, "%s", o.title.c_str());
    return take_title(p.ttitle);
}

// The settings the command line has no options for come from the design file, if any.
void set_parameters_window(Panels& p, const BatchOptions& o)
{
    const design::DesignFile base = o.design_file ? *o.design_file : design::DesignFile{};
    plots::FrequencyParameters v;
    for (const ParameterReal& f : kParameterReals)
        v.*f.value = base.*f.saved;
    for (const ParameterChoice& f : kParameterChoices)
        v.*f.value = base.*f.saved;
    v.twmin = o.fmin;
    v.twmax = o.fmax;
    v.slog = static_cast<int16_t>(o.fscale);
    v.sHertz = static_cast<int16_t>(o.unit);
    v.tsegmf = static_cast<int16_t>(o.segments);
    for (const ParameterReal& f : kParameterReals)
        type_real(p.*f.control, v.*f.value);
    for (const ParameterChoice& f : kParameterChoices)
        type_choice(p.*f.control, v.*f.value, f.whole_number);
    InvalidateFrequency(p.twmin);
}

void set_precision_window(Panels& p, const numeric::Precision& precision)
{
    for (const PrecisionWhole& f : kPrecisionWholes)
        type_int(p.*f.control, precision.*f.value);
    for (const PrecisionReal& f : kPrecisionReals)
        type_real(p.*f.control, precision.*f.value);
}

}  // namespace

// The controls take their values without their notify procedures: on a fresh design
// table each would only clear a design that does not exist yet, and nothing is
// redrawn, since no window is shown.
bool set_panels(const BatchOptions& o)
{
    Panels& p = panels();
    type_panel(p, panel_values(o));
    const bool title_taken = set_title(p, o);
    set_parameters_window(p, o);
    set_precision_window(p, o.precision);
    return title_taken;
}

}  // namespace shell
