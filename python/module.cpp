// The compiled half of the Python module: one design per call, made with the GIL released,
// its numbers handed over as numpy arrays of long double so that nothing of the 64-bit
// mantissa is lost before the Python half chooses the dtype.
#include <pybind11/complex.h>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include "python/classical.h"
#include "vorin/vorin.h"

namespace py = pybind11;

namespace {

using Roots = py::array_t<std::complex<long double>>;
using Reals = py::array_t<long double>;

Roots roots(const std::vector<std::complex<long double>>& r) { return Roots(r.size(), r.data()); }

Reals reals(const std::vector<long double>& v) { return Reals(v.size(), v.data()); }

py::dict polynomial(const vorin::Polynomial& p) { return py::dict(py::arg("constant") = p.constant, py::arg("a") = reals(p.a)); }

py::dict mask(const vorin::MaskReport& m)
{
    py::list borders;
    for (const vorin::MaskBorder& b : m.stopband)
        borders.append(py::dict(py::arg("frequency") = b.frequency, py::arg("attenuation") = b.attenuation,
                                py::arg("beyond_half_sampling") = b.beyond_half_sampling));
    return py::dict(py::arg("passband_attenuation") = m.passband_attenuation, py::arg("passband_max") = m.passband_max,
                    py::arg("stopband") = borders, py::arg("stopband_min") = m.stopband_min, py::arg("met") = m.met);
}

const char* status_name(vorin::Status s)
{
    switch (s) {
    case vorin::Status::completed: return "completed";
    case vorin::Status::not_possible: return "not possible";
    default: return "refused";
    }
}

vorin::Result run_design(const vorin::Specification& s)
{
    py::gil_scoped_release released;
    return vorin::design(s);
}

}  // namespace

