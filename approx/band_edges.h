#pragma once
// Which border of the limits windows is a passband edge and which a stopband edge: the
// one place that knows it. Each list is in field order, ascending.
#include <cstdint>
#include <vector>

#include "approx/panel.h"

namespace approx {

using BorderField = double PanelValues::*;

struct BorderFields {
    std::vector<BorderField> pass, stop;
};

// The fields of the filter type's limits window; none for a type that is not one.
BorderFields border_fields(int16_t type);

// The borders that shape the design: one for a low-pass or high-pass filter, two for a band.
std::vector<long double> passband_borders(const PanelValues& v);
// The borders the mask is read at.
std::vector<long double> stopband_borders(const PanelValues& v);

}  // namespace approx
