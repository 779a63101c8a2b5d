#include <cmath>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "event_script.h"

namespace xview_test {
namespace {

using namespace xview;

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
    double expect_real;
};
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

const FieldCase kFields[] = {
    {"text: first key replaces", VALUE_TEXT, -32767, 32767, 0, "12", {"3", "Enter"}, "3", 0, 0},
    {"text: End then type appends", VALUE_TEXT, -32767, 32767, 0, "12", {"End", "3", "Enter"}, "123", 0, 0},
    {"real", VALUE_REAL, -32767, 32767, 0, "", {"0", ".", "2", "5", "Enter"}, "0.25", 0, 0.25},
    {"real from text that is no number", VALUE_REAL, -32767, 32767, 0, "1", {"x", "Enter"}, "0", 0, 0},
    {"integer truncates toward zero", VALUE_INT, -40, 40, 0, "", {"-", "3", ".", "7", "Enter"}, "-3", -3, -3.7},
    {"integer at its maximum", VALUE_INT, -40, 40, 0, "", {"4", "0", "Enter"}, "40", 40, 40},
    // 70 is out of range: the editor opens again with the cursor on the "0".
    {"out of range reopens the editor", VALUE_INT, 1, 40, 5, "", {"7", "0", "Enter", "Del", "Enter"}, "7", 7, 7},
    {"reopened editor: first key replaces", VALUE_INT, 1, 40, 5, "", {"9", "9", "Enter", "2", "Enter"}, "2", 2, 2},
    {"emptied out of range keeps int_value", VALUE_INT, 1, 40, 5, "",
     {"7", "0", "Enter", "Backspace", "Del", "Enter"}, "5", 5, 0},
    {"not a number is out of range", VALUE_INT, 1, 40, 5, "", {"n", "a", "n", "Enter", "8", "Enter"}, "8", 8, 8},
};

class FieldEditing : public ToolkitTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(FieldEditing, ConvertsAndChecksTheRange)
{
    const FieldCase& c = GetParam();
    xv_object* f = create(nullptr, FRAME, XV_LABEL, "Panel", XV_X, 100, XV_Y, 100, XV_WIDTH, 300, XV_HEIGHT, 100);
    xv_object* field = create(f, PANEL_TEXT, XV_LABEL, "N", XV_X, 10, XV_Y, 10, PANEL_VALUE_TYPE, c.value_type,
                              PANEL_MIN_VALUE, c.min, PANEL_MAX_VALUE, c.max, PANEL_INT_VALUE, c.int_value,
                              PANEL_VALUE, c.text, PANEL_NOTIFY_PROC, count_notify);
    notified = 0;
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
    EXPECT_EQ(notified, 1);
    EXPECT_TRUE(script->used_up());
}

INSTANTIATE_TEST_SUITE_P(All, FieldEditing, ::testing::ValuesIn(kFields), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
});

}  // namespace
}  // namespace xview_test
