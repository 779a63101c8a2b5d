#include <cstring>

#include "mickey/mickey.h"
#include "xview/event.h"

namespace xview {

namespace {

int text_length(const char* text)
{
    return static_cast<int>(std::strlen(text));
}

// The boxes follow the label from left to right; a point past the last box counts as
// the last string.
int string_hit(const xv_object* choice)
{
    int edge = 8 * text_length(choice->label) + 4;
    int i = 1;
    for (; i < choice->count; ++i) {
        edge += 8 * text_length(choice->strings[i - 1]) + 5;
        if (edge >= toolkit().ie_locx)
            break;
    }
    return i;
}

}  // namespace

void press_button(xv_object* button)
{
    draw_object(button, 1);
    mickey::cursor_on();
    wait_button();
    mickey::cursor_off();
    draw_object(button, 0);
}

void click_choice(xv_object* choice)
{
    if (toolkit().ie_locx <= 8 * text_length(choice->label) + 4 || choice->count < 1)
        return;
    const int i = string_hit(choice);
    if (choice->choose_one)
        choice->value = static_cast<int16_t>(i);
    else
        choice->value = static_cast<int16_t>(static_cast<uint16_t>(choice->value) ^ (1u << (i - 1)));
    draw_object(choice, 0);
}

}  // namespace xview
