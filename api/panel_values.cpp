#include "api/panel_values.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>

#include "approx/band_edges.h"
#include "approx/field_words.h"
#include "design/design.h"
#include "design/text_file.h"
#include "messages/refusals.h"
#include "xview/field_refusals.h"

namespace api {

using messages::XREFUSE;
using vorin::Type;

namespace {

namespace words = approx::words;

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
    case Type::highpass: return {1, {words::kPassbandBorder}, {words::kStopbandBorder}};
    case Type::bandpass:
    case Type::bandreject:
        return {2, {words::kLowerPassbandBorder, words::kUpperPassbandBorder},
                {words::kLowerStopbandBorder, words::kUpperStopbandBorder}};
    }
    return {};
}

bool refuse(const std::string& reason)
{
    XREFUSE("%s\n", reason.c_str());
    return false;
}

bool number(double v, const char* label) { return std::isfinite(v) || refuse(xview::number_refusal(label)); }

bool integer(int v, const char* label, int least, int most)
{
    return (v >= least && v <= most) || refuse(xview::integer_refusal(label, least, most));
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

bool precision_accepted(const vorin::Precision& p)
{
    const int most = xview::kLargestFieldInteger;
    bool all = integer(p.timax, words::kTimax, words::kLeastIterations, most);
    all = number(p.ttolr, words::kTtolr) && all;
    all = number(p.ttolrmax, words::kTtolrmax) && all;
    all = integer(p.tikmax, words::kTikmax, words::kLeastIterations, most) && all;
    return number(p.ttolo, words::kTtolo) && all;
}

}  // namespace

bool fields_accept(const vorin::Specification& s)
{
    bool all = integer(s.order, words::kOrder, words::kLeastOrder, words::kMostOrder);
    all = number(s.fs, words::kSampling) && all;
    all = number(s.amin, words::kAmin) && all;
    all = number(s.amax, words::kAmax) && all;
    all = design::usable_base_name(design::title_as_typed(s.title.c_str()).c_str()) && all;
    const EdgeFields f = edge_fields(s.type);
    all = edges(s.passband, f.count, f.pass, "passband", false) && all;
    all = edges(s.stopband, f.count, f.stop, "stopband", true) && all;
    for (const std::vector<double>* peaks : {&s.irregular.fx, &s.irregular.fy}) {
        for (double p : *peaks)
            all = number(p, words::kPeakTo) && all;
    }
    return precision_accepted(s.precision) && all;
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
    std::snprintf(v.ttitle, sizeof v.ttitle, "%s", design::title_as_typed(s.title.c_str()).c_str());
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
