#include "design/coefficient_import.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "numeric/polynomial.h"
#include "numeric/roots.h"
#include "numeric/workspace.h"

namespace design {

namespace {

constexpr std::size_t kMostBytes = 1 << 16;
constexpr std::size_t kMostRoots = 40;

bool ends_with(const std::string& text, const char* tail)
{
    const std::size_t n = std::strlen(tail);
    return text.size() >= n && text.compare(text.size() - n, n, tail) == 0;
}

bool read_text(const std::string& path, std::string& text, std::string& reason)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = "Cannot read file " + path + ": " + std::strerror(errno);
        return false;
    }
    text.assign(kMostBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMostBytes) {
        reason = path + " line 1: the file is too long for coefficients";
        return false;
    }
    return true;
}

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool number_of(const std::string& text, long double& value)
{
    const char* start = text.c_str();
    while (*start == ' ')
        ++start;
    char* end = nullptr;
    value = std::strtold(start, &end);
    while (end && *end == ' ')
        ++end;
    return end != start && *end == '\0' && std::isfinite(value);
}

// The roots of c2 x^2 + c1 x + c0 (of lower degree when the leading terms are zero),
// appended to roots; the leading coefficient is the result, 0 for no polynomial at all.
long double roots_of_quadratic(long double c2, long double c1, long double c0, std::vector<FileRoot>& roots)
{
    if (c2 != 0) {
        const long double p = c1 / (2 * c2), q = c0 / c2;
        const long double disc = p * p - q;
        if (disc >= 0) {
            // The larger root first, the other from the product: no cancellation.
            const long double r1 = -p - std::copysign(std::sqrt(disc), p);
            const long double r2 = r1 != 0 ? q / r1 : 0;
            roots.push_back({r1, 0});
            roots.push_back({r2, 0});
        } else {
            const long double im = std::sqrt(-disc);
            roots.push_back({-p, im});
            roots.push_back({-p, -im});
        }
        return c2;
    }
    if (c1 != 0) {
        roots.push_back({-c0 / c1, 0});
        return c1;
    }
    return c0;
}

// A section of lower order written in z^-1 has a root at z = 0 above or below, which
// another section's cancels: the pair is left out, so the design is of its own order.
void cancel_roots_at_origin(DesignFile& f)
{
    auto at_origin = [](const FileRoot& r) { return r.re == 0 && r.im == 0; };
    while (true) {
        const auto pole = std::find_if(f.poles.begin(), f.poles.end(), at_origin);
        const auto zero = std::find_if(f.zeros.begin(), f.zeros.end(), at_origin);
        if (pole == f.poles.end() || zero == f.zeros.end())
            return;
        f.poles.erase(pole);
        f.zeros.erase(zero);
    }
}

// "# fs: 1000 Hz" in the comment lines of our own export.
void read_comment(const std::string& line, DesignFile& f, bool& analog)
{
    if (line.find("analog sections") != std::string::npos)
        analog = true;
    const std::size_t at = line.find("# fs: ");
    if (at == 0) {
        const std::string rest = line.substr(6);
        long double fs;
        if (number_of(rest.substr(0, rest.find(' ')), fs) && fs > 0)
            f.sampling = static_cast<double>(fs);
    }
}

bool read_sections(const std::string& path, const std::string& text, DesignFile& f, std::string& reason)
{
    bool analog = false;
    long double gain = 1;
    int number = 0, rows = 0;
    for (const std::string& line : lines_of(text)) {
        ++number;
        if (line.empty() || line[0] == '#') {
            read_comment(line, f, analog);
            continue;
        }
        long double c[6];
        std::istringstream fields(line);
        std::string field;
        int count = 0;
        while (std::getline(fields, field, ',') && count < 7)
            if (count++ < 6 && !number_of(field, c[count - 1]))
                count = 7;
        if (count != 6) {
            reason = path + " line " + std::to_string(number) + ": a section is 6 finite numbers separated by commas";
            return false;
        }
        if (++rows > 20 || f.poles.size() + 2 > kMostRoots) {
            reason = path + " line " + std::to_string(number) + ": more than 20 sections";
            return false;
        }
        // Digital rows are b0,b1,b2,a0,a1,a2 in z^-1: times z^2, b0 z^2 + b1 z + b2. Analog
        // rows are b2,b1,b0,a2,a1,a0 in descending powers of s: the same reading. A
        // first-order section has a root at 0 above and below, which cancel.
        const bool first_order = c[2] == 0 && c[5] == 0;
        const long double lead_b = first_order ? roots_of_quadratic(0, c[0], c[1], f.zeros)
                                               : roots_of_quadratic(c[0], c[1], c[2], f.zeros);
        const long double lead_a = first_order ? roots_of_quadratic(0, c[3], c[4], f.poles)
                                               : roots_of_quadratic(c[3], c[4], c[5], f.poles);
        if (lead_a == 0) {
            reason = path + " line " + std::to_string(number) + ": a section with no denominator";
            return false;
        }
        gain *= lead_b / lead_a;
    }
    if (rows == 0) {
        reason = path + " line " + std::to_string(number) + ": no sections";
        return false;
    }
    cancel_roots_at_origin(f);
    f.anadig = analog ? int16_t{kContinuous} : f.anadig > kContinuous ? f.anadig : int16_t{kBilinear};
    f.gain = gain;
    f.normalization = 1;
    return true;
}

