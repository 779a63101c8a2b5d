#pragma once
// Designs made as the "Design" button makes them, for the circuit tests.
#include <string>

#include "approx/complete.h"
#include "design/driver.h"
#include "design/table.h"
#include "tests/support/message_capture.h"
#include "tests/support/test_panel.h"

namespace circuit_designs {

// Short names for the kinds of filter, so that the design tables read as tables.
constexpr int LP = design::kLowPass, HP = design::kHighPass, BP = design::kBandPass, BR = design::kBandReject;

enum class Family { butterworth, chebyshev, inverse_chebyshev, elliptic, irregular };

struct DesignCase {
    int type;
    Family family;
    int order;
    double amax = 0.5, amin = 50;
};

inline std::string name_of(const DesignCase& c)
{
    static const char* const types[] = {"", "LowPass", "HighPass", "BandPass", "BandReject"};
    static const char* const families[] = {"Butterworth", "Chebyshev", "InverseChebyshev", "Elliptic", "Irregular"};
    std::string name = std::string(families[static_cast<int>(c.family)]) + types[c.type] + std::to_string(c.order);
    return c.amin == DesignCase{}.amin ? name : name + "Amin" + std::to_string(static_cast<int>(c.amin));
}

class Designer {
public:
    Designer() { design::PrepareDesignTable(); }

    // Continuous, in rad/s, the default band edges of the type; messages discarded.
    const design::Design& make(const DesignCase& c)
    {
        approx::PanelValues& v = panel_.values();
        v.stype = static_cast<int16_t>(c.type);
        v.spolynomial = c.family == Family::butterworth ? design::kButterworth
                        : c.family == Family::chebyshev ? design::kChebyshev
                                                          : design::kNoPolynomial;
        v.sinverse = c.family == Family::inverse_chebyshev ? design::kInverseChebyshev : design::kNoInverse;
        v.srational = c.family == Family::elliptic    ? design::kElliptic
                      : c.family == Family::irregular ? design::kIrregular
                                                      : design::kNoRational;
        v.torder = static_cast<int16_t>(c.order);
        v.tamax = c.amax;
        v.tamin = c.amin;
        v.sanadig = design::kContinuous;
        v.sHertz = 2;
        testing_support::MessageCapture quiet;
        design::ApplyApprox();
        design::Design& d = design::current();
        if (c.family == Family::irregular)
            approx::CompleteDesign(d);
        return d;
    }

private:
    testing_support::TestPanel panel_;
};

}  // namespace circuit_designs
