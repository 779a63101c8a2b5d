#include <cstring>

#include "mickey/mickey.h"
#include "xview/event.h"

namespace xview {

namespace {

bool is_control(const xv_object* item)
{
    return item->type == PANEL_BUTTON || item->type == PANEL_TEXT || item->type == PANEL_CHOICE;
}

int label_width(const xv_object* item) { return 8 * static_cast<int>(std::strlen(item->label)) + 4; }

// Where a press acts on the control: a button's middle, the text of a field, the
// selected string of a choice (its first when none or several are).
int press_column(const xv_object* item)
{
    if (item->type == PANEL_BUTTON)
        return label_width(item) / 2;
    if (item->type == PANEL_TEXT)
        return label_width(item) + 8;
    int column = label_width(item);
    const int chosen = item->choose_one ? item->value : 1;
    for (int k = 0; k + 1 < chosen && k < kMaxStrings && item->strings[k] != nullptr; ++k)
        column += 8 * static_cast<int>(std::strlen(item->strings[k])) + 5;
    return column + 4;
}

// The control after the one under the pointer, in the frame's order, coming round to
// the first; the first when the pointer is on no control.
const xv_object* next_after(const xv_object* frame, int x, int y)
{
    const xv_object* first = nullptr;
    bool passed = false;
    for (const xv_object* item = frame->next; item != nullptr; item = item->next) {
        if (!is_control(item))
            continue;
        if (passed)
            return item;
        if (first == nullptr)
            first = item;
        passed = holds(item, x - frame->x - 5, y - frame->y - 22);
    }
    return first;
}

bool next_control(int& x, int& y)
{
    const xv_object* frame = frame_at(x, y);
    const xv_object* item = frame != nullptr ? next_after(frame, x, y) : nullptr;
    if (item == nullptr)
        return false;
    x = frame->x + 5 + item->x + press_column(item);
    y = frame->y + 22 + item->y + 5;
    return true;
}

}  // namespace

void connect_next_control() { mickey::set_next_control(next_control); }

}  // namespace xview
