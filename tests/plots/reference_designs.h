/*
 * Parses a text fixture into a map of designs keyed by name, and copies one such design into a
 * design::Design record. The loader reads alternating labels and values and drops the labels
 * unchecked, so the order of the fields is the format. load_into then uses anadig to choose
 * between the z and s polynomials, and function to choose between the E polynomial with the poles
 * and the F polynomial with azeros.
 */
#pragma once
// Designs built directly from the roots in tests/fixtures/response_reference.txt, with
// the responses scipy.signal gives for them.
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "design/design.h"

namespace plots_test {

struct ReferencePoint {
    long double w, gain, phase, delay;
};

struct ReferenceDesign {
    std::string name;
    int anadig = 1;
    long double normalization = 1, sampling = 0;
    int unit = 2, function = 1;
    std::vector<std::pair<long double, long double>> zeros, poles;
    long double zeros_cte = 1, poles_cte = 1;
    std::vector<ReferencePoint> points;

    // Fills the polynomials and root lists the evaluation reads; the curve buffers
    // of the record are kept.
    void load_into(design::Design& d) const
    {
        bool digital = anadig > 1;
        numeric::Polynomial& p = digital ? d.Pz : d.Ps;
        numeric::Polynomial& e = function == 2 ? (digital ? d.Fz : d.Fs) : (digital ? d.Ez : d.Es);
        numeric::RootList& denominator = function == 2 ? d.azeros : d.poles;
        d.anadig = static_cast<int16_t>(anadig);
        d.normalization = normalization;
        d.sampling = sampling;
        // The degree doubles as the number of roots stored below, so the two must stay in step.
        p.degree = static_cast<int16_t>(zeros.size());
        p.cte = zeros_cte;
        e.degree = static_cast<int16_t>(poles.size());
        e.cte = poles_cte;
        for (std::size_t i = 0; i < zeros.size(); ++i) {
            // The record's root lists start at index 1; element 0 is not written.
            d.tzeros.re[i + 1] = zeros[i].first;
            d.tzeros.im[i + 1] = zeros[i].second;
        }
        for (std::size_t i = 0; i < poles.size(); ++i) {
            denominator.re[i + 1] = poles[i].first;
            denominator.im[i + 1] = poles[i].second;
        }
        d.designed = 1;
    }
};

inline long double read_number(std::istream& in)
{
    std::string word;
    in >> word;
    // Throws on an empty word, so a truncated fixture stops the load instead of giving zeros.
    return std::stold(word);   // also reads "inf" and "-inf"
}

inline std::map<std::string, ReferenceDesign> load_reference_designs()
{
    std::map<std::string, ReferenceDesign> designs;
    std::ifstream in(VORIN_FIXTURES "/response_reference.txt");
    std::string line, word;
    std::getline(in, line);   // the generator's header
    // Takes the label in front of the name; running out of words here is the normal end of the
    // file.
    while (in >> word) {
        ReferenceDesign r;
        in >> r.name >> word >> r.anadig >> word;
        r.normalization = read_number(in);
        in >> word;
        r.sampling = read_number(in);
        in >> word >> r.unit >> word >> r.function;
        for (auto* roots : {&r.zeros, &r.poles}) {
            std::size_t count;
            in >> word >> count;
            (roots == &r.zeros ? r.zeros_cte : r.poles_cte) = read_number(in);
            for (std::size_t i = 0; i < count; ++i) {
                long double re = read_number(in);
                // The real part is read in its own statement because C++ leaves the order of
                // argument evaluation open; two reads inside one call could swap the parts.
                roots->emplace_back(re, read_number(in));
            }
        }
        std::size_t count;
        in >> word >> count;
        for (std::size_t i = 0; i < count; ++i) {
            ReferencePoint p;
            p.w = read_number(in);
            p.gain = read_number(in);
            p.phase = read_number(in);
            p.delay = read_number(in);
            r.points.push_back(p);
        }
        // A later record with the same name replaces the earlier one.
        designs[r.name] = r;
    }
    return designs;
}

}  // namespace plots_test
