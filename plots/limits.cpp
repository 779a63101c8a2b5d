/*
 * Hatches, with three or four bars per filter type, the gains that the specification in the
 * controls rules out. Each call reads the panel afresh and maps its values through flimx and
 * flimy, so a limit outside the view is clamped to the plot edge. Attenuations enter negated,
 * because the rows stand for gains.
 */
#include "approx/panel.h"
#include "design/design.h"
#include "platform/graphics.h"
#include "plots/colors.h"
#include "plots/frequency_window.h"
#include "plots/scales.h"

namespace plots {

namespace {

int16_t X(long double f) { return flimx(f); }
int16_t Y(long double g) { return flimy(g, ag, bg); }

}  // namespace

void DrawLimits()
{
    approx::PanelValues p = approx::panel();
    long double amax = p.tamax, amin = p.tamin;
    platform::setfillstyle(platform::LTSLASH_FILL, cor[5]);
    switch (p.stype) {
    case design::kLowPass:
        // With tamax 1 and tamin 40 the three bars cover gains below -1 dB up to tlpf1, above 0 dB
        // up to tlpf2, and above -40 dB from there on.
        platform::bar(fxmin, Y(-amax), X(p.tlpf1), fymax);
        platform::bar(fxmin, fymin, X(p.tlpf2), Y(0));
        platform::bar(X(p.tlpf2), fymin, fxmax, Y(-amin));
        break;
    case design::kHighPass:
        platform::bar(fxmin, fymin, X(p.thpf1), Y(-amin));
        platform::bar(X(p.thpf1), fymin, fxmax, Y(0));
        platform::bar(X(p.thpf2), Y(-amax), fxmax, fymax);
        break;
    case design::kBandPass:
        platform::bar(fxmin, fymin, X(p.tbpf1), Y(-amin));
        platform::bar(X(p.tbpf1), fymin, X(p.tbpf4), Y(0));
        platform::bar(X(p.tbpf2), Y(-amax), X(p.tbpf3), fymax);
        platform::bar(X(p.tbpf4), fymin, fxmax, Y(-amin));
        break;
    case design::kBandReject:
        platform::bar(fxmin, Y(-amax), X(p.tbrf1), fymax);
        platform::bar(fxmin, fymin, fxmax, Y(0));
        platform::bar(X(p.tbrf2), Y(0), X(p.tbrf3), Y(-amin));
        platform::bar(X(p.tbrf4), Y(-amax), fxmax, fymax);
        break;
    default:
        break;   // no filter type chosen yet: nothing is forbidden
    }
}

}  // namespace plots
