#include <cmath>
#include <cstdio>

#include "approx/characteristic.h"
#include "approx/complete.h"
#include "approx/field_words.h"
#include "design/driver.h"
#include "design/table.h"
#include "messages/messages.h"
#include "messages/refusals.h"
#include "shell/attenuation.h"
#include "shell/callbacks.h"
#include "shell/foreign.h"
#include "shell/layout.h"

namespace shell {

using namespace xview;
using messages::XPRINTF;
using messages::XREFUSE;

namespace {

constexpr int kMaxExtremes = 20;

design::Design& current() { return design::current(); }

void redisplay(xv_object* control) { xv_set(control, control->label); }

void show(xv_object* field, long double value)
{
    field->real_value = static_cast<double>(value);
    redisplay(field);
}

// The selectors' maxima come from the driver; before the first irregular design they
// are the toolkit's, so an index is checked before it reaches the tables of extremes.
bool selected(xv_object* selector, int& index)
{
    index = selector->int_value;
    if (index >= 1 && index <= kMaxExtremes)
        return true;
    XREFUSE("No extreme %d\n", index);
    return false;
}

void set_root_count(xv_object* field, int16_t& count, numeric::PointList& peaks, const char* refusal)
{
    design::Design& d = current();
    int k = field->int_value;
    if ((k - d.n) % 2 != 0) {
        XPRINTF("%s\n", refusal);
        field->int_value = count;
        redisplay(field);
        return;
    }
    count = static_cast<int16_t>(k);
    approx::FDefault(d.n, count, peaks);
}

}  // namespace

void Npx(xv_object*) { set_root_count(panels().tpx, current().nx, current().fx, approx::words::kWrongParityX); }
void Npy(xv_object*) { set_root_count(panels().tpy, current().ny, current().fy, approx::words::kWrongParityY); }

namespace {

// The two sides of the window, the peaks of X(w) (passband) and those of the reflected
// Y(w) (stopband): each has its selector, its peak and attenuation fields and its rule
// from peak to attenuation and back.
struct Side {
    xv_object* selector;
    xv_object* peak_field;
    xv_object* attenuation_field;
    numeric::PointList design::Design::*peaks;
    long double (*attenuation)(const design::Design& d, long double peak);
    long double (*peak)(const design::Design& d, long double attenuation);
};

Side passband()
{
    const Panels& p = panels();
    return {p.tchangefx, p.tfxto, p.tchangeAx, &design::Design::fx,
            [](const design::Design& d, long double f) { return passband_attenuation(d.epsilon, f); },
            [](const design::Design& d, long double a) { return passband_peak(d.epsilon, a); }};
}

Side stopband()
{
    const Panels& p = panels();
    return {p.tchangefy, p.tfyto, p.tchangeAy, &design::Design::fy,
            [](const design::Design& d, long double f) { return stopband_attenuation(d.epsilon, d.alpha, f); },
            [](const design::Design& d, long double a) { return stopband_peak(d.epsilon, d.alpha, a); }};
}

bool show_selected(const Side& side)
{
    int i;
    if (!selected(side.selector, i))
        return false;
    show(side.peak_field, (current().*side.peaks)[i]);
    return true;
}

// A peak that is not a finite number would poison the whole optimisation, so it is
// refused and the field shows the stored peak again.
void change_peak(const Side& side)
{
    design::Design& d = current();
    int i;
    if (!selected(side.selector, i))
        return;
    long double v = side.peak_field->real_value;
    if (!std::isfinite(v)) {
        XREFUSE("Invalid peak value\n");
        show(side.peak_field, (d.*side.peaks)[i]);
        return;
    }
    (d.*side.peaks)[i] = v;
    show(side.attenuation_field, side.attenuation(d, v));
}

// An attenuation below 0 dB (or 0 dB in the stopband) has no peak value; it is refused
// and the field shows the attenuation of the stored peak again. A zero peak has no sign
// to keep: negating it would show "-0".
void change_attenuation(const Side& side)
{
    design::Design& d = current();
    int i;
    if (!selected(side.selector, i))
        return;
    long double& stored = (d.*side.peaks)[i];
    long double f = side.peak(d, side.attenuation_field->real_value);
    if (!std::isfinite(f)) {
        XREFUSE("Invalid attenuation\n");
        show(side.attenuation_field, side.attenuation(d, stored));
        return;
    }
    if (stored < 0 && f != 0)
        f = -f;
    stored = f;
    show(side.peak_field, f);
}

}  // namespace

void Ntchangefx(xv_object*)
{
    if (show_selected(passband()))
        Changefx(panels().tfxto);
}

void Ntchangefy(xv_object*)
{
    if (show_selected(stopband()))
        Changefy(panels().tfyto);
}

void Changefx(xv_object*) { change_peak(passband()); }
void Changefy(xv_object*) { change_peak(stopband()); }
void ChangeAx(xv_object*) { change_attenuation(passband()); }
void ChangeAy(xv_object*) { change_attenuation(stopband()); }

void ListExtremes(xv_object*)
{
    const design::Design& d = current();
    XPRINTF("Extremes of X(w):\n");
    for (int i = 1; i <= (d.n - d.nx) / 2; ++i)
        XPRINTF("fx(%d)=%Lg (%Lg dB)\n", i, d.fx[i], passband_attenuation(d.epsilon, d.fx[i]));
    XPRINTF("Extremes of Y(w):\n");
    for (int j = 1; j <= (d.n - d.ny) / 2; ++j) {
        char attenuation[64];
        if (d.fy[j] == 0)
            std::snprintf(attenuation, sizeof attenuation, "infinity");
        else
            std::snprintf(attenuation, sizeof attenuation, "%Lg dB", stopband_attenuation(d.epsilon, d.alpha, d.fy[j]));
        XPRINTF("fy(%d)=%Lg (%s)\n", j, d.fy[j], attenuation);
    }
}

void Complete(xv_object*) { design::set_last_outcome(approx::CompleteDesign(current())); }

void HelpIrregular(xv_object*)
{
    // The help starts on a page of its own.
    xv_object* tty = windows().tty1;
    tty->pen_y = tty->height;
    ttysw_output(tty, "");
    static const char* const lines[] = {
        "Irregular filters:\n",
        "All the parameters refer to the continuous\n",
        "low-pass prototype.\n",
        "fx=Peak values of the normalized charac-\n",
        "  teristic function at passband.\n",
        "  They control the passband attenuation maxima\n",
        "  from low to high w. The attenuations can be\n",
        "  specified instead of the fx.\n",
        "  fx=0 create double attenuation zeros.\n",
        "fy=Peak values of the inverted and reflected\n",
        "  normalized characteristic function.\n",
        "  They control the stopband attenuation minima\n",
        "  from high to low w. The attenuations can be\n",
        "  specified instead of the fy.\n",
        "  fy=0 create double transmission zeros.\n",
        "The default values produce an elliptic filter.\n",
    };
    for (const char* line : lines)
        XPRINTF("%s", line);
}

}  // namespace shell
