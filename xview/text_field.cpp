#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/graphics.h"
#include "xview/event.h"

namespace xview {

namespace {

// NaN compares false with both bounds; taking it as out of range keeps it from being
// truncated into int_value, which has no value for it.
bool outside(const xv_object* field)
{
    const double v = field->real_value;
    return std::isnan(v) || v > field->max_value || v < field->min_value;
}

}  // namespace

void edit_text_field(xv_object* field)
{
    const int x = field->x + platform::textwidth(field->label) + 7;
    bool confirmed = edit_line(field->text_value, x, field->y,
                               static_cast<int>(std::strlen(field->text_value)) + 1, field->display_length);
    while (field->value_type != VALUE_TEXT) {
        field->real_value = std::strtod(field->text_value, nullptr);
        if (field->value_type != VALUE_INT)
            break;
        if (!outside(field)) {
            field->int_value = static_cast<int16_t>(field->real_value);
            break;
        }
        // Without input to come, the value cannot be mended: int_value stays as it was.
        if (field->text_value[0] == '\0' || !confirmed)
            break;
        confirmed = edit_line(field->text_value, x, field->y, static_cast<int>(std::strlen(field->text_value)),
                              field->display_length);
    }
    draw_object(field, 0);
}

}  // namespace xview
