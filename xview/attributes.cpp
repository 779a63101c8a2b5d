#include <cstdlib>
#include <cstring>

#include "xview/xview.h"

namespace xview {

// Lets a plain 0 or a null pointer stand for "none" where a string, object, procedure or pointer
// is expected.
bool xv_value::is_null() const
{
    return (kind_ == Kind::Int && int_ == 0) || (kind_ == Kind::Pointer && pointer_ == nullptr);
}

// Accepts integers alone and converts nothing; on false, v keeps its old value, as the targets of
// the other conversions do.
bool xv_value::as_int(int& v) const
{
    if (kind_ != Kind::Int) {
        return false;
    }
    v = int_;
    return true;
}

// A null word succeeds and yields nullptr, so callers must handle a null string as well as a
// refusal.
bool xv_value::as_string(const char*& s) const
{
    if (kind_ != Kind::String && !is_null()) {
        return false;
    }
    s = kind_ == Kind::String ? string_ : nullptr;
    return true;
}

bool xv_value::as_object(xv_object*& o) const
{
    if (kind_ != Kind::Object && !is_null()) {
        return false;
    }
    o = kind_ == Kind::Object ? object_ : nullptr;
    return true;
}

bool xv_value::as_proc(xv_proc& p) const
{
    if (kind_ != Kind::Proc && !is_null()) {
        return false;
    }
    // The event loop calls procedures without a null test; no procedure means nothing.
    p = (kind_ == Kind::Proc && proc_ != nullptr) ? proc_ : nothing;
    return true;
}

bool xv_value::as_pointer(void*& p) const
{
    if (kind_ != Kind::Pointer && !is_null()) {
        return false;
    }
    p = kind_ == Kind::Pointer ? pointer_ : nullptr;
    return true;
}

namespace {

// Reads the words of one list in order and never past its end.
class ListReader {
public:
    ListReader(const xv_value* list, std::size_t size) : list_(list), size_(size) {}

