#pragma once
// The attribute lists of XV_CREATE. The list is variadic, as the calls in shell/layout.cpp
// read, but every value is carried as an xv_value that knows its kind, so a list is read
// without guessing the types of the words in it and never past its last value.
#include <cstddef>
#include <cstdint>

#include "xview/object.h"

namespace xview {

enum : int {
    XV_LABEL = 8,
    XV_X = 9,
    XV_Y = 10,
    XV_WIDTH = 11,
    XV_HEIGHT = 12,
    WIN_FOREGROUND_COLOR = 13,
    WIN_BACKGROUND_COLOR = 14,
    WIN_MENU = 17,
    PANEL_NOTIFY_PROC = 18,
    WIN_EVENT_PROC = 19,
    PANEL_CLIENT_DATA = 20,
    FRAME_MIN_WIDTH = 25,
    FRAME_MIN_HEIGHT = 26,
    FRAME_CLOSABLE = 28,
    FRAME_SHOW_RESIZE_CORNER = 29,
    PANEL_BUTTON_IMAGE = 31,
    PANEL_MESSAGE_IMAGE = 33,
    PANEL_VALUE = 35,
    PANEL_REAL_VALUE = 36,
    PANEL_INT_VALUE = 37,
    PANEL_MIN_VALUE = 38,
    PANEL_MAX_VALUE = 39,
    PANEL_VALUE_DISPLAY_LENGTH = 40,
    PANEL_VALUE_TYPE = 41,
    PANEL_CHOICE_VALUE = 43,
    PANEL_CHOICE_STRINGS = 44,
    PANEL_CHOOSE_ONE = 45,
    CANVAS_EXTEND_WIDTH = 46,
    CANVAS_EXTEND_HEIGHT = 47,
    TTY_EXTEND_WIDTH = 48,
    TTY_EXTEND_HEIGHT = 49,
    MENU_DEFAULT = 59,
    MENU_STRINGS = 60,
    MENU_PULLRIGHT = 61,
};

// One word of an attribute list: a code or number, a string, an object, a procedure or
// a client pointer. A literal 0 or nullptr where a pointer is expected is the null
// pointer, which is how string sublists end.
class xv_value {
public:
    enum class Kind { Int, String, Object, Proc, Pointer };

    xv_value(int v) : kind_(Kind::Int), int_(v) {}
    // NULL is a long on this compiler; it must land here rather than be ambiguous.
    xv_value(long v) : kind_(Kind::Int), int_(static_cast<int>(v)) {}
    xv_value(const char* s) : kind_(Kind::String), string_(s) {}
    xv_value(xv_object* o) : kind_(Kind::Object), object_(o) {}
    xv_value(xv_proc p) : kind_(Kind::Proc), proc_(p) {}
    xv_value(void* p) : kind_(Kind::Pointer), pointer_(p) {}
    xv_value(std::nullptr_t) : kind_(Kind::Pointer), pointer_(nullptr) {}

    Kind kind() const { return kind_; }
    // Each accessor answers false when the word is of another kind (a 0 or a null
    // pointer is accepted for every pointer kind).
    bool as_int(int& v) const;
    bool as_string(const char*& s) const;
    bool as_object(xv_object*& o) const;
    bool as_proc(xv_proc& p) const;
    bool as_pointer(void*& p) const;

private:
    bool is_null() const;

    Kind kind_;
    union {
        int int_;
        const char* string_;
        xv_object* object_;
        xv_proc proc_;
        void* pointer_;
    };
};

// Creates an object of the given type for the parent frame and applies the list, which
// ends with the code 0. A word of the wrong kind for its code is reported with a "* "
// message and that attribute is skipped; a list missing its final 0 ends at its last word.
xv_object* xv_create_list(xv_object* parent, int type, const xv_value* list, std::size_t size);

template <typename... Values>
xv_object* XV_CREATE(xv_object* parent, int type, Values... values)
{
    const xv_value list[] = {xv_value(0), xv_value(values)...};
    return xv_create_list(parent, type, list + 1, sizeof...(Values));
}

}  // namespace xview
