#include <cmath>
#include <string>
#include <vector>

#include "design/table.h"
#include "platform/graphics.h"
#include "plots/colors.h"
#include "plots/legend.h"
#include "plots/parameters.h"
#include "plots/pixels.h"
#include "plots/root_readout.h"
#include "plots/roots_window.h"
#include "plots/views.h"

namespace plots {

namespace {

constexpr int kHorizontal = 0;

void outline()
{
    const DragOutline& square = views().roots.square;
    platform::rectangle(square.x1, square.y1, square.x2, square.y2);
}

void drag_event()
{
    RootsView& r = views().roots;
    DragOutline& square = r.square;
    platform::setwritemode(platform::XOR_PUT);
    platform::setcolor(cor[6]);
    if (xview::toolkit().ie_code == xview::LOC_DRAG) {
        outline();
        square.y2 = xview::toolkit().ie_locy;
        square.x2 = clamped_pixel(square.x1 + std::floor((square.y1 - square.y2) * r.ax / r.ay + 0.5L),
                                  -32000, 32000, square.x1);
        outline();
        return;
    }
    square.dragging = false;
    outline();
    platform::setwritemode(platform::COPY_PUT);
    if (square.x1 < square.x2 && square.y1 < square.y2) {
        r.txmin = (square.x1 - r.bx) / r.ax;
        r.tymin = (square.y2 - r.by) / r.ay;
        r.tdelta = (square.y1 - square.y2) / r.ay;
        NotifyRoots(nullptr);
    }
}

// Nine pixel rows to a line; the box grows with the lines, two more for a z-plane root.
void readout()
{
    const RootsView& r = views().roots;
    const int16_t rxmax = r.rxmax, rymin = r.rymin;
    const std::vector<std::string> lines = root_readout(design::table().filter[r.ratual], r.rpolos, r.ix, r.rx, r.ry);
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
    RootsView& view = views().roots;
    view.rx1 = (xview::toolkit().ie_locx - view.bx) / view.ax;
    view.ry1 = (xview::toolkit().ie_locy - view.by) / view.ay;
    view.rdist = 1e38L;
    view.root_found = false;
    for (int k = 0; k <= design::table().ndesigns; ++k) {
        const design::Design& d = design::table().filter[k];
        if (!d.designed)
            continue;
        DisplayedRoots r = displayed_roots(d);
        view.rnorm = r.scale;
        Testar(k, r.crosses_count, *r.crosses, 1);
        Testar(k, r.zeros_count, d.tzeros, 0);
    }
    // Nothing completed, or no distance that compares (a view that is not a number).
    if (!view.root_found)
        return;
    int16_t &xcsr = view.xcsr, &ycsr = view.ycsr;
    platform::setwritemode(platform::XOR_PUT);
    platform::setcolor(cor[1]);
    platform::rectangle(xcsr - 5, ycsr - 5, xcsr + 5, ycsr + 5);
    xcsr = rlimx(view.rx);
    ycsr = rlimy(view.ry);
    platform::rectangle(xcsr - 5, ycsr - 5, xcsr + 5, ycsr + 5);
    platform::setwritemode(platform::COPY_PUT);
    readout();
}

}  // namespace

void Testar(int k, int count, const numeric::RootList& roots, int pole)
{
    RootsView& v = views().roots;
    for (int i = 1; i <= count; ++i) {
        long double d = std::fabs(v.rx1 - roots.re[i] * v.rnorm) + std::fabs(v.ry1 - roots.im[i] * v.rnorm);
        if (d < v.rdist) {
            v.rdist = d;
            v.ratual = static_cast<int16_t>(k);
            v.rpolos = static_cast<int16_t>(pole);
            v.rx = roots.re[i] * v.rnorm;
            v.ry = roots.im[i] * v.rnorm;
            v.ix = static_cast<int16_t>(i);
            v.root_found = true;
        }
    }
}

void EventsRoots(xview::xv_object*)
{
    RootsView& v = views().roots;
    DragOutline& square = v.square;
    long double &txmin = v.txmin, &tymin = v.tymin, &tdelta = v.tdelta;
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
    case 'n': case 'N': v.root_numbers = !v.root_numbers; break;
    default: return;
    }
    NotifyRoots(nullptr);
}

}  // namespace plots
