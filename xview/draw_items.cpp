#include "xview/draw_items.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/graphics.h"
#include "xview/event.h"
#include "xview/xview.h"

namespace xview {

using namespace platform;

namespace {

int text_length(const char* text, std::size_t size)
{
    return static_cast<int>(strnlen(text, size));
}

int label_width(const xv_object* o)
{
    return 8 * text_length(o->label, kLabelSize) + 4;
}

void write_label(const xv_object* o)
{
    // One byte longer than the label and zeroed, so the text ends even when the label fills all
    // its bytes.
    char label[kLabelSize + 1] = {};
    std::memcpy(label, o->label, kLabelSize);
    setcolor(o->fg_color);
    outtextxy(o->x + 3, o->y + 3, label);
}

// The picture named by label; the size becomes the picture's once it has been read.
bool show_picture(xv_object* o, int x, int y)
{
    char name[kLabelSize + 1] = {};
    std::memcpy(name, o->label, kLabelSize);
    return drawbitmap(x, y, o->width, o->height, o->image, name);
}

// Canvases and terminals are drawn only as part of the top frame.
void stretch_to_frame(xv_object* o)
{
    Toolkit& tk = toolkit();
    if (tk.active_w == nullptr) {
        return;
    }
    if (o->extend_width) {
        o->width = static_cast<int16_t>(tk.active_w->width - 10 - o->x);
    }
    if (o->extend_height) {
        o->height = static_cast<int16_t>(tk.active_w->height - 27 - o->y);
    }
}

// The 16 bits of value a toggle choice can hold, or the one bit of the selected string.
uint32_t selection_mask(const xv_object* choice)
{
    // Bit 0 stands for the first string: a toggle value of 5 marks strings 1 and 3. With
    // choose_one the value is a position counted from 1, so 3 gives mask 4, and a position outside
    // the table marks nothing.
    if (!choice->choose_one) {
        return static_cast<uint16_t>(choice->value);
    }
    if (choice->value < 1 || choice->value > kMaxStrings) {
        return 0;
    }
    return 1u << (choice->value - 1);
}

void draw_scroll_arrows(const xv_object* tty)
{
    Toolkit& tk = toolkit();
    const int left = tty->x + tty->text_width + 5;
    moveto(left, tty->y + 8);
    setcolor(tk.c_shadow);
    linerel(6, 0);
    linerel(-3, -6);
    linerel(-3, 5);
    set_fill(tk.c_normal);
    floodfill(getx() + 2, gety() - 2, tk.c_shadow);
    setcolor(tk.c_light);
    linerel(3, -5);

    moveto(left, tty->y + tty->height - 8);
    setcolor(tk.c_light);
    linerel(6, 0);
    linerel(-3, 6);
    linerel(-3, -5);
    set_fill(tk.c_normal);
    floodfill(getx() + 2, gety() + 2, tk.c_light);
    moverel(6, -1);
    setcolor(tk.c_shadow);
    linerel(-3, 6);
}

}  // namespace

void draw_item_label(xv_object* item)
{
    item->width = static_cast<int16_t>(label_width(item));
    if (toolkit().redrawing_frame) {
        write_label(item);
    }
}

void draw_button(xv_object* button, int pressed)
{
    if (button->image_flag) {
        // A picture that cannot be read keeps the size the button had.
        if (toolkit().redrawing_frame && show_picture(button, button->x + 3, button->y + 3)) {
            button->width = static_cast<int16_t>(button->width + 6);
            button->height = static_cast<int16_t>(button->height + 6);
        }
        square(button->x, button->y, button->width, button->height, pressed, 0);
        return;
    }
    button->width = static_cast<int16_t>(label_width(button));
    square(button->x, button->y, button->width, button->height, pressed, 1);
    write_label(button);
}

void draw_message(xv_object* message)
{
    if (message->image_flag) {
        if (toolkit().redrawing_frame) {
            show_picture(message, message->x, message->y);
        }
        return;
    }
    message->width = static_cast<int16_t>(label_width(message));
    write_label(message);
}

void draw_text_field(xv_object* field)
{
    if (field->value_type == VALUE_INT) {
        std::snprintf(field->text_value, kLabelSize, "%d", field->int_value);
    } else if (field->value_type == VALUE_REAL) {
        std::snprintf(field->text_value, kLabelSize, "%g", field->real_value);
    }
    const int b = 8 * field->display_length + 4;
    const int left = field->x + field->width;
    square(left, field->y + 10, b, 2, 0, 1);
    set_fill(toolkit().c_normal);
    bar(left + 3, field->y, left + b - 3, field->y + 7);
    char shown[kLabelSize + 1] = {};
    const int n = std::clamp<int>(field->display_length, 0, kLabelSize);
    std::memcpy(shown, field->text_value, static_cast<std::size_t>(n));
    shown[std::min(n, text_length(field->text_value, kLabelSize))] = '\0';
    setcolor(field->fg_color);
    outtextxy(left + 3, field->y, shown);
    field->width = static_cast<int16_t>(field->width + b);
}

void draw_choice(xv_object* choice)
{
    const uint32_t mask = selection_mask(choice);
    const int count = std::clamp<int>(choice->count, 0, kMaxStrings);
    for (int i = 1; i <= count; ++i) {
        const char* s = choice->strings[i - 1] != nullptr ? choice->strings[i - 1] : "";
        const int b = 8 * static_cast<int>(std::strlen(s)) + 5;
        // The width so far is where the next box starts: after a label 36 wide, "On" and "Off" add
        // 21 and 29, so the boxes begin 36 and 57 from x and the width ends at 86.
        const int left = choice->x + choice->width;
        square(left, choice->y, b - 1, choice->height, (mask >> (i - 1)) & 1u, 1);
        setcolor(choice->fg_color);
        outtextxy(left + 3, choice->y + 3, s);
        choice->width = static_cast<int16_t>(choice->width + b);
    }
}

void draw_canvas(xv_object* canvas)
{
    Toolkit& tk = toolkit();
    setcolor(canvas->fg_color);
    setfillstyle(SOLID_FILL, canvas->bg_color);
    stretch_to_frame(canvas);
    const int right = canvas->x + canvas->width;
    const int bottom = canvas->y + canvas->height;
    bar(canvas->x, canvas->y, right, bottom);
    rectangle(canvas->x, canvas->y, right, bottom);
    if (tk.active_w == nullptr) {
        return;
    }
    int16_t* v = tk.active_w->viewport;
    v[0] = static_cast<int16_t>(tk.active_w->x + canvas->x + 6);
    v[1] = static_cast<int16_t>(tk.active_w->y + canvas->y + 23);
    v[2] = static_cast<int16_t>(tk.active_w->x + canvas->x + canvas->width + 4);
    v[3] = static_cast<int16_t>(tk.active_w->y + canvas->y + canvas->height + 21);
    v[4] = 1;
    callback(canvas->notify_proc, canvas);
}

void draw_terminal(xv_object* tty)
{
    stretch_to_frame(tty);
    // Leaves a gap of 3 and a scroll bar of 10: at width 200 the bar runs from 190 to 200, and
    // built_in_action scrolls for clicks beyond 189.
    tty->text_width = static_cast<int16_t>(tty->width - 13);
    square(tty->x + tty->text_width + 3, tty->y, 10, tty->height, 1, 1);
    draw_scroll_arrows(tty);
    tty_redraw(tty, tty->top_index);
    // The items that follow are drawn in the frame's client area, so its view has to be in force
    // again.
    window_view(tty->owner);
}

}  // namespace xview
