#pragma once
// The one table from the "Frequency response parameters" window's controls to the
// values the plots read and the design file saves: the reals by the control's real
// value, the choices and whole numbers by its value.
#include <cstdint>

#include "design/design_file.h"
#include "plots/parameters.h"
#include "shell/layout.h"

namespace shell {

struct ParameterReal {
    xview::xv_object* Panels::*control;
    double plots::FrequencyParameters::*value;
    double design::DesignFile::*saved;
};

struct ParameterChoice {
    xview::xv_object* Panels::*control;
    int16_t plots::FrequencyParameters::*value;
    int16_t design::DesignFile::*saved;
    bool whole_number;   // a text field's int_value, not a choice's value
};

using ParameterV = plots::FrequencyParameters;

inline const ParameterReal kParameterReals[] = {
    {&Panels::twmin, &ParameterV::twmin, &design::DesignFile::wmin},
    {&Panels::twmax, &ParameterV::twmax, &design::DesignFile::wmax},
    {&Panels::tgmin, &ParameterV::tgmin, &design::DesignFile::gmin},
    {&Panels::tgmax, &ParameterV::tgmax, &design::DesignFile::gmax},
    {&Panels::tdmin, &ParameterV::tdmin, &design::DesignFile::dmin},
    {&Panels::tdmax, &ParameterV::tdmax, &design::DesignFile::dmax},
};

inline const ParameterChoice kParameterChoices[] = {
    {&Panels::slog, &ParameterV::slog, &design::DesignFile::scale, false},
    {&Panels::sHertz, &ParameterV::sHertz, &design::DesignFile::unit, false},
    {&Panels::splot, &ParameterV::splot, &design::DesignFile::plot, false},
    {&Panels::tsegmf, &ParameterV::tsegmf, &design::DesignFile::segments, true},
    {&Panels::scolor, &ParameterV::scolor, &design::DesignFile::colour, false},
    {&Panels::sfunction, &ParameterV::sfunction, &design::DesignFile::function, false},
};

}  // namespace shell
