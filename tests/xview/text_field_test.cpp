#include <cmath>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "event_script.h"
#include "report_capture.h"

namespace xview_test {
namespace {

using namespace xview;

// A global because the notify procedure is a plain function; the test must set it to 0 before a
// run, or calls from an earlier row would be counted again.
int notified = 0;
void count_notify(xv_object*) { ++notified; }

struct FieldCase {
    const char* name;
    int value_type;
    int min, max, int_value;
    const char* text;
    std::vector<const char*> keys;   // typed after the click
    const char* shown;               // text_value after the field is drawn again
    int expect_int;
    // Compared for real and integer rows alike: typing -3.7 into an integer field leaves int_value
    // at -3 but real_value at -3.7.
    double expect_real;
    // nullptr marks a cancelled edit, which expects neither a message nor a notify.
    const char* message;             // "" when the value is taken; the notify runs then only
};
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

// Carries the field's label N and the limits 1 and 40 of the refused integer rows, so the three
// must change together.
const char* const kOrderRange = "* N must be an integer from 1 to 40\n";
const char* const kNotANumber = "* N must be a number\n";

const FieldCase kFields[] = {
    {"text: first key replaces", VALUE_TEXT, -32767, 32767, 0, "12", {"3", "Enter"}, "3", 0, 0, ""},
    {"text: End then type appends", VALUE_TEXT, -32767, 32767, 0, "12", {"End", "3", "Enter"}, "123", 0, 0, ""},
    {"text: Esc restores", VALUE_TEXT, -32767, 32767, 0, "12", {"3", "4", "Esc"}, "12", 0, 0, nullptr},
    {"real", VALUE_REAL, -32767, 32767, 0, "", {"0", ".", "2", "5", "Enter"}, "0.25", 0, 0.25, ""},
    {"real with exponent", VALUE_REAL, -32767, 32767, 0, "", {"-", "2", "e", "-", "3", "Enter"}, "-0.002", 0, -0.002,
     ""},
    {"real: Esc restores", VALUE_REAL, -32767, 32767, 0, "1.5", {"7", "Esc"}, "1.5", 0, 1.5, nullptr},
    {"real from text that is no number", VALUE_REAL, -32767, 32767, 0, "1", {"a", "b", "c", "Enter"}, "1", 0, 1,
     kNotANumber},
    {"real: hexadecimal refused", VALUE_REAL, -32767, 32767, 0, "1", {"0", "x", "3", "Enter"}, "1", 0, 1, kNotANumber},
    {"real: trailing text refused", VALUE_REAL, -32767, 32767, 0, "1", {"2", "k", "Enter"}, "1", 0, 1, kNotANumber},
    {"real: infinity refused", VALUE_REAL, -32767, 32767, 0, "1", {"i", "n", "f", "Enter"}, "1", 0, 1, kNotANumber},
    {"real: beyond a double refused", VALUE_REAL, -32767, 32767, 0, "1", {"1", "e", "4", "0", "0", "Enter"}, "1", 0, 1,
     kNotANumber},
    {"real: empty refused", VALUE_REAL, -32767, 32767, 0, "1", {"Backspace", "Enter"}, "1", 0, 1, kNotANumber},
    {"integer not whole is refused", VALUE_INT, 1, 40, 5, "", {"2", ".", "5", "Enter"}, "5", 5, 0, kOrderRange},
    {"integer written with a point", VALUE_INT, -40, 40, 0, "", {"-", "3", ".", "0", "Enter"}, "-3", -3, -3, ""},
    {"integer: blanks around it trimmed", VALUE_INT, 1, 40, 5, "", {"Space", "7", "Space", "Enter"}, "7", 7, 7, ""},
    {"real: blanks around it trimmed", VALUE_REAL, -32767, 32767, 0, "", {"Space", "1", ".", "5", "Space", "Enter"},
     "1.5", 0, 1.5, ""},
    {"real: blank inside refused", VALUE_REAL, -32767, 32767, 0, "1", {"2", "Space", "5", "Enter"}, "1", 0, 1,
     kNotANumber},
    {"integer at its maximum", VALUE_INT, -40, 40, 0, "", {"4", "0", "Enter"}, "40", 40, 40, ""},
    {"out of range is refused", VALUE_INT, 1, 40, 5, "", {"7", "0", "Enter"}, "5", 5, 0, kOrderRange},
    {"below range is refused", VALUE_INT, 1, 40, 5, "", {"0", "Enter"}, "5", 5, 0, kOrderRange},
    {"not a number is refused", VALUE_INT, 1, 40, 5, "", {"n", "a", "n", "Enter"}, "5", 5, 0, kOrderRange},
    {"integer: Esc restores", VALUE_INT, 1, 40, 5, "", {"9", "Esc"}, "5", 5, 0, nullptr},
};

class FieldEditing : public ToolkitTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(FieldEditing, ConvertsAndChecksTheRange)
{
    const FieldCase& c = GetParam();
    xv_object* f = create(nullptr, FRAME, XV_LABEL, "Panel", XV_X, 100, XV_Y, 100, XV_WIDTH, 300, XV_HEIGHT, 100);
    // The row's text is both the shown value and the starting number: "1.5" is also parsed into
    // real_value, which Esc has to leave at 1.5.
    xv_object* field = create(f, PANEL_TEXT, XV_LABEL, "N", XV_X, 10, XV_Y, 10, PANEL_VALUE_TYPE, c.value_type,
                              PANEL_MIN_VALUE, c.min, PANEL_MAX_VALUE, c.max, PANEL_INT_VALUE, c.int_value,
                              PANEL_VALUE, c.text, PANEL_REAL_VALUE, c.text, PANEL_NOTIFY_PROC, count_notify);
    notified = 0;
    ReportCapture messages;
    // The click must land in the field, whose origin is (10, 10) in the frame's client area, or
    // the keys would not edit it.
    script->click(135, 137);
    for (const char* k : c.keys)
        script->key(k);
    run(f);
    EXPECT_STREQ(field->text_value, c.shown);
    if (c.value_type == VALUE_INT) {
        EXPECT_EQ(field->int_value, c.expect_int);
    }
    if (c.value_type != VALUE_TEXT) {
        EXPECT_DOUBLE_EQ(field->real_value, c.expect_real);
    }
    EXPECT_EQ(messages.text(), c.message ? c.message : "");
    EXPECT_EQ(notified, c.message != nullptr && c.message[0] == '\0' ? 1 : 0);
    // Leftover input would mean the run ended early, with the row only partly typed.
    EXPECT_TRUE(script->used_up());
}

// googletest wants names of letters, digits and underscores, so "real: Esc restores" becomes
// "real__Esc_restores"; row names must still differ after this.
INSTANTIATE_TEST_SUITE_P(All, FieldEditing, ::testing::ValuesIn(kFields), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
});

}  // namespace
}  // namespace xview_test
