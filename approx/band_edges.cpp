#include "approx/band_edges.h"

namespace approx {

namespace {

std::vector<long double> values(const PanelValues& v, const std::vector<BorderField>& fields)
{
    std::vector<long double> out;
    for (BorderField f : fields)
        out.push_back(v.*f);
    return out;
}

}  // namespace

BorderFields border_fields(int16_t type)
{
    using V = PanelValues;
    switch (type) {
    case design::kLowPass: return {{&V::tlpf1}, {&V::tlpf2}};
    case design::kHighPass: return {{&V::thpf2}, {&V::thpf1}};
    case design::kBandPass: return {{&V::tbpf2, &V::tbpf3}, {&V::tbpf1, &V::tbpf4}};
    case design::kBandReject: return {{&V::tbrf1, &V::tbrf4}, {&V::tbrf2, &V::tbrf3}};
    default: return {};
    }
}

std::vector<long double> passband_borders(const PanelValues& v) { return values(v, border_fields(v.stype).pass); }

std::vector<long double> stopband_borders(const PanelValues& v) { return values(v, border_fields(v.stype).stop); }

}  // namespace approx
