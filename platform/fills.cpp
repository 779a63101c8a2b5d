/*
 * Paints the filled shapes: bars, bars with depth, polygons and bounded fills. Areas are cut into
 * horizontal spans for device::fill_span, which takes screen coordinates, so the viewport's left
 * and top are added first; line and rectangle get the caller's coordinates unshifted. bar,
 * fillpoly and floodfill take the clip window once per call and report to the device through
 * touched after drawing.
 */
#include <algorithm>
#include <vector>

#include "platform/device.h"

namespace platform {

using device::state;

void bar(int left, int top, int right, int bottom)
{
    const viewporttype& v = state().view;
    const device::Clip c = device::clip_window();
    const int x1 = std::min(left, right) + v.left, x2 = std::max(left, right) + v.left;
    const int y1 = std::min(top, bottom) + v.top, y2 = std::max(top, bottom) + v.top;
    // Only the rows are cut to the clip window here; the columns go to fill_span uncut, together
    // with the window. A bar wholly above or below the window makes the loop empty.
    for (int y = std::max(y1, c.top); y <= std::min(y2, c.bottom); ++y) device::fill_span(x1, x2, y, c);
    device::touched();
}

void bar3d(int left, int top, int right, int bottom, int depth, int topflag)
{
    bar(left, top, right, bottom);
    rectangle(left, top, right, bottom);
    // Depth runs right and up: corners (10, 50) and (20, 90) with depth 5 put the far edge from
    // (25, 85) to (25, 45). Zero or less leaves a flat, outlined bar.
    if (depth <= 0) return;
    const int l = std::min(left, right), r = std::max(left, right);
    const int t = std::min(top, bottom), b = std::max(top, bottom);
    line(r, b, r + depth, b - depth);
    line(r + depth, b - depth, r + depth, t - depth);
    if (topflag) {
        line(r, t, r + depth, t - depth);
        line(l, t, l + depth, t - depth);
        line(l + depth, t - depth, r + depth, t - depth);
    }
}

void fillpoly(int npoints, const int* points)
{
    // Must come before points[1] is read, as an empty list has no first point.
    if (npoints < 2) return;
    const viewporttype& v = state().view;
    const device::Clip c = device::clip_window();
    int ymin = points[1], ymax = points[1];
    for (int i = 1; i < npoints; ++i) {
        ymin = std::min(ymin, points[2 * i + 1]);
        ymax = std::max(ymax, points[2 * i + 1]);
    }
    // Even-odd spans between edge crossings at each row; the outline drawn after covers
    // the boundary pixels the rounding of the crossings may leave.
    // Only rows that can show are scanned, whatever the points.
    ymin = std::max(ymin, c.top - v.top);
    ymax = std::min(ymax, c.bottom - v.top);
    std::vector<int> crossings;
    for (int y = ymin; y <= ymax; ++y) {
        crossings.clear();
        for (int i = 0; i < npoints; ++i) {
            const int j = (i + 1) % npoints;
            int x0 = points[2 * i], y0 = points[2 * i + 1], x1 = points[2 * j], y1 = points[2 * j + 1];
            // A level edge has no height to divide by below; the outline loop draws it.
            if (y0 == y1) continue;
            if (y0 > y1) std::swap(x0, x1), std::swap(y0, y1);
            // An edge owns its top row but not its bottom one, so a corner where the boundary
            // carries on downward counts once and the crossings of a row pair up.
            if (y < y0 || y >= y1) continue;
            // Adding the height rounds instead of cutting: the edge (0, 0) to (10, 4) at row 1
            // gives 24 / 8 = 3 for the exact 2.5.
            const long long run = static_cast<long long>(x1 - x0) * (y - y0) * 2 + (y1 - y0);
            crossings.push_back(x0 + static_cast<int>(run / (2LL * (y1 - y0))));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2)
            device::fill_span(crossings[k] + v.left, crossings[k + 1] + v.left, y + v.top, c);
    }
    for (int i = 0; i < npoints; ++i) {
        const int j = (i + 1) % npoints;
        line(points[2 * i], points[2 * i + 1], points[2 * j], points[2 * j + 1]);
    }
    device::touched();
}

void floodfill(int x, int y, int border)
{
    const viewporttype& v = state().view;
    const device::Clip c = device::clip_window();
    const int sx = x + v.left, sy = y + v.top;
    if (sx < c.left || sx > c.right || sy < c.top || sy > c.bottom) return;
    const int w = c.right - c.left + 1, h = c.bottom - c.top + 1;
    border &= 15;
    // The fill may paint the border colour or leave pixels as they were, so the region
    // is tracked apart from the pixels.
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(w) * h, 0);
    // Does no bounds check: callers must keep px and py inside the clip window, which seen covers
    // exactly.
    const auto open = [&](int px, int py) {
        return !seen[static_cast<std::size_t>(py - c.top) * w + (px - c.left)] &&
               state().pixels[py][px] != border;
    };
    std::vector<std::pair<int, int>> stack{{sx, sy}};
    while (!stack.empty()) {
        auto [px, py] = stack.back();
        stack.pop_back();
        // A stacked pixel may since have been taken by another run, and the starting pixel may
        // itself be border.
        if (!open(px, py)) continue;
        int l = px, r = px;
        while (l > c.left && open(l - 1, py)) --l;
        while (r < c.right && open(r + 1, py)) ++r;
        for (int i = l; i <= r; ++i) seen[static_cast<std::size_t>(py - c.top) * w + (i - c.left)] = 1;
        device::fill_span(l, r, py, c);
        for (int ny : {py - 1, py + 1}) {
            if (ny < c.top || ny > c.bottom) continue;
            // One seed per open stretch is enough, since a popped seed grows both ways: over
            // 10..20 with border at 15, seeds go in at 10 and 16.
            for (int i = l; i <= r; ++i)
                if (open(i, ny) && (i == l || !open(i - 1, ny))) stack.emplace_back(i, ny);
        }
    }
    device::touched();
}

}  // namespace platform
