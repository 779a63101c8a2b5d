#include "api/panel_values.h"

#include <cmath>
#include <cstddef>
#include <cstdio>

#include "approx/band_edges.h"
#include "design/design.h"
#include "messages/refusals.h"

namespace api {

using messages::XREFUSE;
using vorin::Type;

namespace {

// The labels of the fields that hold each edge, passband edges first.
struct EdgeFields {
    std::size_t count;
    const char* pass[2];
    const char* stop[2];
};

EdgeFields edge_fields(Type t)
{
    switch (t) {
    case Type::lowpass:
    case Type::highpass: return {1, {"passband border"}, {"stopband border"}};
    case Type::bandpass:
    case Type::bandreject:
        return {2, {"lower passband border", "upper passband border"}, {"lower stopband border", "upper stopband border"}};
    }
    return {};
}

bool number(double v, const char* label)
{
    if (std::isfinite(v))
        return true;
    XREFUSE("%s must be a number\n", label);
    return false;
}

bool edges(const std::vector<double>& given, std::size_t count, const char* const* labels, const char* band,
           bool optional)
{
    if (given.size() != count && !(optional && given.empty())) {
        XREFUSE("The %s takes %zu edge%s for this filter type\n", band, count, count == 1 ? "" : "s");
        return false;
    }
    bool all = true;
    for (std::size_t i = 0; i < given.size(); ++i)
        all = number(given[i], labels[i]) && all;
    return all;
}

}  // namespace

bool fields_accept(const vorin::Specification& s)
{
    bool all = true;
    if (s.order < 1 || s.order > 40) {
        XREFUSE("Order of low-pass prototype must be an integer from 1 to 40\n");
        all = false;
    }
    all = number(s.fs, "Sampling frequency (Hz)") && all;
    all = number(s.amin, "Min stopband attenuation (dB)") && all;
    all = number(s.amax, "Max passband attenuation (dB)") && all;
    const EdgeFields f = edge_fields(s.type);
    all = edges(s.passband, f.count, f.pass, "passband", false) && all;
    all = edges(s.stopband, f.count, f.stop, "stopband", true) && all;
    for (const std::vector<double>* peaks : {&s.irregular.fx, &s.irregular.fy}) {
        for (double p : *peaks)
            all = number(p, "to") && all;
    }
    return all;
}

approx::PanelValues panel_values(const vorin::Specification& s)
{
    using vorin::Family;
    approx::PanelValues v;
    v.stype = static_cast<int16_t>(static_cast<int>(s.type) + design::kLowPass);
    v.spolynomial = s.family == Family::butterworth ? design::kButterworth
                    : s.family == Family::chebyshev ? design::kChebyshev
                                                    : design::kNoPolynomial;
    v.sinverse = s.family == Family::inverse_chebyshev ? design::kInverseChebyshev : design::kNoInverse;
    v.srational = s.family == Family::elliptic    ? design::kElliptic
                  : s.family == Family::irregular ? design::kIrregular
                                                  : design::kNoRational;
    v.torder = static_cast<int16_t>(s.order);
    v.sanadig = static_cast<int16_t>(static_cast<int>(s.domain) + design::kContinuous);
    v.tsampling = s.fs;
    v.tamax = s.amax;
    v.tamin = s.amin;
    std::snprintf(v.ttitle, sizeof v.ttitle, "%s", "vorin");
    v.sHertz = s.unit == vorin::Unit::hertz ? 1 : 2;
    // A missing edge is 0, which the mask report passes over and the checks refuse.
    const approx::BorderFields fields = approx::border_fields(v.stype);
    for (std::size_t i = 0; i < fields.pass.size(); ++i)
        v.*fields.pass[i] = i < s.passband.size() ? s.passband[i] : 0.0;
    for (std::size_t i = 0; i < fields.stop.size(); ++i)
        v.*fields.stop[i] = i < s.stopband.size() ? s.stopband[i] : 0.0;
    return v;
}

}  // namespace api
