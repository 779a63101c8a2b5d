#pragma once
// Which border of the limits windows is a passband edge and which a stopband edge: the
// one place that knows it. Each list is in field order, ascending.
#include <cstddef>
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

// The values of one kind of border, at most two: a list of its own, since every design
// reads them and a vector is allocated each time.
struct Borders {
    int count = 0;
    long double at[2] = {};
    std::size_t size() const { return static_cast<std::size_t>(count); }
    bool empty() const { return count == 0; }
    long double& operator[](std::size_t i) { return at[i]; }
    long double operator[](std::size_t i) const { return at[i]; }
    long double* begin() { return at; }
    long double* end() { return at + count; }
    const long double* begin() const { return at; }
    const long double* end() const { return at + count; }
};

// The borders that shape the design: one for a low-pass or high-pass filter, two for a band.
Borders passband_borders(const PanelValues& v);
// The borders the mask is read at.
Borders stopband_borders(const PanelValues& v);

}  // namespace approx