    bool at_end() const { return next_ >= size_; }
    // Returns nullptr once the words run out, which ends the callers' loops and also shows that a
    // value is missing.
    const xv_value* take() { return at_end() ? nullptr : &list_[next_++]; }

private:
    const xv_value* list_;
    std::size_t size_;
    std::size_t next_ = 0;
};

void copy_text(char* into, const char* text)
{
    if (text == nullptr) {
        into[0] = '\0';
        return;
    }
    // strncpy writes no terminator when the text has kLabelSize - 1 characters or more, so the
    // last byte is set by hand. Longer text is cut; label and text_value must both have room for
    // kLabelSize bytes.
    std::strncpy(into, text, kLabelSize - 1);
    into[kLabelSize - 1] = '\0';
}

// The index counts 16-bit words, so index 1 writes bytes 2 and 3 of the area. It must not be
// negative.
void set_variant_word(xv_object* o, int index, int v)
{
    const auto word = static_cast<int16_t>(v);
    std::memcpy(reinterpret_cast<char*>(o->variant_word) + index * sizeof word, &word, sizeof word);
}

// An unlisted code is skipped without taking a value, so the word after it is read as the next
// code. A new attribute therefore has to be added here as well as in apply().
bool is_listed(int code)
{
    switch (code) {
    case XV_LABEL: case XV_X: case XV_Y: case XV_WIDTH: case XV_HEIGHT:
    case WIN_FOREGROUND_COLOR: case WIN_BACKGROUND_COLOR: case WIN_MENU:
    case PANEL_NOTIFY_PROC: case WIN_EVENT_PROC: case PANEL_CLIENT_DATA:
    case FRAME_MIN_WIDTH: case FRAME_MIN_HEIGHT: case FRAME_CLOSABLE:
    case FRAME_SHOW_RESIZE_CORNER: case PANEL_BUTTON_IMAGE: case PANEL_MESSAGE_IMAGE:
    case PANEL_VALUE: case PANEL_REAL_VALUE: case PANEL_INT_VALUE: case PANEL_MIN_VALUE:
    case PANEL_MAX_VALUE: case PANEL_VALUE_DISPLAY_LENGTH: case PANEL_VALUE_TYPE:
    case PANEL_CHOICE_VALUE: case PANEL_CHOICE_STRINGS: case PANEL_CHOOSE_ONE:
    case CANVAS_EXTEND_WIDTH: case CANVAS_EXTEND_HEIGHT: case TTY_EXTEND_WIDTH:
    case TTY_EXTEND_HEIGHT: case MENU_DEFAULT: case MENU_STRINGS: case MENU_PULLRIGHT:
        return true;
    default:
        return false;
    }
}

// Where an int attribute is stored; nullptr for the codes that write a variant word.
int16_t* int_field(xv_object* o, int code)
{
    switch (code) {
    case XV_X: return &o->x;
    case XV_Y: return &o->y;
    case XV_WIDTH: return &o->width;
    case XV_HEIGHT: return &o->height;
    case WIN_FOREGROUND_COLOR: return &o->fg_color;
    case WIN_BACKGROUND_COLOR: return &o->bg_color;
    case FRAME_MIN_WIDTH: return &o->min_width;
    case FRAME_MIN_HEIGHT: return &o->min_height;
    case FRAME_CLOSABLE: return &o->closable;
    case FRAME_SHOW_RESIZE_CORNER: return &o->resizable;
    case PANEL_INT_VALUE: return &o->int_value;
    case PANEL_MIN_VALUE: return &o->min_value;
    case PANEL_MAX_VALUE: return &o->max_value;
    case PANEL_VALUE_DISPLAY_LENGTH: return &o->display_length;
    case PANEL_VALUE_TYPE: return &o->value_type;
    case PANEL_CHOOSE_ONE: return &o->choose_one;
    default: return nullptr;
    }
}

// Each listed code that reaches apply_int() has an entry either in int_field() or here, so -1 is
// not used as an index. A new integer attribute needs one of the two.
int variant_word_of(int code)
{
    switch (code) {
    case PANEL_BUTTON_IMAGE: case PANEL_MESSAGE_IMAGE:
    case CANVAS_EXTEND_WIDTH: case TTY_EXTEND_WIDTH:
        return 0;
    case PANEL_CHOICE_VALUE: case CANVAS_EXTEND_HEIGHT:
    case TTY_EXTEND_HEIGHT: case MENU_DEFAULT:
        return 1;
    default:
        return -1;
    }
}

bool apply_int(xv_object* o, int code, const xv_value& value)
{
    // The kind is checked before any write, so a refused word leaves the object unchanged. Storage
    // is 16 bits wide, so values should lie between -32768 and 32767.
    int v = 0;
    if (!value.as_int(v)) {
        return false;
    }
    if (int16_t* field = int_field(o, code)) {
        *field = static_cast<int16_t>(v);
    } else {
        set_variant_word(o, variant_word_of(code), v);
    }
    return true;
}

bool apply_string_list(ListReader& list)
{
    // The strings run up to a null word, which is consumed: "a", "b", 0, XV_X, 10 makes two items
    // and reading resumes at XV_X. The end of the whole list serves as well. Without the null, the
    // next code would be refused as a string, with the items made so far kept.
    while (const xv_value* word = list.take()) {
        const char* s = nullptr;
        if (!word->as_string(s)) {
            return false;
        }
        if (s == nullptr) {
            return true;
        }
        item_create(s);
    }
    return true;
}

bool apply_pullright(xv_object* o, ListReader& list)
{
    // Both words are taken before either is checked, so the reader stays in step with the list
    // even when one is refused.
    const xv_value* index_word = list.take();
    const xv_value* menu_word = list.take();
    int index = 0;
    xv_object* menu = nullptr;
    if (index_word == nullptr || menu_word == nullptr || !index_word->as_int(index) ||
        !menu_word->as_object(menu)) {
        return false;
    }
    // Only a menu has this table, and only 20 entries of it.
    if (o->type == MENU && index >= 0 && index < kMaxStrings) {
        // A null menu clears the entry. An index out of range or an object of another type changes
        // nothing, yet still counts as success.
        o->pullright[index] = menu;
    }
    return true;
}

// False when the value words do not match the code.
bool apply(xv_object* o, int code, ListReader& list)
{
    // These codes take their own number of words, so they must branch off before the single value
    // is taken below.
    switch (code) {
    case PANEL_CHOICE_STRINGS:
    case MENU_STRINGS:
        return apply_string_list(list);
    case MENU_PULLRIGHT:
        return apply_pullright(o, list);
    default:
        break;
    }
    const xv_value* value = list.take();
    if (value == nullptr) {
        return false;
    }
    const char* text = nullptr;
    switch (code) {
    case XV_LABEL:
        if (!value->as_string(text)) return false;
        copy_text(o->label, text);
        return true;
    case PANEL_VALUE:
        if (!value->as_string(text)) return false;
        copy_text(o->text_value, text);
        return true;
    case PANEL_REAL_VALUE:
        if (!value->as_string(text)) return false;
        // strtod reads the leading number and ignores the rest: "12k" gives 12, and text without a
        // number gives 0.
        o->real_value = text == nullptr ? 0.0 : std::strtod(text, nullptr);
        return true;
    case WIN_MENU:
        return value->as_object(o->menu);
    case PANEL_NOTIFY_PROC:
        return value->as_proc(o->notify_proc);
    case WIN_EVENT_PROC:
        return value->as_proc(o->event_proc);
    case PANEL_CLIENT_DATA:
        return value->as_pointer(o->client_data);
    default:
        return apply_int(o, code, *value);
    }
}

}  // namespace

xv_object* xv_create_list(xv_object* parent, int type, const xv_value* list, std::size_t size)
{
    toolkit().w_base = parent;
    xv_object* o = xv_create(type);
    if (o == nullptr) {
        return nullptr;
    }
    ListReader reader(list, size);
    while (const xv_value* word = reader.take()) {
        int code = 0;
        if (!word->as_int(code)) {
            report("* Attribute list: a value stands where a code belongs\n");
            break;
        }
        if (code == 0) {
            break;
        }
        if (is_listed(code) && !apply(o, code, reader)) {
            report("* Attribute %d: value of the wrong kind\n", code);
        }
    }
    return o;
}

}  // namespace xview
