#include <cmath>
#include <string>
#include <vector>

#include "design/design.h"
#include "platform/graphics.h"
#include "plots/colors.h"
#include "plots/legend.h"
#include "plots/parameters.h"
#include "plots/pixels.h"
#include "plots/root_readout.h"
#include "plots/roots_window.h"

namespace plots {

namespace {

constexpr int kHorizontal = 0;

struct Square {
    bool dragging = false;
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
} square;

void outline() { platform::rectangle(square.x1, square.y1, square.x2, square.y2); }

void drag_event()
{
    platform::setwritemode(platform::XOR_PUT);
    platform::setcolor(cor[6]);
    if (xview::toolkit().ie_code == xview::LOC_DRAG) {
        outline();
        square.y2 = xview::toolkit().ie_locy;
        square.x2 = clamped_pixel(square.x1 + std::floor((square.y1 - square.y2) * ax / ay + 0.5L),
                                  -32000, 32000, square.x1);
        outline();
        return;
    }
    square.dragging = false;
    outline();
    platform::setwritemode(platform::COPY_PUT);
    if (square.x1 < square.x2 && square.y1 < square.y2) {
        txmin = (square.x1 - bx) / ax;
        tymin = (square.y2 - by) / ay;
        tdelta = (square.y1 - square.y2) / ay;
        NotifyRoots(nullptr);
    }
}

bool root_found = false;

// Nine pixel rows to a line; the box grows with the lines, two more for a z-plane root.
void readout()
{
    const std::vector<std::string> lines = root_readout(design::filter[ratual], rpolos, ix, rx, ry);
    const int bottom = rymin + 9 * static_cast<int>(lines.size());
    int x = rxmax + 5;
    platform::setfillstyle(platform::SOLID_FILL, cor[8]);
    platform::bar(rxmax + 3, rymin + 1, rxmax + 91, bottom + 1);
    platform::setcolor(cor[0]);
    platform::rectangle(rxmax + 2, rymin, rxmax + 92, bottom + 2);
    platform::settextstyle(platform::SMALL_FONT, kHorizontal, 4);
    for (std::size_t i = 0; i < lines.size(); ++i)
        platform::outtextxy(x, rymin + 9 * static_cast<int>(i), lines[i].c_str());
}

void select_nearest_root()
{
    rx1 = (xview::toolkit().ie_locx - bx) / ax;
    ry1 = (xview::toolkit().ie_locy - by) / ay;
    rdist = 1e38L;
    root_found = false;
    for (int k = 0; k <= design::ndesigns; ++k) {
        const design::Design& d = design::filter[k];
        if (!d.designed)
            continue;
        DisplayedRoots r = displayed_roots(d);
        rnorm = r.scale;
        Testar(k, r.crosses_count, *r.crosses, 1);
        Testar(k, r.zeros_count, d.tzeros, 0);
    }
    // Nothing completed, or no distance that compares (a view that is not a number).
    if (!root_found)
        return;
    platform::setwritemode(platform::XOR_PUT);
    platform::setcolor(cor[1]);
    platform::rectangle(xcsr - 5, ycsr - 5, xcsr + 5, ycsr + 5);
    xcsr = rlimx(rx);
    ycsr = rlimy(ry);
    platform::rectangle(xcsr - 5, ycsr - 5, xcsr + 5, ycsr + 5);
    platform::setwritemode(platform::COPY_PUT);
    readout();
}

}  // namespace

void Testar(int k, int count, const numeric::RootList& roots, int pole)
{
    for (int i = 1; i <= count; ++i) {
        long double d = std::fabs(rx1 - roots.re[i] * rnorm) + std::fabs(ry1 - roots.im[i] * rnorm);
        if (d < rdist) {
            rdist = d;
            ratual = static_cast<int16_t>(k);
            rpolos = static_cast<int16_t>(pole);
            rx = roots.re[i] * rnorm;
            ry = roots.im[i] * rnorm;
            ix = static_cast<int16_t>(i);
            root_found = true;
        }
    }
}

void EventsRoots(xview::xv_object*)
{
    xview::Toolkit& tk = xview::toolkit();
    if (square.dragging) {
        drag_event();
        return;
    }
    switch (tk.ie_code) {
    case xview::LEFT_PRESS:
        square.x1 = square.x2 = tk.ie_locx;
        square.y1 = square.y2 = tk.ie_locy;
        square.dragging = true;
        return;
    case ' ': case xview::MIDDLE_PRESS: case xview::LOC_DRAG:
        select_nearest_root();
        return;
    case '+':
        tymin += tdelta / 4;
        txmin += tdelta / 4;
        tdelta /= 2;
        break;
    case '-':
        tymin -= tdelta / 2;
        txmin -= tdelta / 2;
        tdelta *= 2;
        break;
    case xview::KEY_UP: tymin += tdelta / 4; break;
    case xview::KEY_DOWN: tymin -= tdelta / 4; break;
    case xview::KEY_RIGHT: txmin += tdelta / 4; break;
    case xview::KEY_LEFT: txmin -= tdelta / 4; break;
    case 'k': case 'K': toggle_legend(kRootsLegend); break;
    case 'n': case 'N': root_numbers = !root_numbers; break;
    default: return;
    }
    NotifyRoots(nullptr);
}

}  // namespace plots
