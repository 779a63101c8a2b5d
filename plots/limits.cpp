#include "approx/panel.h"
#include "design/design.h"
#include "platform/graphics.h"
#include "plots/colors.h"
#include "plots/frequency_window.h"
#include "plots/scales.h"
#include "plots/views.h"

namespace plots {

namespace {

int16_t X(long double f) { return flimx(f); }
int16_t Y(long double g) { return flimy(g, views().frequency.ag, views().frequency.bg); }

// A region wholly outside the view is clamped to a line on its border: it is not shown.
void region(int left, int top, int right, int bottom)
{
    if (left < right && top < bottom)
        platform::bar(left, top, right, bottom);
}

}  // namespace

void DrawLimits()
{
    approx::PanelValues p = approx::panel();
    long double amax = p.tamax, amin = p.tamin;
    const FrequencyView& v = views().frequency;
    const int16_t fxmin = v.fxmin, fxmax = v.fxmax, fymin = v.fymin, fymax = v.fymax;
    platform::setfillstyle(platform::LTSLASH_FILL, cor[5]);
    switch (p.stype) {
    case design::kLowPass:
        region(fxmin, Y(-amax), X(p.tlpf1), fymax);
        region(fxmin, fymin, X(p.tlpf2), Y(0));
        region(X(p.tlpf2), fymin, fxmax, Y(-amin));
        break;
    case design::kHighPass:
        region(fxmin, fymin, X(p.thpf1), Y(-amin));
        region(X(p.thpf1), fymin, fxmax, Y(0));
        region(X(p.thpf2), Y(-amax), fxmax, fymax);
        break;
    case design::kBandPass:
        region(fxmin, fymin, X(p.tbpf1), Y(-amin));
        region(X(p.tbpf1), fymin, X(p.tbpf4), Y(0));
        region(X(p.tbpf2), Y(-amax), X(p.tbpf3), fymax);
        region(X(p.tbpf4), fymin, fxmax, Y(-amin));
        break;
    case design::kBandReject:
        region(fxmin, Y(-amax), X(p.tbrf1), fymax);
        region(fxmin, fymin, fxmax, Y(0));
        region(X(p.tbrf2), Y(0), X(p.tbrf3), Y(-amin));
        region(X(p.tbrf4), Y(-amax), fxmax, fymax);
        break;
    default:
        break;   // no filter type chosen yet: nothing is forbidden
    }
}

}  // namespace plots
