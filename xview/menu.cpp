#include <algorithm>
#include <cstring>

#include "mickey/mickey.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "xview/event.h"

namespace xview {

namespace {

struct Place {
    int x, y, w, h;
};

bool has_submenu(const xv_object* menu)
{
    return std::any_of(menu->pullright, menu->pullright + menu->count, [](xv_object* m) { return m != nullptr; });
}

Place place_at_pointer(const xv_object* menu)
{
    std::size_t longest = std::strlen(menu->label);
    for (int i = 0; i < menu->count; ++i)
        longest = std::max(longest, std::strlen(menu->strings[i]));
    const mickey::Pointer& mouse = mickey::pointer();
    Place p{mouse.mousex, mouse.mousey, 8 * static_cast<int>(longest) + 4, 8 * menu->count + 16};
    if (has_submenu(menu))
        p.w += 16;
    size_adjust(p.x, p.y, p.w, p.h, 12, 20);
    return p;
}

void write_item(const xv_object* menu, const Place& p, int i)
{
    platform::setcolor(i == menu->value ? toolkit().c_white : toolkit().c_black);
    platform::outtextxy(p.x + 3, p.y + 8 * i + 7, menu->strings[i - 1]);
}

void draw_menu(const xv_object* menu, const Place& p)
{
    square(p.x, p.y, p.w, p.h, 0, 1);
    square(p.x + 3, p.y + 11, p.w - 6, 2, 0, 1);
    platform::setcolor(menu->fg_color);
    platform::outtextxy(p.x + 3, p.y + 3, menu->label);
    for (int i = 1; i <= menu->count; ++i) {
        write_item(menu, p, i);
        if (menu->pullright[i - 1] != nullptr) {
            platform::setcolor(toolkit().c_black);
            platform::outtextxy(p.x + p.w - 8, p.y + 8 * i + 7, ">");
        }
    }
}

// The left edge counts: the menu opens with it under the pointer, and a pointer moved
// straight down from there (the arrow keys of keyboard emulation) must reach the items.
int item_under_pointer(const xv_object* menu, const Place& p)
{
    const mickey::Pointer& mouse = mickey::pointer();
    if (!(p.x <= mouse.mousex && mouse.mousex < p.x + p.w))
        return 0;
    const int i = (mouse.mousey - p.y - 7) / 8;
    return i >= 1 && i <= menu->count ? i : 0;
}

void highlight(xv_object* menu, const Place& p, int i)
{
    mickey::cursor_off();
    const int old = menu->value;
    menu->value = static_cast<int16_t>(i);
    if (old >= 1 && old <= menu->count)
        write_item(menu, p, old);
    write_item(menu, p, i);
    mickey::cursor_on();
}

bool inside(const Place& p)
{
    const mickey::Pointer& mouse = mickey::pointer();
    return mouse.mousex >= p.x && mouse.mousex <= p.x + p.w && mouse.mousey >= p.y && mouse.mousey <= p.y + p.h;
}

// Esc cancels the menu; other keys typed while it is open are spent on it.
bool escape_typed()
{
    bool escape = false;
    while (mickey::mkbhit()) {
        const int key = platform::getch();
        if (key == 0)
            platform::getch();
        escape = escape || key == 27;
    }
    return escape;
}

// Follows the pointer until an item is chosen here or in a submenu, or the menu is
// cancelled (or no input can come any more). A press outside the menu cancels it: the
// item last highlighted is only a memory of where the pointer passed, not a choice.
void track(xv_object* menu, const Place& p)
{
    const mickey::Pointer& mouse = mickey::pointer();
    Toolkit& tk = toolkit();
    bool cancelled = false;
    while (!cancelled && tk.chosen_menu == nullptr) {
        mickey::cursor_on();
        if (!wait_for_input())
            return;
        cancelled = escape_typed();
        mickey::mouse_read();
        const int i = item_under_pointer(menu, p);
        if (i != 0 && i != menu->value)
            highlight(menu, p, i);
        if (cancelled || mouse.mouseb == 0)
            continue;
        if (mouse.mouseb > 2 || !inside(p))
            cancelled = true;
        else if (i != 0 && mouse.mouseb == 1)
            tk.chosen_menu = menu;
        else if (i != 0 && mouse.mouseb == 2 && menu->pullright[i - 1] != nullptr)
            menu_show(menu->pullright[i - 1]);
        wait_button();
    }
}

}  // namespace

void menu_show(xv_object* menu)
{
    if (menu == nullptr || menu->type != MENU)
        return;
    const platform::PointerWatch reading(true);
    Toolkit& tk = toolkit();
    tk.chosen_menu = nullptr;
    if (tk.top_menu == nullptr)
        tk.top_menu = menu;
    mickey::cursor_on();
    wait_button();
    platform::viewporttype saved;
    platform::getviewsettings(&saved);
    total_view();
    const Place p = place_at_pointer(menu);
    figure* under = getfiguremem(p.w, p.h);
    if (under == nullptr) {
        impossible();
        // Left set, it would keep every later menu from reporting its choice.
        if (tk.top_menu == menu)
            tk.top_menu = nullptr;
        platform::setviewport(saved.left, saved.top, saved.right, saved.bottom, saved.clip);
        return;
    }
    mickey::cursor_off();
    getfigure(p.x, p.y, p.x + p.w, p.y + p.h, under);
    draw_menu(menu, p);
    track(menu, p);
    mickey::cursor_off();
    putfigure(p.x, p.y, under, platform::COPY_PUT);
    freefiguremem(under);
    if (tk.top_menu == menu) {
        tk.top_menu = nullptr;
        if (tk.chosen_menu != nullptr)
            callback(tk.chosen_menu->notify_proc, tk.chosen_menu);
    }
    platform::setviewport(saved.left, saved.top, saved.right, saved.bottom, saved.clip);
}

}  // namespace xview
