#include <algorithm>
#include <cstring>
#include <vector>

#include "mickey/mickey.h"
#include "platform/beep.h"
#include "platform/graphics.h"
#include "xview/xview.h"

namespace xview {

using namespace platform;

namespace {

bool overlaps(int start, int length, int other_start, int other_length)
{
    return start >= other_start ? start <= other_start + other_length
                                : start + length >= other_start;
}

// Exchanges the pixels of the frame's rectangle with its save area strip by strip, so a
// lifted frame needs no temporary figure beyond one strip of scratch.
void swap_with_save_area(const xv_object* frame)
{
    std::vector<unsigned char>& scratch = toolkit().scratch;
    figure* area = frame->save_area;
    const int right = frame->x + area->width;
    const int bottom = frame->y + area->height;
    for (int i = 0; i <= area->last_strip; ++i) {
        const int top = frame->y + i * area->strip_rows;
        const int last = std::min(top + area->strip_rows - 1, bottom);
        const std::size_t bytes = imagesize(frame->x, top, right, last);
        scratch.resize(std::max(scratch.size(), bytes));
        getimage(frame->x, top, right, last, scratch.data());
        putimage(frame->x, top, area->strips[i], COPY_PUT);
        std::memcpy(area->strips[i], scratch.data(), bytes);
    }
}

// The frame's picture goes into the given figure and what lay under it to the screen.
void lift_into(xv_object* frame, figure* picture)
{
    getfigure(frame->x, frame->y, frame->x + frame->width, frame->y + frame->height, picture);
    redraw_background(frame, 1);
    frame->save_area = picture;
}

// The frames from the top down to `last` along below; empty when `last` is not in the stack.
std::vector<xv_object*> range_down_to(xv_object* last)
{
    std::vector<xv_object*> range;
    xv_object* p = toolkit().active_w;
    while (true) {
        range.push_back(p);
        if (p == last) {
            return range;
        }
        p = p->below;
        if (p == toolkit().active_w) {
            return {};
        }
    }
}

std::vector<xv_object*> range_up(xv_object* from, const xv_object* to)
{
    std::vector<xv_object*> range{from};
    for (xv_object* p = from; p != to;) {
        p = p->above;
        range.push_back(p);
    }
    return range;
}

void mark_lifted(xv_object* frame, const std::vector<xv_object*>& range)
{
    frame->lifted = 0;
    for (xv_object* p : range) {
        if (p != frame) {
            p->lifted = static_cast<int16_t>(
                conflicts(p, frame->x, frame->y, frame->width, frame->height));
            frame->lifted = static_cast<int16_t>(frame->lifted | p->lifted);
        }
    }
}

// The memory test, then every new save area taken before a single pixel moves, so a
// restacking either happens whole or not at all.
bool reserve_save_areas(const std::vector<xv_object*>& range, std::vector<figure*>& fresh)
{
    long total = 0;
    for (xv_object* p : range) {
        if (p->lifted) {
            p->save_size = figuresize(0, 0, p->width, p->height);
            total += p->save_area == nullptr ? p->save_size : 0;
        }
    }
    const long available = maxavail() - total;
    for (xv_object* p : range) {
        if (p->lifted && p->save_size > available) {
            return false;
        }
    }
    for (xv_object* p : range) {
        figure* f = nullptr;
        if (p->lifted && p->save_area == nullptr) {
            f = getfiguremem(p->width, p->height);
            if (f == nullptr) {
                for (figure* taken : fresh) {
                    freefiguremem(taken);
                }
                fresh.clear();
                return false;
            }
        }
        fresh.push_back(f);
    }
    return true;
}

void move_to_top(xv_object* frame)
{
    Toolkit& tk = toolkit();
    frame->below->above = frame->above;
    frame->above->below = frame->below;
    frame->above = tk.active_w->above;
    tk.active_w->above->below = frame;
    tk.active_w->above = frame;
    frame->below = tk.active_w;
}

}  // namespace

int conflicts(const xv_object* frame, int x, int y, int w, int h)
{
    return overlaps(frame->x, frame->width, x, w) && overlaps(frame->y, frame->height, y, h);
}

int something_below(xv_object* frame, int x, int y, int w, int h)
{
    Toolkit& tk = toolkit();
    if (tk.wallpaper) {
        return 1;
    }
    if (tk.active_w == nullptr || frame == tk.active_w->above) {
        return 0;
    }
    const xv_object* bottom = tk.active_w->above;
    for (xv_object* p = frame->below; p != frame; p = p->below) {
        if (conflicts(p, x, y, w, h)) {
            return 1;
        }
        if (p == bottom) {
            break;
        }
    }
    return 0;
}

void size_adjust(int& x, int& y, int& w, int& h, int min_w, int min_h)
{
    if (w < min_w) {
        w = min_w;
    } else if (w > getmaxx()) {
        w = getmaxx();
    }
    if (h < min_h) {
        h = min_h;
    } else if (h > getmaxy()) {
        h = getmaxy();
    }
    if (x < 0) {
        x = 0;
    } else if (x + w > getmaxx()) {
        x = getmaxx() - w;
    }
    if (y < 0) {
        y = 0;
    } else if (y + h > getmaxy()) {
        y = getmaxy() - h;
    }
}

void redraw_background(xv_object* frame, int release)
{
    if (frame->save_area != nullptr) {
        putfigure(frame->x, frame->y, frame->save_area, COPY_PUT);
        if (release) {
            freefiguremem(frame->save_area);
            frame->save_area = nullptr;
        }
        return;
    }
    setfillstyle(toolkit().type_hatch, toolkit().c_hatch);
    bar(frame->x, frame->y, frame->x + frame->width, frame->y + frame->height);
}

namespace {

// The frames above `frame`, top down; empty when it is the top or not in the stack.
std::vector<xv_object*> frames_above(xv_object* frame)
{
    if (toolkit().active_w == nullptr)
        return {};
    std::vector<xv_object*> above = range_down_to(frame);
    if (!above.empty())
        above.pop_back();
    return above;
}

}  // namespace

// Top down, each frame above shows what lies under it; its picture waits in its save area.
void lift_frames_above(xv_object* frame)
{
    total_view();
    for (xv_object* f : frames_above(frame))
        if (f->save_area != nullptr)
            swap_with_save_area(f);
}

// Bottom up, each lifted frame takes the new picture under it and shows itself again.
void put_back_frames_above(xv_object* frame)
{
    total_view();
    const std::vector<xv_object*> above = frames_above(frame);
    for (auto f = above.rbegin(); f != above.rend(); ++f)
        if ((*f)->save_area != nullptr)
            swap_with_save_area(*f);
}

void redraw_in_place(xv_object* frame)
{
    Toolkit& tk = toolkit();
    if (!frame->is_open)
        return;
    viewporttype saved;
    getviewsettings(&saved);
    mickey::cursor_off();
    lift_frames_above(frame);
    xv_object* top = tk.active_w;
    tk.active_w = frame;   // its canvases draw in their own frame's view
    draw_object(frame, 0);
    tk.active_w = top;
    put_back_frames_above(frame);
    setviewport(saved.left, saved.top, saved.right, saved.bottom, saved.clip);
}

void impossible()
{
    beep(1000, 10);
    toolkit().xv_ok = 0;
}

void Flip(xv_object* frame, int take, int keep)
{
    if (take && keep && frame->save_area != nullptr) {
        swap_with_save_area(frame);
        return;
    }
    if (!take) {
        redraw_background(frame, 1);
        return;
    }
    figure* picture = getfiguremem(frame->width, frame->height);
    if (picture == nullptr) {
        impossible();
        return;
    }
    lift_into(frame, picture);
}

namespace {

// Top down, each marked frame takes the picture under it into its save area.
void lift_marked(const std::vector<xv_object*>& range, const std::vector<figure*>& fresh)
{
    for (std::size_t i = 0; i < range.size(); ++i) {
        xv_object* p = range[i];
        if (!p->lifted) {
            continue;
        }
        if (p->save_area != nullptr) {
            swap_with_save_area(p);
        } else {
            lift_into(p, fresh[i]);
        }
    }
}

// Bottom up in the new order, each marked frame is drawn again over what is now below it.
void put_back_marked(const std::vector<xv_object*>& range)
{
    for (xv_object* p : range) {
        if (p->lifted) {
            const int below = something_below(p, p->x, p->y, p->width, p->height);
            Flip(p, below, below);
        }
    }
}

}  // namespace

void rearrange(xv_object* frame, int to_back)
{
    Toolkit& tk = toolkit();
    tk.xv_ok = 1;
    if (tk.active_w == nullptr || (!to_back && frame == tk.active_w)) {
        return;
    }
    total_view();
    mickey::cursor_off();
    const std::vector<xv_object*> lifted_range = range_down_to(to_back ? tk.active_w->above : frame);
    if (lifted_range.empty()) {
        return;
    }
    xv_object* old_above = frame->above;
    xv_object* old_below = frame->below;
    mark_lifted(frame, lifted_range);
    std::vector<figure*> fresh;
    if (!reserve_save_areas(lifted_range, fresh)) {
        impossible();
        return;
    }
    lift_marked(lifted_range, fresh);
    if (!to_back) {
        move_to_top(frame);
    }
    const std::vector<xv_object*> put_back =
        to_back ? range_up(frame, old_below) : range_up(old_above, frame);
    tk.active_w = put_back.back();
    put_back_marked(put_back);
}

void Back()
{
    Toolkit& tk = toolkit();
    if (tk.active_w == nullptr) {
        return;
    }
    rearrange(tk.active_w, 1);
    if (tk.xv_ok) {
        direct_output();
    }
}

}  // namespace xview
