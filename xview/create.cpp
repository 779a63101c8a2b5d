#include <cstring>
#include <new>

#include "xview/field_refusals.h"
#include "xview/xview.h"

namespace xview {

namespace {

void append_to_frame(xv_object* object)
{
    if (toolkit().w_base == nullptr) {
        return;
    }
    xv_object* last = toolkit().w_base;
    while (last->next != nullptr) {
        last = last->next;
    }
    last->next = object;
}

void unlink_from_frame(xv_object* object)
{
    for (xv_object* p = toolkit().w_base; p != nullptr; p = p->next) {
        if (p->next == object) {
            p->next = object->next;
            return;
        }
    }
}

void set_common_defaults(xv_object* o, int type)
{
    Toolkit& tk = toolkit();
    o->notify_proc = nothing;
    o->event_proc = nothing;
    o->menu = nullptr;
    o->type = static_cast<int16_t>(type);
    o->fg_color = tk.c_black;
    o->bg_color = tk.c_white;
    o->client_data = tk.normal_client_data;
    o->x = 0;
    o->y = 0;
    o->height = 12;
    o->width = 99;
    o->label[0] = '\0';
}

// False when a terminal's ring cannot be had.
bool set_variant_defaults(xv_object* o)
{
    Toolkit& tk = toolkit();
    switch (o->type) {
    case FRAME:
        o->is_open = 0;
        o->closable = 1;
        o->resizable = 1;
        o->save_area = nullptr;
        o->min_width = 99;
        o->min_height = 99;
        o->height = 99;
        o->warp_target = nullptr;
        tk.w_base = o;
        break;
    case PANEL_BUTTON:
    case PANEL_MESSAGE:
        o->image_flag = 0;
        o->image = nullptr;
        break;
    case PANEL_TEXT:
        o->display_length = tk.normal_length;
        o->text_value[0] = '\0';
        o->int_value = 0;
        o->real_value = 0.0;
        o->min_value = -kLargestFieldInteger;
        o->max_value = kLargestFieldInteger;
        o->value_type = VALUE_TEXT;
        break;
    case PANEL_CHOICE:
    case MENU:
        o->count = 0;
        o->value = 0;
        for (int i = 0; i < kMaxStrings; ++i) {
            o->strings[i] = nullptr;
            o->pullright[i] = nullptr;
        }
        break;
    case CANVAS:
        o->extend_width = 1;
        o->extend_height = 1;
        break;
    case TTY:
        o->extend_width = 1;
        o->extend_height = 1;
        o->buffer_size = tk.normal_bsize;
        o->buffer = new (std::nothrow) char[o->buffer_size + 1u]();
        o->oldest_index = 0;
        o->top_index = 0;
        o->end_index = 0;
        return o->buffer != nullptr;
    default:
        break;
    }
    return true;
}

}  // namespace

xv_object* xv_create(int type)
{
    Toolkit& tk = toolkit();
    auto* o = new (std::nothrow) xv_object;
    if (o == nullptr) {
        return nullptr;
    }
    // Fields the table leaves "not set" still start from zero rather than from garbage.
    std::memset(o, 0, sizeof *o);
    o->next = nullptr;
    if (type != FRAME && type != MENU) {
        append_to_frame(o);
    }
    xv_object* previous_base = tk.o_base;
    tk.o_base = o;
    set_common_defaults(o, type);
    if (!set_variant_defaults(o)) {
        unlink_from_frame(o);
        tk.o_base = previous_base;
        delete o;
        return nullptr;
    }
    o->owner = tk.w_base;   // a frame has just made itself w_base
    return o;
}

// Only choices and menus have a string table; on any other record the pointer would land
// on its links or text.
void item_create(const char* string)
{
    Toolkit& tk = toolkit();
    if (tk.o_base == nullptr || (tk.o_base->type != PANEL_CHOICE && tk.o_base->type != MENU)) {
        return;
    }
    if (tk.o_base->count >= 0 && tk.o_base->count < kMaxStrings) {
        tk.o_base->strings[tk.o_base->count] = string;
        ++tk.o_base->count;
    }
}

}  // namespace xview
