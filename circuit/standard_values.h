#pragma once
// The preferred-number series of IEC 60063 that parts are sold in, and values snapped to
// them.
#include <optional>
#include <string>
#include <vector>

#include "circuit/circuit.h"

namespace circuit {

// 12, 24, 48 or 96 values a decade; nullopt for a name that is not E12, E24, E48 or E96.
std::optional<int> series_named(const std::string& name);

// The series value nearest to v on a logarithmic scale (v positive and finite).
long double snapped(long double v, int series);

// Every inductor, capacitor and resistor but the terminations Rs and Rl snapped, which
// the user chose; amplifiers stay as they are. One value per element, in order.
std::vector<long double> snapped_values(const Circuit& c, int series);

// The circuit with those values.
Circuit with_values(Circuit c, const std::vector<long double>& values);

}  // namespace circuit
