#pragma once
// Sets a design record up for the normalised synthesis the way the approximation driver
// and the completion pipeline do before they call it.
#include <cmath>
#include <string>

#include "approx/characteristic.h"
#include "approx/closed_form.h"
#include "design/design.h"

namespace prototype_setup {

enum class Family { butterworth, chebyshev, inverse_chebyshev, elliptic };

inline Family family_named(const std::string& name)
{
    if (name == "butterworth")
        return Family::butterworth;
    if (name == "chebyshev")
        return Family::chebyshev;
    if (name == "inverse_chebyshev")
        return Family::inverse_chebyshev;
    return Family::elliptic;
}

// Amax and Amin are doubles, as the panel's text fields hold them.
inline void prepare(design::Design& d, Family family, int order, double amax, double amin)
{
    d = design::Design{};
    const int16_t odd = static_cast<int16_t>(order % 2);
    d.n = static_cast<int16_t>(order);
    d.nx = (family == Family::butterworth || family == Family::inverse_chebyshev) ? d.n : odd;
    d.ny = (family == Family::butterworth || family == Family::chebyshev) ? d.n : odd;
    d.Amax = amax;
    d.Amin = amin;
    d.epsilon = std::sqrt(std::pow(10.0L, 0.1L * d.Amax) - 1);
    d.alpha = std::sqrt(std::sqrt(std::pow(10.0L, 0.1L * d.Amin) - 1) / d.epsilon);
    approx::FDefault(d.n, d.nx, d.fx);
    approx::FDefault(d.n, d.ny, d.fy);
    approx::InitialApproximation(d);
    approx::InicW(d.n, d.nx, d.wx);
    approx::InicW(d.n, d.ny, d.wy);
}

}  // namespace prototype_setup
