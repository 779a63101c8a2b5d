#include <algorithm>
#include <cmath>
#include <cstdio>

#include "design/table.h"
#include "platform/graphics.h"
#include "plots/colors.h"
#include "plots/evaluate.h"
#include "plots/frequency_window.h"
#include "plots/parameters.h"
#include "plots/scales.h"
#include "plots/views.h"

namespace plots {

namespace {

constexpr int kHorizontal = 0;

void draw_marker(const FrequencyView& v)
{
    platform::setcolor(cor[6]);
    platform::line(v.fcolcsr, v.fymin, v.fcolcsr, v.fymax);
    platform::setcolor(cor[1]);
    platform::rectangle(v.fcolcsr - 4, v.fycsr - 4, v.fcolcsr + 4, v.fycsr + 4);
}

// The readout names its design in the design's colour and every value with its unit.
void readout(const design::Design& d, int k)
{
    const FrequencyView& v = views().frequency;
    const int16_t fcsr = v.fcsr, fxmin = v.fxmin, fymax = v.fymax;
    const bool hertz = frequency_parameters().sHertz == 1;
    char text[5][80];
    std::snprintf(text[0], sizeof text[0], "Design %d %s", k + 1, d.title);
    std::snprintf(text[1], sizeof text[1], "F:%11.5Lf %s", v.Frq[fcsr], hertz ? "Hz" : "rad/s");
    std::snprintf(text[2], sizeof text[2], "G:%11.5Lf dB", d.gain[fcsr]);
    std::snprintf(text[3], sizeof text[3], "P:%11.5Lf deg", d.phase[fcsr]);
    std::snprintf(text[4], sizeof text[4], "D:%11.5Lf s", d.delay[fcsr]);
    platform::settextstyle(platform::SMALL_FONT, kHorizontal, 4);
    int width = 0;
    for (const char* line : text)
        width = std::max(width, platform::textwidth(line));
    const int left = fxmin + 3, right = left + width + 6, top = fymax - 49;
    platform::setfillstyle(platform::SOLID_FILL, cor[8]);
    platform::bar(left + 1, top + 1, right - 1, fymax - 4);
    platform::setcolor(cor[0]);
    platform::rectangle(left, top, right, fymax - 3);
    for (int i = 0; i < 5; ++i) {
        platform::setcolor(i == 0 ? cor[k] : cor[0]);
        platform::outtextxy(left + 3, fymax - 50 + 9 * i, text[i]);
    }
}

}  // namespace

void HideCursor()
{
    FrequencyView& v = views().frequency;
    if (v.fcolcsr == -100 && v.fycsr == -100)
        return;
    platform::setwritemode(platform::XOR_PUT);
    draw_marker(v);
    platform::setwritemode(platform::COPY_PUT);
    v.fcolcsr = v.fycsr = -100;
}

void DrawCursor()
{
    FrequencyView& v = views().frequency;
    const design::Table& t = design::table();
    const int16_t fcsr_design = v.fcsr_design;
    const int k = fcsr_design >= 0 && fcsr_design <= t.ndesigns && t.filter[fcsr_design].designed
                      ? fcsr_design
                      : t.inuse;
    const design::Design& d = t.filter[k];
    // The buffers of a design that is not completed hold nothing worth reading.
    if (!t.frequency_valid || !d.designed || !design::current().designed)
        return;
    // A cursor left beyond a shorter grid comes back to its last point.
    if (v.fcsr > v.ultpt)
        v.fcsr = v.ultpt < 0 ? 0 : v.ultpt;
    platform::setwritemode(platform::XOR_PUT);
    draw_marker(v);
    v.fycsr = flimy(d.gain[v.fcsr], v.ag, v.bg);
    v.fcolcsr = static_cast<int16_t>(v.fcsr * v.ah + v.bh);
    draw_marker(v);
    platform::setwritemode(platform::COPY_PUT);

    readout(d, k);
}

}  // namespace plots