// One polynomial file: degree, coefficients from a[0] up, cte, factor.
bool read_polynomial(const std::string& path, numeric::Polynomial& p, long double& factor, std::string& reason)
{
    std::string text;
    if (!read_text(path, text, reason))
        return false;
    const std::vector<std::string> lines = lines_of(text);
    auto refuse = [&](std::size_t line, const std::string& what) {
        reason = path + " line " + std::to_string(line) + ": " + what;
        return false;
    };
    long double degree;
    if (lines.empty() || !number_of(lines[0], degree) || degree != std::floor(degree) || degree < 0 ||
        degree > static_cast<long double>(kMostRoots))
        return refuse(1, "the degree, a whole number from 0 to 40");
    p = numeric::Polynomial{};
    p.degree = static_cast<int16_t>(degree);
    const std::size_t needed = static_cast<std::size_t>(p.degree) + 4;
    if (lines.size() < needed)
        return refuse(lines.size() + 1, "the file ends before its coefficients, cte and factor");
    for (std::size_t i = 1; i < needed; ++i) {
        long double v;
        if (!number_of(lines[i], v))
            return refuse(i + 1, "not a finite number");
        if (i <= static_cast<std::size_t>(p.degree) + 1)
            p.a[i - 1] = v;
        else if (i == needed - 2)
            p.cte = v;
        else
            factor = v;
    }
    for (std::size_t i = needed; i < lines.size(); ++i)
        if (!lines[i].empty())
            return refuse(i + 1, "text after the factor");
    if (p.a[p.degree] == 0 && p.degree > 0)
        return refuse(static_cast<std::size_t>(p.degree) + 2, "the highest coefficient is zero");
    return true;
}

// Divides out every root at r that p holds to the precision of its coefficients. The
// files "save design" writes hold the zeros of a digital design at z = 1 and z = -1
// exactly (the binomials of (z + 1)^n), and at such a multiple root the root finder does
// not converge; an exact root comes out exact.
void take_exact_roots(numeric::Polynomial& p, long double r, std::vector<FileRoot>& roots)
{
    while (p.degree > 0) {
        long double value = 0, size = 0;
        for (int i = p.degree; i >= 0; --i) {
            value = value * r + p.a[i];
            size = size * std::fabs(r) + std::fabs(p.a[i]);
        }
        if (!(std::fabs(value) <= 1e-15L * size))
            return;
        // Synthetic division by (x - r); the remainder is the rounding just tested.
        long double carry = p.a[p.degree];
        for (int i = p.degree - 1; i >= 0; --i) {
            const long double next = p.a[i] + carry * r;
            p.a[i] = carry;
            carry = next;
        }
        p.a[p.degree] = 0;
        --p.degree;
        roots.push_back({r, 0});
    }
}

bool roots_of(const numeric::Polynomial& polynomial, std::vector<FileRoot>& roots, const std::string& path,
              std::string& reason)
{
    numeric::Polynomial p = polynomial;
    for (long double r : {-1.0L, 1.0L})
        take_exact_roots(p, r, roots);
    numeric::Workspace& w = numeric::workspace();
    numeric::load_register(w.x, p);
    if (!numeric::RootsLib()) {
        reason = path + ": its roots could not be found";
        return false;
    }
    for (int i = 1; i <= p.degree; ++i)
        roots.push_back({w.zt.re[i], w.zt.im[i]});
    return true;
}

bool read_pair(const std::string& path, DesignFile& f, std::string& reason)
{
    const std::string stem = path.substr(0, path.size() - 3);
    const bool digital = ends_with(path, ".pz") || ends_with(path, ".ez");
    const std::string p_name = stem + (digital ? ".pz" : ".ps"), e_name = stem + (digital ? ".ez" : ".es");
    numeric::Polynomial P, E;
    long double p_factor = 1, e_factor = 1;
    if (!read_polynomial(p_name, P, p_factor, reason) || !read_polynomial(e_name, E, e_factor, reason))
        return false;
    if (p_factor != e_factor) {
        reason = e_name + ": its factor is not that of " + p_name;
        return false;
    }
    if (P.degree > E.degree || E.degree == 0) {
        reason = p_name + ": the design needs poles, and at most as many zeros";
        return false;
    }
    if (!roots_of(P, f.zeros, p_name, reason) || !roots_of(E, f.poles, e_name, reason))
        return false;
    f.gain = P.cte * P.a[P.degree] / (E.cte * E.a[E.degree]);
    f.normalization = digital ? 1 : p_factor;
    f.anadig = !digital ? int16_t{kContinuous} : f.anadig > kContinuous ? f.anadig : int16_t{kBilinear};
    return true;
}

}  // namespace

bool names_coefficients(const std::string& path)
{
    for (const char* tail : {".sos.csv", ".ps", ".es", ".pz", ".ez"})
        if (ends_with(path, tail))
            return true;
    return false;
}

bool import_coefficients(const std::string& path, DesignFile& file, std::string& reason)
{
    DesignFile f = file;
    f.approximation = kFileImported;
    f.poles.clear();
    f.zeros.clear();
    f.sections.clear();
    f.nx = f.ny = -1;
    f.fx.clear();
    f.fy.clear();
    f.biquads = false;
    if (ends_with(path, ".sos.csv")) {
        std::string text;
        if (!read_text(path, text, reason) || !read_sections(path, text, f, reason))
            return false;
    } else if (!read_pair(path, f, reason)) {
        return false;
    }
    if (f.zeros.size() > f.poles.size()) {
        reason = path + ": more zeros than poles";
        return false;
    }
    f.designed = true;
    f.order = static_cast<int16_t>(f.poles.size());
    file = std::move(f);
    return true;
}

}  // namespace design
