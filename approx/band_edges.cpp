#include "approx/band_edges.h"

namespace approx {

namespace {

struct Fields {
    int count = 0;
    BorderField at[2] = {};
};

struct TypeFields {
    Fields pass, stop;
};

TypeFields fields_of(int16_t type)
{
    using V = PanelValues;
    switch (type) {
    case design::kLowPass: return {{1, {&V::tlpf1}}, {1, {&V::tlpf2}}};
    case design::kHighPass: return {{1, {&V::thpf2}}, {1, {&V::thpf1}}};
    case design::kBandPass: return {{2, {&V::tbpf2, &V::tbpf3}}, {2, {&V::tbpf1, &V::tbpf4}}};
    case design::kBandReject: return {{2, {&V::tbrf1, &V::tbrf4}}, {2, {&V::tbrf2, &V::tbrf3}}};
    default: return {};
    }
}

std::vector<BorderField> list(const Fields& f) { return {f.at, f.at + f.count}; }

Borders values(const PanelValues& v, const Fields& f)
{
    Borders out;
    out.count = f.count;
    for (int i = 0; i < f.count; ++i)
        out.at[i] = v.*f.at[i];
    return out;
}

}  // namespace

BorderFields border_fields(int16_t type)
{
    const TypeFields f = fields_of(type);
    return {list(f.pass), list(f.stop)};
}

Borders passband_borders(const PanelValues& v) { return values(v, fields_of(v.stype).pass); }

Borders stopband_borders(const PanelValues& v) { return values(v, fields_of(v.stype).stop); }

}  // namespace approx
