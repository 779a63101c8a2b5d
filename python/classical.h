#pragma once
// The scipy-style entries of the compiled half, and what the module's other entries share
// with them: the order as the order field reads a number, and an outcome that is not a
// completed design raised as the Python exception it stands for.
#include <string>
#include <vector>

#include <pybind11/pybind11.h>

#include "vorin/vorin.h"

namespace vorin_python {

int whole_order(double order);
std::string joined(const std::vector<std::string>& reasons);
// ValueError with the refusals for a refused design, vorin.DesignError for one not possible.
void raise_unless_completed(const vorin::Result& r);

void add_classical(pybind11::module_& m);

}  // namespace vorin_python
