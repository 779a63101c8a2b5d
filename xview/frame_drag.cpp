#include "mickey/mickey.h"
#include "platform/graphics.h"
#include "xview/event.h"

namespace xview {

namespace {

struct Outline {
    int x, y, w, h;
    bool operator==(const Outline&) const = default;
};

// Which edges follow the pointer; none at all means the whole frame moves.
struct Edges {
    bool left = false, top = false, right = false, bottom = false;
    bool any() const { return left || top || right || bottom; }
};

Edges grabbed_edges(const xv_object* f)
{
    const mickey::Pointer& mouse = mickey::pointer();
    const bool inner = mouse.mousex >= f->x + 5 && mouse.mousex <= f->x + f->width - 5 && mouse.mousey >= f->y + 5 &&
                       mouse.mousey <= f->y + f->height - 5;
    Edges e;
    if (!f->resizable || inner)
        return e;
    e.right = f->x + f->width - mouse.mousex < 10;
    e.bottom = f->y + f->height - mouse.mousey < 10;
    e.left = mouse.mousex - f->x < 10;
    e.top = mouse.mousey - f->y < 10;
    return e;
}

void draw_outline(const Outline& o)
{
    platform::rectangle(o.x, o.y, o.x + o.w, o.y + o.h);
}

void follow(Outline& o, const Edges& e, int dx, int dy)
{
    if (!e.any()) {
        o.x += dx;
        o.y += dy;
        return;
    }
    if (e.right)
        o.w += dx;
    if (e.bottom)
        o.h += dy;
    // Moving x and shrinking w by the same amount holds the right edge still: x 100, w 200 and dx
    // 5 give 105 and 195, still ending at 300.
    if (e.left) {
        o.x += dx;
        o.w -= dx;
    }
    if (e.top) {
        o.y += dy;
        o.h -= dy;
    }
}

// The XOR rubber band follows the pointer until the buttons are released.
Outline rubber_band(const xv_object* f, const Edges& e)
{
    const mickey::Pointer& mouse = mickey::pointer();
    Outline o{f->x, f->y, f->width, f->height};
    platform::setcolor(toolkit().c_white);
    platform::setwritemode(platform::XOR_PUT);
    mickey::cursor_off();
    draw_outline(o);
    while (mouse.mouseb != 0 && wait_for_input()) {
        const int old_x = mouse.mousex, old_y = mouse.mousey;
        mickey::mouse_read();
        if (mouse.mousex == old_x && mouse.mousey == old_y)
            continue;
        draw_outline(o);
        follow(o, e, mouse.mousex - old_x, mouse.mousey - old_y);
        draw_outline(o);
    }
    draw_outline(o);
    platform::setwritemode(platform::COPY_PUT);
    return o;
}

// Puts the frame at its new outline, its save area and picture carried along.
void relocate(xv_object* f, Outline o, bool resizing)
{
    Toolkit& tk = toolkit();
    size_adjust(o.x, o.y, o.w, o.h, f->min_width, f->min_height);
    // Bounds changed since the frame opened can change the size of a moved frame too;
    // its save area and picture would then no longer fit, so it is handled as a resize.
    resizing = resizing || o.w != f->width || o.h != f->height;
    const bool below = something_below(f, o.x, o.y, o.w, o.h) != 0;
    figure* new_area = nullptr;
    tk.xv_ok = 1;
    if (below && (resizing || f->save_area == nullptr)) {
        new_area = getfiguremem(o.w, o.h);
        if (new_area == nullptr)
            tk.xv_ok = 0;
    }
    figure* picture = nullptr;
    if (!resizing && tk.xv_ok)
        picture = getfiguremem(f->width, f->height);
    if (!tk.xv_ok) {
        impossible();
        return;
    }
    if (picture != nullptr)
        getfigure(f->x, f->y, f->x + f->width, f->y + f->height, picture);
    redraw_background(f, !below || resizing);
    const int dx = o.x - f->x, dy = o.y - f->y;
    f->x = static_cast<int16_t>(o.x);
    f->y = static_cast<int16_t>(o.y);
    f->width = static_cast<int16_t>(o.w);
    f->height = static_cast<int16_t>(o.h);
    if (below) {
        if (new_area != nullptr)
            f->save_area = new_area;
        getfigure(o.x, o.y, o.x + o.w, o.y + o.h, f->save_area);
    }
    if (picture == nullptr) {
        draw_object(f, 0);
        return;
    }
    putfigure(o.x, o.y, picture, platform::COPY_PUT);
    freefiguremem(picture);
    f->viewport[0] = static_cast<int16_t>(f->viewport[0] + dx);
    f->viewport[1] = static_cast<int16_t>(f->viewport[1] + dy);
    f->viewport[2] = static_cast<int16_t>(f->viewport[2] + dx);
    f->viewport[3] = static_cast<int16_t>(f->viewport[3] + dy);
}

}  // namespace

void move_or_resize(xv_object* frame)
{
    const Edges edges = grabbed_edges(frame);
    total_view();
    const Outline outline = rubber_band(frame, edges);
    if (outline == Outline{frame->x, frame->y, frame->width, frame->height})
        return;
    relocate(frame, outline, edges.any());
    direct_output();
}

}  // namespace xview
