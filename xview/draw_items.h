#pragma once
// How each kind of item draws itself, in the client-area viewport of its frame.
#include "xview/object.h"

namespace xview {

// Sets the label width of a text field or choice and writes the label during a full redraw.
void draw_item_label(xv_object* item);
void draw_button(xv_object* button, int pressed);
void draw_message(xv_object* message);
void draw_text_field(xv_object* field);
void draw_choice(xv_object* choice);
void draw_canvas(xv_object* canvas);
void draw_terminal(xv_object* tty);

}  // namespace xview
