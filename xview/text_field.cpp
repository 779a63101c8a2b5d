#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/graphics.h"
#include "xview/event.h"
#include "xview/field_refusals.h"

namespace xview {

namespace {

// A whole decimal number: sign, digits with at most one point, an exponent. strtold also
// takes hexadecimal, "inf", "nan" and leading blanks, none of which a user means as a
// frequency or an order.
bool decimal_number(const char* text)
{
    const char* p = text;
    if (*p == '+' || *p == '-')
        ++p;
    int digits = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) { ++p; ++digits; }
    if (*p == '.') {
        ++p;
        while (std::isdigit(static_cast<unsigned char>(*p))) { ++p; ++digits; }
    }
    if (digits == 0)
        return false;
    if (*p == 'e' || *p == 'E') {
        ++p;
        if (*p == '+' || *p == '-')
            ++p;
        if (!std::isdigit(static_cast<unsigned char>(*p)))
            return false;
        while (std::isdigit(static_cast<unsigned char>(*p)))
            ++p;
    }
    return *p == '\0';
}

// Blanks typed around a number are no part of it.
void trim(char* text)
{
    std::size_t start = 0, end = std::strlen(text);
    while (start < end && text[start] == ' ')
        ++start;
    while (end > start && text[end - 1] == ' ')
        --end;
    std::memmove(text, text + start, end - start);
    text[end - start] = '\0';
}

// The typed text as the field's value, or a "* " line naming the field and what it takes.
bool take_value(xv_object* field)
{
    trim(field->text_value);
    const bool number = decimal_number(field->text_value);
    const long double value = number ? std::strtold(field->text_value, nullptr) : 0;
    if (field->value_type == VALUE_INT) {
        if (!number || value > field->max_value || value < field->min_value || value != std::trunc(value)) {
            report("* %s\n", integer_refusal(field->label, field->min_value, field->max_value).c_str());
            return false;
        }
        field->real_value = static_cast<double>(value);
        field->int_value = static_cast<int16_t>(field->real_value);
        return true;
    }
    // A value beyond the range of a double would be stored as an infinity.
    if (!number || !std::isfinite(static_cast<double>(value))) {
        report("* %s\n", number_refusal(field->label).c_str());
        return false;
    }
    field->real_value = static_cast<double>(value);
    return true;
}

}  // namespace

bool edit_text_field(xv_object* field)
{
    char before[kLabelSize];
    std::memcpy(before, field->text_value, kLabelSize);
    const int x = field->x + platform::textwidth(field->label) + 7;
    bool taken = edit_line(field->text_value, x, field->y,
                           static_cast<int>(std::strlen(field->text_value)) + 1, field->display_length);
    if (taken && field->value_type != VALUE_TEXT)
        taken = take_value(field);
    // Left with Esc or refused, the field keeps what it had. A refusal's line raised the
    // Messages window and left its view: the field is drawn again in its own window.
    if (!taken)
        std::memcpy(field->text_value, before, kLabelSize);
    xv_set(field, field->label);
    return taken;
}

}  // namespace xview
