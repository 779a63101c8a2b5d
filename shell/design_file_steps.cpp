#include "shell/design_file_steps.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "design/coefficient_import.h"
#include "design/table.h"
#include "design/text_file.h"
#include "messages/messages.h"
#include "messages/refusals.h"
#include "shell/layout.h"
#include "shell/panel_fields.h"
#include "shell/parameter_fields.h"
#include "shell/precision_fields.h"

namespace shell {

using messages::XPRINTF;
using messages::XREFUSE;

namespace {

design::Design& current() { return design::current(); }

int16_t panel_approximation()
{
    const Panels& p = panels();
    if (p.spolynomial->value != 0)
        return p.spolynomial->value == 1 ? design::kFileButterworth : design::kFileChebyshev;
    if (p.sinverse->value != 0)
        return design::kFileInverseChebyshev;
    if (p.srational->value != 0)
        return p.srational->value == 1 ? design::kFileElliptic : design::kFileIrregular;
    return design::kFileImported;
}

void capture_panel(design::DesignFile& f)
{
    const Panels& p = panels();
    f.title = p.ttitle->text_value;
    f.approximation = panel_approximation();
    for (const ChoiceField& c : kChoiceFields)
        if (c.saved)
            f.*c.saved = c.whole_number ? (p.*c.control)->int_value : (p.*c.control)->value;
    for (const RealField& r : kRealFields)
        saved_value(f, r) = (p.*r.control)->real_value;
}

// The extremes belong to the panel only once "Design" has prepared them for its order.
void capture_irregular(design::DesignFile& f)
{
    const design::Design& d = current();
    if (f.approximation != design::kFileIrregular || d.rational != design::kIrregular || d.n != f.order)
        return;
    f.nx = d.nx;
    f.ny = d.ny;
    f.fx.assign(d.fx + 1, d.fx + 1 + (d.n - d.nx) / 2);
    f.fy.assign(d.fy + 1, d.fy + 1 + (d.n - d.ny) / 2);
}

void capture_windows(design::DesignFile& f)
{
    const Panels& p = panels();
    f.precision = read_precision(p);
    for (const ParameterReal& r : kParameterReals)
        f.*r.saved = (p.*r.control)->real_value;
    for (const ParameterChoice& c : kParameterChoices)
        f.*c.saved = c.whole_number ? (p.*c.control)->int_value : (p.*c.control)->value;
}

void capture_design(design::DesignFile& f)
{
    const design::Design& d = current();
    if (!d.designed)
        return;
    const bool digital = d.anadig > design::kContinuous;
    f.designed = true;
    f.gain = (digital ? d.Pz : d.Ps).cte / (digital ? d.Ez : d.Es).cte;
    f.normalization = d.normalization;
    for (int i = 1; i <= d.npoles; ++i)
        f.poles.push_back({d.poles.re[i], d.poles.im[i]});
    for (int i = 1; i <= d.nzeros; ++i)
        f.zeros.push_back({d.tzeros.re[i], d.tzeros.im[i]});
    for (int k = 1; k <= d.nbiquads && k <= design::kMaxSections; ++k) {
        const design::Section& s = d.biquad[k];
        f.sections.push_back({{s.pole[0], s.pole[1]}, {s.zero[0], s.zero[1]}});
    }
    f.biquads = d.biquadsdesigned != 0;
}

// What the design is completed from: the Approximation and limits windows, the
// irregular peaks, the unit the edges are given in and the precision.
bool same_specification(const design::DesignFile& a, const design::DesignFile& b)
{
    for (const ChoiceField& c : kChoiceFields)
        if (c.saved && a.*c.saved != b.*c.saved)
            return false;
    for (const RealField& r : kRealFields)
        if (saved_value(a, r) != saved_value(b, r))
            return false;
    for (const PrecisionWhole& w : kPrecisionWholes)
        if (a.precision.*w.value != b.precision.*w.value)
            return false;
    for (const PrecisionReal& r : kPrecisionReals)
        if (a.precision.*r.value != b.precision.*r.value)
            return false;
    return a.approximation == b.approximation && a.nx == b.nx && a.ny == b.ny && a.fx == b.fx && a.fy == b.fy &&
           a.unit == b.unit;
}

// Rounding apart, a reopened design is the saved one; another machine's arithmetic
// (the page's 128-bit long double) differs in the fifteenth digit.
constexpr long double kSameRoot = 1e-12L;

struct Difference {
    long double most = 0;
    std::string where;
    void note(long double saved, long double now, const std::string& what)
    {
        const long double d = std::fabs(saved - now) / std::max(1.0L, std::fabs(saved));
        if (d > most) {
            most = d;
            where = what;
        }
    }
    void note(const std::vector<design::FileRoot>& saved, const std::vector<design::FileRoot>& now, const char* what)
    {
        for (std::size_t i = 0; i < saved.size(); ++i) {
            const long double size = std::max(1.0L, std::hypot(saved[i].re, saved[i].im));
            const long double d = std::hypot(saved[i].re - now[i].re, saved[i].im - now[i].im) / size;
            if (d > most) {
                most = d;
                where = std::string(what) + " " + std::to_string(i + 1);
            }
        }
    }
};

}  // namespace

design::DesignFile capture_design_file()
{
    design::DesignFile f;
    capture_panel(f);
    capture_irregular(f);
    capture_windows(f);
    capture_design(f);
    return f;
}

void options_from_design_file(const design::DesignFile& f, BatchOptions& o)
{
    static_assert(int(Approximation::irregular) == design::kFileIrregular);
    o.type = f.type;
    if (f.approximation != design::kFileImported)
        o.approximation = static_cast<Approximation>(f.approximation);
    o.order = f.order;
    o.amax = f.amax;
    o.amin = f.amin;
    o.time = f.anadig;
    o.fs = f.sampling;
    o.title = f.title;
    o.unit = f.unit;
    o.fmin = f.wmin;
    o.fmax = f.wmax;
    o.fscale = f.scale;
    o.segments = f.segments;
    o.precision = f.precision;
    o.design_file = std::make_shared<design::DesignFile>(f);
}

IrregularEntries irregular_entries(const BatchOptions& o)
{
    IrregularEntries e{o.nx, o.ny, o.fx, o.fy, o.ax, o.ay};
    const design::DesignFile* f = o.design_file.get();
    if (!f || f->nx < 0 || o.approximation != Approximation::irregular)
        return e;
    if (e.nx < 0 && e.ny < 0) {
        e.nx = f->nx;
        e.ny = f->ny;
    }
    if (e.fx.empty() && e.ax.empty())
        e.fx.assign(f->fx.begin(), f->fx.end());
    if (e.fy.empty() && e.ay.empty())
        e.fy.assign(f->fy.begin(), f->fy.end());
    return e;
}

void keep_exact_extremes(const BatchOptions& o)
{
    const design::DesignFile* f = o.design_file.get();
    design::Design& d = current();
    if (!f || f->nx < 0 || o.approximation != Approximation::irregular || d.nx != f->nx || d.ny != f->ny)
        return;
    if (o.fx.empty() && o.ax.empty() && f->fx.size() == static_cast<std::size_t>((d.n - d.nx) / 2))
        std::copy(f->fx.begin(), f->fx.end(), d.fx + 1);
    if (o.fy.empty() && o.ay.empty() && f->fy.size() == static_cast<std::size_t>((d.n - d.ny) / 2))
        std::copy(f->fy.begin(), f->fy.end(), d.fy + 1);
}

// The pairing numbers the file's roots: a design the options made another has others.
bool restore_pairing(const BatchOptions& o)
{
    const design::DesignFile* f = o.design_file.get();
    design::Design& d = current();
    if (!f || f->sections.empty() || !d.designed || !same_specification(*f, capture_design_file()))
        return false;
    if (f->poles.size() != static_cast<std::size_t>(d.npoles) ||
        f->zeros.size() != static_cast<std::size_t>(d.nzeros)) {
        XREFUSE("The pairing saved is for %zu poles and %zu zeros; the design has %d and %d\n", f->poles.size(),
                f->zeros.size(), d.npoles, d.nzeros);
        return false;
    }
    for (std::size_t k = 0; k < f->sections.size(); ++k) {
        design::Section& s = d.biquad[k + 1];
        std::copy(std::begin(f->sections[k].pole), std::end(f->sections[k].pole), s.pole);
        std::copy(std::begin(f->sections[k].zero), std::end(f->sections[k].zero), s.zero);
    }
    return true;
}

bool check_against_file(const design::DesignFile& file, const char* name)
{
    if (!file.designed || file.approximation == design::kFileImported)
        return true;
    const design::DesignFile now = capture_design_file();
    if (!same_specification(file, now)) {
        XPRINTF("The design is not that of %s: it is not compared with the roots saved there\n", name);
        return true;
    }
    if (!now.designed) {
        XREFUSE("%s holds a completed design, which was not completed again\n", name);
        return false;
    }
    if (now.poles.size() != file.poles.size() || now.zeros.size() != file.zeros.size()) {
        XREFUSE("The design differs from the roots saved in %s: %zu poles and %zu zeros, the file %zu and %zu\n",
                name, now.poles.size(), now.zeros.size(), file.poles.size(), file.zeros.size());
        return false;
    }
    Difference diff;
    diff.note(file.poles, now.poles, "pole");
    diff.note(file.zeros, now.zeros, "zero");
    diff.note(file.gain, now.gain, "gain");
    diff.note(file.normalization, now.normalization, "normalization");
    if (diff.most > kSameRoot) {
        XREFUSE("The design differs from the roots saved in %s: by %.3Lg (relative, at its %s)\n", name,
                diff.most, diff.where.c_str());
        return false;
    }
    XPRINTF("The design agrees with the roots saved in %s\n", name);
    return true;
}

bool preload_design_file(int argc, const char* const* argv, BatchOptions& options, std::string& refusal)
{
    const char* path = nullptr;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--from") == 0)
            path = argv[++i];
    if (!path)
        return true;
    design::DesignFile file;
    std::string reason;
    const bool loaded = design::names_coefficients(path) ? design::import_coefficients(path, file, reason)
                                                          : design::load_design_file(path, file, reason);
    if (!loaded) {
        refusal = "* " + reason;
        return false;
    }
    options_from_design_file(file, options);
    return true;
}

bool save_design_file_at(const char* path)
{
    const design::DesignFile f = capture_design_file();
    design::TextFile file;
    if (design::holds_control_character(f.title.c_str()))
        file.refuse("the title holds a control character");
    file.add_bytes(design::design_file_text(f));
    return design::save_text_at(path, file, "Design");
}

}  // namespace shell
