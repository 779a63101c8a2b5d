// scipy's classical designs in one call from Python: the specification made from scipy's
// terms, the design run with the GIL released and the asked output built straight into
// float64 arrays. The Python half checks the arguments as scipy does and calls this;
// nothing else crosses between the two, since each crossing costs as much as a
// low-order design's checks.
#include "python/classical.h"

#include <cmath>
#include <complex>
#include <string>

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include "vorin/vorin.h"

namespace py = pybind11;

namespace vorin_python {

namespace {

enum class Scipy { butter, cheby1, cheby2, ellip };
enum class Output { zpk, ba, sos };

constexpr long double kPi = 3.141592653589793238462643383279502884L;
// A digital design is made at fs = 2, where scipy's normalised Wn is in Hz.
constexpr long double kFs = 2;

// Butterworth's Wn is where the gain is 1/sqrt(2): the passband edge at 10 log10(2) dB.
long double half_power_db() { return 10 * std::log10(2.0L); }

// Edges as the analog prototype sees them (rad/s): the bilinear map's prewarp at fs = 2.
long double warp(long double w, bool analog) { return analog ? w : 2 * kFs * std::tan(kPi * w / kFs); }

long double unwarp(long double w, bool analog) { return analog ? w : kFs / kPi * std::atan(w / (2 * kFs)); }

// scipy's cheby2 Wn are stopband edges (the attenuation first reaching rs); Vorin shapes
// the design by its passband edges (attenuation amax). The two sit apart by the ratio of
// the inverse Chebyshev response, in the analog prototype's frequencies.
std::vector<double> inverse_chebyshev_passband(const vorin::Specification& s, long double rs,
                                               const std::vector<double>& wn, bool analog)
{
    const long double ten = 10;
    const long double ratio =
        std::cosh(std::acosh(std::sqrt(std::expm1(rs / ten * std::log(ten)) / std::expm1(s.amax / ten * std::log(ten)))) /
                  s.order);
    std::vector<long double> p;
    for (double w : wn)
        p.push_back(warp(w, analog));
    if (s.type == vorin::Type::lowpass) {
        p[0] /= ratio;
    } else if (s.type == vorin::Type::highpass) {
        p[0] *= ratio;
    } else {
        const long double width = s.type == vorin::Type::bandpass ? (p[1] - p[0]) / ratio : (p[1] - p[0]) * ratio;
        const long double low = (-width + std::sqrt(width * width + 4 * p[0] * p[1])) / 2;
        p = {low, low + width};
    }
    std::vector<double> out;
    for (long double w : p)
        out.push_back(static_cast<double>(unwarp(w, analog)));
    return out;
}

vorin::Specification specification(Scipy family, vorin::Type type, bool analog, double order, double rp, double rs,
                                   std::vector<double> wn)
{
    static const vorin::Family families[] = {vorin::Family::butterworth, vorin::Family::chebyshev,
                                             vorin::Family::inverse_chebyshev, vorin::Family::elliptic};
    vorin::Specification s;
    s.family = families[static_cast<int>(family)];
    s.type = type;
    s.domain = analog ? vorin::Domain::continuous : vorin::Domain::bilinear;
    s.unit = analog ? vorin::Unit::radians_per_second : vorin::Unit::hertz;
    s.order = whole_order(order);
    s.fs = static_cast<double>(kFs);
    s.keep_messages = false;
    // scipy's butter and cheby1 have no stopband attenuation: they get one 40 dB beyond the
    // passband's, which the attenuation check asks for and their filters do not depend on.
    const double half = static_cast<double>(half_power_db());
    s.amax = family == Scipy::butter ? half : family == Scipy::cheby2 ? std::fmin(half, rs / 2) : rp;
    s.amin = family == Scipy::cheby2 || family == Scipy::ellip ? rs : s.amax + 40;
    if (family == Scipy::cheby2 && s.order >= 1 && s.order <= 40)
        wn = inverse_chebyshev_passband(s, rs, wn, analog);
    s.passband = std::move(wn);
    return s;
}

py::array_t<std::complex<double>> complex_array(const std::vector<std::complex<long double>>& roots)
{
    py::array_t<std::complex<double>> out(static_cast<py::ssize_t>(roots.size()));
    std::complex<double>* to = out.mutable_data();
    for (const std::complex<long double>& r : roots)
        *to++ = {static_cast<double>(r.real()), static_cast<double>(r.imag())};
    return out;
}

// scipy's k: a numpy float64, not a Python float.
py::object float64(long double v)
{
    const double value = static_cast<double>(v);
    return py::array_t<double>(py::ssize_t{1}, &value)[py::int_(0)];
}

// b and a in descending powers, a[0] = 1: H = P/E with the constants folded in, in 80
// bits before the rounding to float64.
py::array_t<double> descending(const vorin::Polynomial& p, long double lead)
{
    py::array_t<double> out(static_cast<py::ssize_t>(p.a.size()));
    double* to = out.mutable_data();
    for (auto c = p.a.rbegin(); c != p.a.rend(); ++c)
        *to++ = static_cast<double>(p.constant * *c / lead);
    return out;
}

py::array_t<double> sos_array(const vorin::Result& r)
{
    const vorin::Cascade c = vorin::sections(r);
    if (!c.reasons.empty())
        throw py::value_error(joined(c.reasons));
    py::array_t<double> out({static_cast<py::ssize_t>(c.sos.size()), py::ssize_t{6}});
    double* to = out.mutable_data();
    for (const auto& row : c.sos)
        for (long double v : row)
            *to++ = static_cast<double>(v);
    return out;
}

py::object output_of(const vorin::Result& r, Output output)
{
    switch (output) {
    case Output::zpk: return py::make_tuple(complex_array(r.zeros), complex_array(r.poles), float64(r.gain));
    case Output::ba: {
        const long double lead = r.E.constant * r.E.a.back();
        return py::make_tuple(descending(r.P, lead), descending(r.E, lead));
    }
    case Output::sos: break;
    }
    return sos_array(r);
}

py::object classical(int family, int type, bool analog, double order, double rp, double rs, double w0, double w1,
                     int output)
{
    const auto t = static_cast<vorin::Type>(type);
    std::vector<double> wn{w0};
    if (t == vorin::Type::bandpass || t == vorin::Type::bandreject)
        wn.push_back(w1);
    const vorin::Specification s = specification(static_cast<Scipy>(family), t, analog, order, rp, rs, std::move(wn));
    vorin::Result r;
    {
        py::gil_scoped_release released;
        r = vorin::design(s);
    }
    raise_unless_completed(r);
    return output_of(r, static_cast<Output>(output));
}

}  // namespace

int whole_order(double order)
{
    // Anything but a whole number the order field takes reads as 0, which the core refuses
    // in the field's own words.
    return order == std::trunc(order) && std::fabs(order) <= 1000 ? static_cast<int>(order) : 0;
}

std::string joined(const std::vector<std::string>& reasons)
{
    std::string text;
    for (const std::string& reason : reasons)
        text += (text.empty() ? "" : "; ") + reason;
    return text;
}

void raise_unless_completed(const vorin::Result& r)
{
    if (r.completed())
        return;
    if (r.status == vorin::Status::refused)
        throw py::value_error(joined(r.reasons));
    const py::object error = py::module_::import("vorin._errors").attr("DesignError");
    PyErr_SetObject(error.ptr(), error(r.reasons, r.messages).ptr());
    throw py::error_already_set();
}

void add_classical(py::module_& m)
{
    m.def("classical", &classical,
          "scipy's butter, cheby1, cheby2, ellip (family 0..3) as one call: type 0..3 as vorin.Type, the order, rp, "
          "rs, the edges (the second for a band type), output 0 zpk, 1 ba, 2 sos.");
}

}  // namespace vorin_python
