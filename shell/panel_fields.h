#pragma once
// The one table from the panel controls to the values the core reads: the choices and
// whole numbers by the control's value, the reals by its real value. The title, a text,
// is read beside it.
#include <cstdint>

#include "approx/panel.h"
#include "design/design.h"
#include "shell/layout.h"

namespace shell {

struct ChoiceField {
    xview::xv_object* Panels::*control;
    int16_t approx::PanelValues::*value;
    bool whole_number;   // a text field's int_value, not a choice's value
};

struct RealField {
    xview::xv_object* Panels::*control;
    double approx::PanelValues::*value;
    // The filter type whose limits window holds the field, in that window's order; 0 for
    // the Approximation window.
    int16_t limits;
};

using PanelV = approx::PanelValues;

inline const ChoiceField kChoiceFields[] = {
    {&Panels::stype, &PanelV::stype, false},         {&Panels::spolynomial, &PanelV::spolynomial, false},
    {&Panels::sinverse, &PanelV::sinverse, false},   {&Panels::srational, &PanelV::srational, false},
    {&Panels::torder, &PanelV::torder, true},        {&Panels::sanadig, &PanelV::sanadig, false},
    {&Panels::sHertz, &PanelV::sHertz, false},
};

inline const RealField kRealFields[] = {
    {&Panels::tsampling, &PanelV::tsampling, 0},
    {&Panels::tamax, &PanelV::tamax, 0},
    {&Panels::tamin, &PanelV::tamin, 0},
    {&Panels::tlpf1, &PanelV::tlpf1, design::kLowPass},
    {&Panels::tlpf2, &PanelV::tlpf2, design::kLowPass},
    {&Panels::thpf1, &PanelV::thpf1, design::kHighPass},
    {&Panels::thpf2, &PanelV::thpf2, design::kHighPass},
    {&Panels::tbpf1, &PanelV::tbpf1, design::kBandPass},
    {&Panels::tbpf2, &PanelV::tbpf2, design::kBandPass},
    {&Panels::tbpf3, &PanelV::tbpf3, design::kBandPass},
    {&Panels::tbpf4, &PanelV::tbpf4, design::kBandPass},
    {&Panels::tbrf1, &PanelV::tbrf1, design::kBandReject},
    {&Panels::tbrf2, &PanelV::tbrf2, design::kBandReject},
    {&Panels::tbrf3, &PanelV::tbrf3, design::kBandReject},
    {&Panels::tbrf4, &PanelV::tbrf4, design::kBandReject},
};

}  // namespace shell
