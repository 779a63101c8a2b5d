#pragma once
// The one table from the Approximation window's and the limits windows' controls to the
// values the core reads and the design file saves: the choices and whole numbers by the
// control's value, the reals by its real value. The title, a text, is read beside it;
// the unit the core reads is the frequency response parameters window's
// (shell/parameter_fields.h).
#include <cstdint>

#include "approx/panel.h"
#include "design/design.h"
#include "design/design_file.h"
#include "shell/layout.h"

namespace shell {

struct ChoiceField {
    xview::xv_object* Panels::*control;
    int16_t approx::PanelValues::*value;
    // nullptr for the three approximation choices, which the file saves as one value.
    int16_t design::DesignFile::*saved;
    bool whole_number;   // a text field's int_value, not a choice's value
};

struct RealField {
    xview::xv_object* Panels::*control;
    double approx::PanelValues::*value;
    double design::DesignFile::*saved;   // nullptr for a limits window's field
    // The filter type whose limits window holds the field, and its place in that window;
    // 0 for the Approximation window.
    int16_t limits = 0;
    int16_t border = 0;
};

using PanelV = approx::PanelValues;
using FileV = design::DesignFile;

inline const ChoiceField kChoiceFields[] = {
    {&Panels::stype, &PanelV::stype, &FileV::type, false},
    {&Panels::spolynomial, &PanelV::spolynomial, nullptr, false},
    {&Panels::sinverse, &PanelV::sinverse, nullptr, false},
    {&Panels::srational, &PanelV::srational, nullptr, false},
    {&Panels::torder, &PanelV::torder, &FileV::order, true},
    {&Panels::sanadig, &PanelV::sanadig, &FileV::anadig, false},
};

inline const RealField kRealFields[] = {
    {&Panels::tsampling, &PanelV::tsampling, &FileV::sampling},
    {&Panels::tamax, &PanelV::tamax, &FileV::amax},
    {&Panels::tamin, &PanelV::tamin, &FileV::amin},
    {&Panels::tlpf1, &PanelV::tlpf1, nullptr, design::kLowPass, 0},
    {&Panels::tlpf2, &PanelV::tlpf2, nullptr, design::kLowPass, 1},
    {&Panels::thpf1, &PanelV::thpf1, nullptr, design::kHighPass, 0},
    {&Panels::thpf2, &PanelV::thpf2, nullptr, design::kHighPass, 1},
    {&Panels::tbpf1, &PanelV::tbpf1, nullptr, design::kBandPass, 0},
    {&Panels::tbpf2, &PanelV::tbpf2, nullptr, design::kBandPass, 1},
    {&Panels::tbpf3, &PanelV::tbpf3, nullptr, design::kBandPass, 2},
    {&Panels::tbpf4, &PanelV::tbpf4, nullptr, design::kBandPass, 3},
    {&Panels::tbrf1, &PanelV::tbrf1, nullptr, design::kBandReject, 0},
    {&Panels::tbrf2, &PanelV::tbrf2, nullptr, design::kBandReject, 1},
    {&Panels::tbrf3, &PanelV::tbrf3, nullptr, design::kBandReject, 2},
    {&Panels::tbrf4, &PanelV::tbrf4, nullptr, design::kBandReject, 3},
};

// Where the design file keeps a field's value: its own member, or its place among the
// borders of its limits window.
template <class File>
auto& saved_value(File& file, const RealField& field)
{
    if (field.limits == 0)
        return file.*field.saved;
    decltype(&file.lowpass[0]) const borders[] = {file.lowpass, file.highpass, file.bandpass, file.bandreject};
    return borders[field.limits - 1][field.border];
}

}  // namespace shell
