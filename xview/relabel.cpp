#include <cstring>

#include "platform/graphics.h"
#include "xview/xview.h"

namespace xview {

void xv_set(xv_object* object, const char* string)
{
    Toolkit& tk = toolkit();
    // The object's own label may be passed to repaint it unchanged.
    if (string != object->label) {
        std::strncpy(object->label, string != nullptr ? string : "", kLabelSize - 1);
        object->label[kLabelSize - 1] = '\0';
    }
    if (object->type == MENU) {
        return;
    }
    open_window(object->owner);
    if (!tk.xv_ok) {
        direct_output();
        return;
    }
    if (object->type == FRAME) {
        write_frame_label(object);
        direct_output();
        return;
    }
    window_view(object->owner);
    set_fill(tk.c_normal);
    platform::bar(object->x, object->y, object->x + object->width, object->y + object->height);
    tk.redrawing_frame = 1;
    draw_object(object, 0);
    tk.redrawing_frame = 0;
    direct_output();
}

}  // namespace xview
