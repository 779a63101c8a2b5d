#pragma once
// The one record behind every window, control and menu. Application code reads and
// writes its fields directly (a choice's value, a text field's int_value), so the
// variant part is an anonymous union whose field names are reachable as obj->value.
#include <cstdint>

namespace xview {

struct figure;
struct xv_object;

// Notify and event procedures take the object they belong to.
using xv_proc = void (*)(xv_object*);

enum : int16_t {
    FRAME = 0,
    PANEL_BUTTON = 1,
    PANEL_TEXT = 2,
    PANEL_CHOICE = 3,
    PANEL_MESSAGE = 4,
    CANVAS = 5,
    TTY = 6,
    MENU = 7,
};

enum : int16_t { VALUE_TEXT = 0, VALUE_REAL = 1, VALUE_INT = 2 };

constexpr int kLabelSize = 60;     // 59 characters and the terminator
constexpr int kMaxStrings = 20;    // strings of a choice or a menu

struct xv_object {
    char label[kLabelSize];
    int16_t x, y;
    int16_t width, height;
    int16_t fg_color, bg_color;
    xv_object* owner;
    xv_object* next;
    xv_object* menu;
    xv_proc notify_proc;
    xv_proc event_proc;
    void* client_data;
    int16_t type;
    union {
        // Attribute codes 31, 33, 43, 46 to 49 and 59 write these two words whatever the type.
        int16_t variant_word[2];
        struct {   // FRAME
            xv_object* above;
            xv_object* below;
            figure* save_area;
            int32_t save_size;
            int16_t min_width, min_height;
            int16_t lifted;
            int16_t is_open;
            int16_t closable;
            int16_t resizable;
            xv_object* warp_target;
            int16_t viewport[5];   // left, top, right, bottom, clip
        };
        struct {   // PANEL_BUTTON, PANEL_MESSAGE
            int16_t image_flag;
            figure* image;
        };
        struct {   // PANEL_TEXT
            char text_value[kLabelSize];
            double real_value;
            int16_t int_value;
            int16_t min_value, max_value;
            int16_t display_length;
            int16_t value_type;
        };
        struct {   // PANEL_CHOICE, MENU
            int16_t count;
            int16_t value;
            const char* strings[kMaxStrings];
            union {
                int16_t choose_one;                 // PANEL_CHOICE
                xv_object* pullright[kMaxStrings];  // MENU
            };
        };
        struct {   // CANVAS uses the first two; TTY all of them
            int16_t extend_width, extend_height;
            int16_t pen_x, pen_y;
            uint16_t buffer_size;
            uint16_t draw_index, oldest_index, top_index, end_index;
            int16_t text_width;
            char* buffer;   // buffer_size + 1 characters
        };
    };
};

}  // namespace xview