PYBIND11_MODULE(_vorin, m)
{
    m.doc() = "Vorin's filter designs in 80-bit extended precision";
    py::enum_<vorin::Family>(m, "Family")
        .value("butterworth", vorin::Family::butterworth)
        .value("chebyshev", vorin::Family::chebyshev)
        .value("inverse_chebyshev", vorin::Family::inverse_chebyshev)
        .value("elliptic", vorin::Family::elliptic)
        .value("irregular", vorin::Family::irregular);
    py::enum_<vorin::Type>(m, "Type")
        .value("lowpass", vorin::Type::lowpass)
        .value("highpass", vorin::Type::highpass)
        .value("bandpass", vorin::Type::bandpass)
        .value("bandreject", vorin::Type::bandreject);
    py::enum_<vorin::Domain>(m, "Domain")
        .value("continuous", vorin::Domain::continuous)
        .value("bilinear", vorin::Domain::bilinear)
        .value("ldi", vorin::Domain::ldi);
    py::enum_<vorin::Unit>(m, "Unit").value("hertz", vorin::Unit::hertz).value("radians_per_second",
                                                                              vorin::Unit::radians_per_second);

    py::class_<vorin::Specification>(m, "Specification")
        .def(py::init<>())
        .def_readwrite("family", &vorin::Specification::family)
        .def_readwrite("type", &vorin::Specification::type)
        .def_readwrite("domain", &vorin::Specification::domain)
        .def_readwrite("unit", &vorin::Specification::unit)
        .def_readwrite("order", &vorin::Specification::order)
        .def_readwrite("amax", &vorin::Specification::amax)
        .def_readwrite("amin", &vorin::Specification::amin)
        .def_readwrite("fs", &vorin::Specification::fs)
        .def_readwrite("passband", &vorin::Specification::passband)
        .def_readwrite("stopband", &vorin::Specification::stopband)
        .def_readwrite("keep_messages", &vorin::Specification::keep_messages)
        .def_readwrite("title", &vorin::Specification::title)
        .def_property(
            "nx", [](const vorin::Specification& s) { return s.irregular.nx; },
            [](vorin::Specification& s, std::optional<int> v) { s.irregular.nx = v; })
        .def_property(
            "ny", [](const vorin::Specification& s) { return s.irregular.ny; },
            [](vorin::Specification& s, std::optional<int> v) { s.irregular.ny = v; })
        .def_property(
            "fx", [](const vorin::Specification& s) { return s.irregular.fx; },
            [](vorin::Specification& s, std::vector<double> v) { s.irregular.fx = std::move(v); })
        .def_property(
            "fy", [](const vorin::Specification& s) { return s.irregular.fy; },
            [](vorin::Specification& s, std::vector<double> v) { s.irregular.fy = std::move(v); })
        .def_property(
            "precision",
            [](const vorin::Specification& s) {
                const vorin::Precision& p = s.precision;
                return py::dict(py::arg("timax") = p.timax, py::arg("ttolr") = p.ttolr, py::arg("ttolrmax") = p.ttolrmax,
                                py::arg("tikmax") = p.tikmax, py::arg("ttolo") = p.ttolo);
            },
            [](vorin::Specification& s, const py::dict& d) {
                vorin::Precision& p = s.precision;
                for (auto item : d) {
                    const std::string key = py::str(item.first);
                    if (key == "timax") p.timax = item.second.cast<int>();
                    else if (key == "ttolr") p.ttolr = item.second.cast<double>();
                    else if (key == "ttolrmax") p.ttolrmax = item.second.cast<double>();
                    else if (key == "tikmax") p.tikmax = item.second.cast<int>();
                    else if (key == "ttolo") p.ttolo = item.second.cast<double>();
                    else throw py::value_error("precision has no parameter " + key);
                }
            });

    py::class_<vorin::Result>(m, "Result")
        .def_property_readonly("status", [](const vorin::Result& r) { return status_name(r.status); })
        .def_readonly("reasons", &vorin::Result::reasons)
        .def_readonly("messages", &vorin::Result::messages)
        .def_property_readonly("zeros", [](const vorin::Result& r) { return roots(r.zeros); })
        .def_property_readonly("poles", [](const vorin::Result& r) { return roots(r.poles); })
        .def_property_readonly("attenuation_zeros", [](const vorin::Result& r) { return roots(r.attenuation_zeros); })
        .def_property_readonly("gain", [](const vorin::Result& r) { return Reals(1, &r.gain); })
        .def_readonly("epsilon", &vorin::Result::epsilon)
        .def_readonly("alpha", &vorin::Result::alpha)
        .def_readonly("normalization", &vorin::Result::normalization)
        .def_readonly("digital", &vorin::Result::digital)
        .def_readonly("fs", &vorin::Result::fs)
        .def_property_readonly("E", [](const vorin::Result& r) { return polynomial(r.E); })
        .def_property_readonly("P", [](const vorin::Result& r) { return polynomial(r.P); })
        .def_property_readonly("F", [](const vorin::Result& r) { return polynomial(r.F); })
        .def_property_readonly("mask", [](const vorin::Result& r) { return mask(r.mask); })
        .def("cascade",
             [](const vorin::Result& r, bool scaled) {
                 vorin::Cascade c;
                 {
                     py::gil_scoped_release released;
                     c = scaled ? vorin::cascade(r) : vorin::sections(r);
                 }
                 py::array_t<long double> sos({c.sos.size(), std::size_t{6}});
                 auto view = sos.mutable_unchecked<2>();
                 for (std::size_t k = 0; k < c.sos.size(); ++k)
                     for (std::size_t j = 0; j < 6; ++j)
                         view(k, j) = c.sos[k][j];
                 return py::make_tuple(sos, c.reasons);
             },
             py::arg("scaled") = true)
        .def("response", [](const vorin::Result& r, const std::vector<double>& frequencies) {
            std::vector<std::complex<long double>> h;
            {
                py::gil_scoped_release released;
                h = vorin::response(r, frequencies);
            }
            return roots(h);
        });

    py::enum_<vorin::Export>(m, "Export")
        .value("listing", vorin::Export::listing)
        .value("sos_csv", vorin::Export::sos_csv)
        .value("matlab", vorin::Export::matlab)
        .value("cmsis_df1_f32", vorin::Export::cmsis_df1_f32)
        .value("cmsis_df2t_f32", vorin::Export::cmsis_df2t_f32)
        .value("cmsis_q15", vorin::Export::cmsis_q15)
        .value("cmsis_q31", vorin::Export::cmsis_q31)
        .value("multipliers", vorin::Export::multipliers);
    m.def(
        "export_text",
        [](const vorin::Result& r, vorin::Export kind) {
            const vorin::ExportText e = vorin::export_text(r, kind);
            return py::make_tuple(e.text, e.reasons);
        },
        py::arg("result"), py::arg("kind"));
    m.def("export_file_name", &vorin::export_file_name, py::arg("result"), py::arg("kind"));
    m.def("design", &run_design, py::arg("specification"), "One design; the GIL is released while it runs.");
    vorin_python::add_classical(m);
    m.def("whole_order", &vorin_python::whole_order,
          "The order as the order field reads a number: anything but a whole number is 0, which it refuses.");
}
