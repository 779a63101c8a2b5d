#include <cstdio>
#include <cstring>
#include <string>

#include "cascade/multipliers.h"
#include "cascade/number_format.h"
#include "messages/messages.h"
#include "messages/refusals.h"
#include "platform/escaped.h"
#include "shell/callbacks.h"
#include "shell/session.h"

namespace shell {

namespace {

std::string trimmed(const char* text)
{
    std::string s(text + std::strspn(text, " "));
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

}  // namespace

void ChangeMultiplierFormat(xv_object* field)
{
    std::string& kept = session().multiplier_format;
    const std::string text = trimmed(field->text_value);
    cascade::NumberFormat format;
    if (!text.empty() && !cascade::parse_number_format(text.c_str(), format)) {
        messages::XREFUSE("Multipliers in %s: it takes f32, q15, q31 or qM.N, or nothing for exact values\n",
                          platform::escaped(text).c_str());
        std::snprintf(field->text_value, sizeof field->text_value, "%s", kept.c_str());
        xview::xv_set(field, field->label);
        return;
    }
    kept = text;
    std::snprintf(field->text_value, sizeof field->text_value, "%s", text.c_str());
    xview::xv_set(field, field->label);
    cascade::set_multiplier_format(format);
}

}  // namespace shell
