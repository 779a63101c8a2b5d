#pragma once
// A library specification as the panels the core reads would hold it, and the refusals
// the panels' fields would make of it.
#include "approx/panel.h"
#include "vorin/vorin.h"

namespace api {

// False, with each refusal written as the window writes it, when a value would not have
// been taken by its field or the band edges do not fit the filter type.
bool fields_accept(const vorin::Specification& s);

approx::PanelValues panel_values(const vorin::Specification& s);

}  // namespace api
