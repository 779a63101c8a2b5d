#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "event_script.h"

namespace xview_test {
namespace {

using namespace xview;

// One short of the 59 characters a text may have, and exactly that many, to test both sides of the
// limit.
const std::string k58(58, 'a');
const std::string k59(59, 'a');

struct EditCase {
    const char* name;
    std::string text;
    int pos;
    int insert_mode;
    std::vector<const char*> keys;   // Enter is added at the end
    std::string expect;
};
// GoogleTest finds this by the argument's namespace and prints the case name in place of the raw
// bytes.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

// In "overwrite in the middle" the cursor goes from 4 to 2 and x replaces the 2 of 123. In "insert
// up to 59 characters" b becomes the 59th character, and c then replaces it because the text is
// full and the cursor stays on the last place.
const EditCase kEdits[] = {
    {"first key replaces", "12", 3, 0, {"3"}, "3"},
    {"first key replaces in insert mode", "12", 3, 1, {"3"}, "3"},
    {"End then type appends", "12", 3, 0, {"End", "3"}, "123"},
    {"any key ends the first-key rule", "12", 3, 0, {"Ctrl+A", "3"}, "123"},
    {"overwrite in the middle", "123", 4, 0, {"Left", "Left", "x"}, "1x3"},
    {"insert in the middle", "123", 4, 1, {"Left", "Left", "x"}, "1x23"},
    {"Home then insert", "12", 3, 1, {"Home", "x", "y"}, "xy12"},
    {"Ins toggles to insert", "12", 3, 0, {"Ins", "Home", "x"}, "x12"},
    {"Backspace at 1 does nothing", "ab", 3, 0, {"Home", "Backspace"}, "ab"},
    {"Backspace removes the one before", "abc", 4, 0, {"Backspace", "Left", "Backspace"}, "b"},
    {"Del at the end does nothing", "ab", 3, 0, {"End", "Del"}, "ab"},
    {"Del removes the one under the cursor", "abc", 4, 0, {"Home", "Del"}, "bc"},
    {"Right stops at the end", "ab", 1, 0, {"Right", "Right", "Right", "Right", "x"}, "abx"},
    {"Left stops at 1", "ab", 2, 0, {"Left", "Left", "x"}, "xb"},
    {"control characters and Tab do nothing", "ab", 3, 0, {"Tab", "Ctrl+A", "c"}, "abc"},
    {"other extended keys do nothing", "ab", 3, 0, {"F1", "Up", "PgDn", "c"}, "abc"},
    {"insert up to 59 characters", k58, 59, 1, {"End", "b", "c"}, k58.substr(0, 58) + "c"},
    {"59 characters: typing overwrites", k59, 59, 1, {"Home", "b"}, "b" + k59.substr(1)},
    {"overwrite at the end of 58", k58, 59, 0, {"End", "b", "c"}, k58 + "c"},
    {"cursor beyond the text starts at its end", "ab", 40, 1, {"Left", "c"}, "acb"},
};

class Editing : public ToolkitTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(Editing, KeysChangeTheText)
{
    const EditCase& c = GetParam();
    char text[kLabelSize] = {};
    std::memcpy(text, c.text.data(), c.text.size());
    toolkit().insert = static_cast<int16_t>(c.insert_mode);
    for (const char* k : c.keys)
        script->key(k);
    script->key("Enter").key("x");   // the key after Enter is not read
    Editar(text, 100, 100, c.pos, 16);
    EXPECT_EQ(std::string(text), c.expect);
    EXPECT_EQ(std::string(toolkit().ulttxt), c.expect);
    EXPECT_FALSE(script->used_up());
}

INSTANTIATE_TEST_SUITE_P(All, Editing, ::testing::ValuesIn(kEdits), [](const auto& info) {
    // Test names may hold only letters, digits and underscores, so spaces and signs are replaced.
    // Two case names must not become equal that way.
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
});

class EditorTest : public ToolkitTest {};

TEST_F(EditorTest, CtrlRRestoresTheLastConfirmedText)
{
    char first[kLabelSize] = "1";
    // Typing replaces the "1", and Enter makes "0.5" the confirmed text that Ctrl+R brings back in
    // the second edit.
    script->type("0.5").key("Enter");
    Editar(first, 100, 100, 2, 16);
    char second[kLabelSize] = "12";
    script->key("Ctrl+R").key("Enter");
    Editar(second, 100, 100, 3, 16);
    EXPECT_STREQ(second, "0.5");
}

TEST_F(EditorTest, CtrlRWithAShorterTextKeepsTypingInsideIt)
{
    std::strcpy(toolkit().ulttxt, "0.5");
    char text[kLabelSize] = "123456789";
    toolkit().insert = 1;
    script->key("End").key("Ctrl+R").type("7").key("Enter");
    Editar(text, 100, 100, 10, 16);
    EXPECT_STREQ(text, "0.57");
}

TEST_F(EditorTest, UnterminatedTextIsCutToItsBuffer)
{
    // 60 bytes and a guard: nothing past the 60 may change.
    char block[kLabelSize + 4];
    std::memset(block, 'q', sizeof block);
    toolkit().insert = 1;
    script->key("End").type("xyz").key("Enter");
    Editar(block, 100, 100, 60, 16);
    EXPECT_EQ(std::strlen(block), 59u);
    EXPECT_EQ(block[58], 'z');
    EXPECT_EQ(std::string(block + kLabelSize, 4), "qqqq");
}

TEST_F(EditorTest, InsertModeIsKeptFromOneEditToTheNext)
{
    toolkit().insert = 0;
    char text[kLabelSize] = "ab";
    script->key("Ins").key("Enter");
    Editar(text, 100, 100, 3, 16);
    EXPECT_EQ(toolkit().insert, 1);
    script->key("Home").key("Home").type("x").key("Enter");
    Editar(text, 100, 100, 3, 16);
    EXPECT_STREQ(text, "xab");
}

TEST_F(EditorTest, EndsWhenInputIsUsedUp)
{
    std::strcpy(toolkit().ulttxt, "before");
    char text[kLabelSize] = "ab";
    script->key("End").type("c");
    Editar(text, 100, 100, 3, 16);
    EXPECT_STREQ(text, "abc");
    EXPECT_STREQ(toolkit().ulttxt, "before");   // never confirmed
    EXPECT_TRUE(script->used_up());
}

// The visible window: 4 cells from (100, 100); at the end of "abcdefgh" the cells show
// "fgh" and the cursor, and nothing is drawn past the fourth cell.
TEST_F(EditorTest, ShowsLenCharactersAroundTheCursor)
{
    xview::Toolkit& tk = xview::toolkit();
    platform::setviewport(0, 0, 639, 479, 1);
    platform::setfillstyle(platform::SOLID_FILL, 5);
    platform::bar(90, 95, 200, 115);
    char text[kLabelSize] = "abcdefgh";
    tk.insert = 0;
    int cells[5][16] = {};
    script->key("End").then([&] {
        for (int cell = 0; cell < 5; ++cell)
            for (int yy = 0; yy < 8; ++yy)
                for (int xx = 0; xx < 8; ++xx)
                    ++cells[cell][pixel(100 + 8 * cell + xx, 100 + yy)];
    });
    script->key("Enter");
    Editar(text, 100, 100, 1, 4);
    for (int cell = 0; cell < 3; ++cell) {
        EXPECT_GT(cells[cell][tk.c_edit], 0) << cell;
        EXPECT_EQ(cells[cell][tk.c_edit] + cells[cell][tk.c_normal], 64) << cell;
    }
    EXPECT_GT(cells[3][tk.c_overwrite], 0);   // "_" in the cursor colour of overwrite mode
    EXPECT_EQ(cells[3][tk.c_overwrite] + cells[3][tk.c_normal], 64);
    EXPECT_EQ(cells[4][5], 64);            // untouched beyond the field
}

}  // namespace
}  // namespace xview_test
