#pragma once
// The one table from the Approximation window's and the limits windows' controls to the
// values the core reads, the design file saves and the design record keeps: the choices and whole numbers by the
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
    int16_t design::Design::*record;
    bool whole_number;   // a text field's int_value, not a choice's value
};

struct RealField {
    xview::xv_object* Panels::*control;
    double approx::PanelValues::*value;
    // Both nullptr for a limits window's field: the file keeps it among its borders
    // (saved_value below), and selecting another design leaves those windows be.
    double design::DesignFile::*saved;
    long double design::Design::*record;
    // The filter type whose limits window holds the field, and its place in that window;
    // 0 for the Approximation window.
    int16_t limits = 0;
    int16_t border = 0;
};

using PanelV = approx::PanelValues;
using FileV = design::DesignFile;
using RecordV = design::Design;

inline const ChoiceField kChoiceFields[] = {
    {&Panels::stype, &PanelV::stype, &FileV::type, &RecordV::type, false},
    {&Panels::spolynomial, &PanelV::spolynomial, nullptr, &RecordV::polynomial, false},
    {&Panels::sinverse, &PanelV::sinverse, nullptr, &RecordV::inverse, false},
    {&Panels::srational, &PanelV::srational, nullptr, &RecordV::rational, false},
    {&Panels::torder, &PanelV::torder, &FileV::order, &RecordV::order, true},
    {&Panels::sanadig, &PanelV::sanadig, &FileV::anadig, &RecordV::anadig, false},
};

inline const RealField kRealFields[] = {
    {&Panels::tsampling, &PanelV::tsampling, &FileV::sampling, &RecordV::sampling},
    {&Panels::tamax, &PanelV::tamax, &FileV::amax, &RecordV::Amax},
    {&Panels::tamin, &PanelV::tamin, &FileV::amin, &RecordV::Amin},
    {&Panels::tlpf1, &PanelV::tlpf1, nullptr, nullptr, design::kLowPass, 0},
    {&Panels::tlpf2, &PanelV::tlpf2, nullptr, nullptr, design::kLowPass, 1},
    {&Panels::thpf1, &PanelV::thpf1, nullptr, nullptr, design::kHighPass, 0},
    {&Panels::thpf2, &PanelV::thpf2, nullptr, nullptr, design::kHighPass, 1},
    {&Panels::tbpf1, &PanelV::tbpf1, nullptr, nullptr, design::kBandPass, 0},
    {&Panels::tbpf2, &PanelV::tbpf2, nullptr, nullptr, design::kBandPass, 1},
    {&Panels::tbpf3, &PanelV::tbpf3, nullptr, nullptr, design::kBandPass, 2},
    {&Panels::tbpf4, &PanelV::tbpf4, nullptr, nullptr, design::kBandPass, 3},
    {&Panels::tbrf1, &PanelV::tbrf1, nullptr, nullptr, design::kBandReject, 0},
    {&Panels::tbrf2, &PanelV::tbrf2, nullptr, nullptr, design::kBandReject, 1},
    {&Panels::tbrf3, &PanelV::tbrf3, nullptr, nullptr, design::kBandReject, 2},
    {&Panels::tbrf4, &PanelV::tbrf4, nullptr, nullptr, design::kBandReject, 3},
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
