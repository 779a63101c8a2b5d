#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "api/panel_values.h"
#include "api/record.h"
#include "approx/characteristic.h"
#include "approx/complete.h"
#include "approx/field_words.h"
#include "approx/mask.h"
#include "design/driver.h"
#include "messages/messages.h"
#include "messages/refusals.h"
#include "numeric/workspace.h"
#include "vorin/vorin.h"
#include "xview/field_refusals.h"

namespace vorin {

namespace {

vorin::Status status_of(approx::Status s)
{
    switch (s) {
    case approx::Status::completed: return Status::completed;
    case approx::Status::not_possible: return Status::not_possible;
    default: return Status::refused;
    }
}

numeric::Precision precision_of(const Precision& p) { return {p.timax, p.ttolr, p.ttolrmax, p.tikmax, p.ttolo}; }

// The irregular-filter window's part: the root counts at the origin (within 0 to the
// order and of its parity, as the window takes them), then the peak values from the first
// extreme on, as many as the selectors offer: the family's extremes, which the driver set
// them to before any count was changed.
bool set_peaks(design::Design& d, const IrregularPeaks& peaks)
{
    namespace words = approx::words;
    auto refuse = [](const std::string& reason) {
        messages::XREFUSE("%s\n", reason.c_str());
        return false;
    };
    auto count = [&](const std::optional<int>& given, int16_t& to, numeric::PointList& values, const char* label,
                     const char* parity) {
        if (!given)
            return true;
        if (*given < 0 || *given > d.n)
            return refuse(xview::integer_refusal(label, 0, d.n));
        if ((*given - d.n) % 2 != 0)
            return refuse(parity);
        to = static_cast<int16_t>(*given);
        approx::FDefault(d.n, to, values);
        return true;
    };
    const int x_extremes = (d.n - d.nx) / 2, y_extremes = (d.n - d.ny) / 2;
    if (!count(peaks.nx, d.nx, d.fx, words::kRootsX, words::kWrongParityX) ||
        !count(peaks.ny, d.ny, d.fy, words::kRootsY, words::kWrongParityY))
        return false;
    auto set = [&](const std::vector<double>& given, int extremes, numeric::PointList& values, const char* selector) {
        if (static_cast<int>(given.size()) > extremes)
            return refuse(xview::integer_refusal(selector, 1, extremes));
        for (std::size_t i = 0; i < given.size(); ++i)
            values[i + 1] = given[i];
        return true;
    };
    return set(peaks.fx, x_extremes, d.fx, words::kChangeFx) && set(peaks.fy, y_extremes, d.fy, words::kChangeFy);
}

Polynomial polynomial_of(const numeric::Polynomial& p, long double scale)
{
    // A continuous design's polynomials are held in s / normalization.
    Polynomial out{p.cte, {}};
    out.a.reserve(static_cast<std::size_t>(p.degree + 1));
    long double power = 1;
    for (int i = 0; i <= p.degree; ++i, power /= scale)
        out.a.push_back(p.a[i] * power);
    return out;
}

std::vector<std::complex<long double>> roots_of(const numeric::RootList& r, int count, long double scale)
{
    std::vector<std::complex<long double>> out;
    out.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 1; i <= count; ++i)
        out.emplace_back(r.re[i] * scale, r.im[i] * scale);
    return out;
}

// gain * prod(x - zeros) / prod(x - poles) equals P/E: the ratio of their leading terms,
// which for a continuous design picks up normalization^(poles - zeros) from the scaling.
long double gain_of(const numeric::Polynomial& P, const numeric::Polynomial& E, long double scale)
{
    long double g = P.cte * P.a[P.degree] / (E.cte * E.a[E.degree]);
    for (int i = P.degree; i < E.degree; ++i)
        g *= scale;
    return g;
}

MaskReport mask_of(const approx::MaskReport& m)
{
    MaskReport out{m.passband_reached, m.passband_max, {}, m.stopband_min, m.met()};
    for (const approx::MaskBorder& b : m.stopband)
        out.stopband.push_back({b.frequency, b.reached, b.beyond_half_sampling});
    return out;
}

void fill(Result& r, const design::Design& d, const approx::MaskReport& mask)
{
    r.digital = d.anadig > design::kContinuous;
    const long double scale = r.digital ? 1 : d.normalization;
    const numeric::Polynomial& E = r.digital ? d.Ez : d.Es;
    const numeric::Polynomial& P = r.digital ? d.Pz : d.Ps;
    const numeric::Polynomial& F = r.digital ? d.Fz : d.Fs;
    r.E = polynomial_of(E, scale);
    r.P = polynomial_of(P, scale);
    r.F = polynomial_of(F, scale);
    r.poles = roots_of(d.poles, E.degree, scale);
    r.zeros = roots_of(d.tzeros, P.degree, scale);
    r.attenuation_zeros = roots_of(d.azeros, F.degree, scale);
    r.gain = gain_of(P, E, scale);
    r.epsilon = d.epsilon;
    r.alpha = d.alpha;
    r.normalization = d.normalization;
    r.mask = mask_of(mask);
}

// Nothing is half-designed: a result that is not completed holds no roots or polynomials.
approx::Outcome run(design::Design& d, const Specification& s, const approx::PanelValues& v, approx::MaskReport& mask)
{
    if (!api::fields_accept(s))
        return {approx::Status::refused, {}};
    approx::Outcome prepared = design::prepare_detached(d, v);
    if (!prepared.completed())
        return prepared;
    if (s.family == Family::irregular && !set_peaks(d, s.irregular))
        return {approx::Status::refused, {}};
    return approx::complete_detached(d, v, &mask);
}

}  // namespace

Result design(const Specification& s)
{
    Result r;
    r.fs = s.fs;
    r.unit = s.unit;
    numeric::WorkspaceScope scope;
    scope.get().precision = precision_of(s.precision);
    messages::ThreadSink sink(s.keep_messages ? messages::MessageSink([&r](std::string_view text) {
        r.messages.append(text);
    })
                                              : messages::MessageSink());
    messages::Recording recording;
    // Designed in place: the record is what the result keeps, and copying it would cost
    // as much as a low-order design's checks.
    auto record = std::make_shared<Record>();
    design::Design& d = record->design;
    const approx::PanelValues v = api::panel_values(s);
    approx::MaskReport mask;
    r.status = status_of(run(d, s, v, mask).status);
    r.reasons = recording.record().failures;
    if (r.completed()) {
        fill(r, d, mask);
        r.record = std::move(record);
    }
    return r;
}

}  // namespace vorin
