#pragma once
// The one table from the panel controls to the values the core reads: the choices and
// whole numbers by the control's value, the reals by its real value. The title, a text,
// is read beside it.
#include <cstdint>

#include "approx/panel.h"
#include "shell/layout.h"

namespace shell {

struct ChoiceField {
    xview::xv_object* const* control;
    int16_t approx::PanelValues::*value;
    bool whole_number;   // a text field's int_value, not a choice's value
};

struct RealField {
    xview::xv_object* const* control;
    double approx::PanelValues::*value;
};

using PanelV = approx::PanelValues;

inline const ChoiceField kChoiceFields[] = {
    {&stype, &PanelV::stype, false},       {&spolynomial, &PanelV::spolynomial, false}, {&sinverse, &PanelV::sinverse, false},
    {&srational, &PanelV::srational, false}, {&torder, &PanelV::torder, true},        {&sanadig, &PanelV::sanadig, false},
    {&sHertz, &PanelV::sHertz, false},
};

inline const RealField kRealFields[] = {
    {&tsampling, &PanelV::tsampling}, {&tamax, &PanelV::tamax}, {&tamin, &PanelV::tamin}, {&tlpf1, &PanelV::tlpf1},
    {&tlpf2, &PanelV::tlpf2},         {&thpf1, &PanelV::thpf1}, {&thpf2, &PanelV::thpf2}, {&tbpf1, &PanelV::tbpf1},
    {&tbpf2, &PanelV::tbpf2},         {&tbpf3, &PanelV::tbpf3}, {&tbpf4, &PanelV::tbpf4}, {&tbrf1, &PanelV::tbrf1},
    {&tbrf2, &PanelV::tbrf2},         {&tbrf3, &PanelV::tbrf3}, {&tbrf4, &PanelV::tbrf4},
};

}  // namespace shell
