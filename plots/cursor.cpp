/*
 * Draws the response cursor in XOR mode, where a second drawing at the same place erases the
 * first, and prints the values at its grid point. DrawCursor erases the old marker, moves it to
 * point fcsr and draws it again, reading the curve buffers and maps of the last repaint;
 * HideCursor only erases it.
 */
#include <cmath>
#include <cstdio>

#include "design/design.h"
#include "platform/graphics.h"
#include "plots/colors.h"
#include "plots/evaluate.h"
#include "plots/frequency_window.h"
#include "plots/scales.h"

namespace plots {

// Both coordinates at -100 mean that no marker is shown; fcsr survives hiding, so the cursor
// returns to its point.
int16_t fcsr = 0, fcolcsr = -100, fycsr = -100;

namespace {

constexpr int kHorizontal = 0;

void draw_marker()
{
    platform::setcolor(cor[6]);
    platform::line(fcolcsr, fymin, fcolcsr, fymax);
    platform::setcolor(cor[1]);
    platform::rectangle(fcolcsr - 4, fycsr - 4, fcolcsr + 4, fycsr + 4);
}

void readout_line(int row, const char* format, long double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    platform::outtextxy(fxmin + 6, row, text);
}

}  // namespace

void HideCursor()
{
    if (fcolcsr == -100 && fycsr == -100)
        return;
    platform::setwritemode(platform::XOR_PUT);
    draw_marker();
    platform::setwritemode(platform::COPY_PUT);
    fcolcsr = fycsr = -100;
}

void DrawCursor()
{
    const design::Design& d = design::filter[design::inuse];
    // The buffers of a design that is not completed hold nothing worth reading.
    if (!design::frequency_valid || !d.designed)
        return;
    // A cursor left beyond a shorter grid comes back to its last point.
    if (fcsr > ultpt)
        fcsr = ultpt < 0 ? 0 : ultpt;
    // The first draw_marker erases at the old coordinates, so these may change only after it.
    platform::setwritemode(platform::XOR_PUT);
    draw_marker();
    fycsr = flimy(d.gain[fcsr], ag, bg);
    fcolcsr = static_cast<int16_t>(fcsr * ah + bh);
    draw_marker();
    // The readout needs copy mode, or its bar would mix with the old text instead of covering it.
    platform::setwritemode(platform::COPY_PUT);

    platform::setfillstyle(platform::SOLID_FILL, cor[8]);
    platform::bar(fxmin + 4, fymax - 39, fxmin + 81, fymax - 4);
    platform::setcolor(cor[0]);
    platform::rectangle(fxmin + 3, fymax - 40, fxmin + 82, fymax - 3);
    platform::settextstyle(platform::SMALL_FONT, kHorizontal, 4);
    readout_line(fymax - 41, "F:%11.5Lf", Frq[fcsr]);
    readout_line(fymax - 32, "G:%11.5Lf", d.gain[fcsr]);
    readout_line(fymax - 23, "P:%11.5Lf", d.phase[fcsr]);
    readout_line(fymax - 14, "D:%11.5Lf", d.delay[fcsr]);
}

}  // namespace plots
