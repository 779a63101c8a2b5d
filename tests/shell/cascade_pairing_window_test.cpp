// The pairing window's events and drawing, on designs made by hand: pole numbers typed
// into the pole boxes, zeros ticked and cleared, and the rules that keep conjugates
// together and each root in one section.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "cascade/pairing_window.h"
#include "design/table.h"
#include "tests/cascade/hand_designs.h"
#include "tests/shell/started_program.h"
#include "platform/graphics.h"
#include "plots/colors.h"
#include "shell/layout.h"
#include "tests/support/message_capture.h"

namespace {

using namespace testing_support;

// Three complex pairs, numbered as sorted: 1..3 above the axis, 4..6 their conjugates
// (the conjugate of i is 7 - i). Zeros +-2j, +-j and the real -3: 1 2j, 2 j, 3 -3, 4 -j, 5 -2j.
design::Design& six_poles()
{
    // The zeros pair as i and 6 - i, so 1 goes with 5 and 2 with 4, while 3 is real and stands
    // alone.
    return hand_design({{-0.1L, 0.9L}, {-0.3L, 0.6L}, {-0.5L, 0.3L}, {-0.5L, -0.3L}, {-0.3L, -0.6L}, {-0.1L, -0.9L}},
                       {{0, 2}, {0, 1}, {-3, 0}, {0, -1}, {0, -2}}, 1);
}

// Thirteen poles: 1..6 above the axis, 7 real, 8..13 their conjugates.
design::Design& thirteen_poles()
{
    // The conjugate of i is 14 - i. The second loop counts down to keep that order: pole 8 is the
    // conjugate of 6 and pole 13 that of 1. More than nine poles are needed to try numbers of two
    // digits.
    Roots poles;
    for (int i = 1; i <= 6; ++i)
        poles.push_back({-0.1L * i, 1.0L / i});
    poles.push_back({-1, 0});
    for (int i = 6; i >= 1; --i)
        poles.push_back({-0.1L * i, -1.0L / i});
    return hand_design(poles, {{-3, 0}}, 1);
}

struct Step {
    char kind;       // 'k' a key on pole slot `at` of the row, 'p' a left press on zero `at`,
                     // 'm' a middle or shifted press on zero `at`, 'v' the pointer moves
    int row, at;
    // Read for kind 'k' alone; the other kinds carry 0 here.
    char key;
};

struct PairingCase {
    const char* name;
    // A function and not a design, because the table is built before main, when the program that
    // holds the designs has not been started.
    design::Design& (*make)();
    std::vector<Step> steps;
    std::vector<std::array<int16_t, 4>> rows;   // poles then zeros of rows 1, 2, ...
};

void give(const Step& step)
{
    xview::Toolkit& tk = xview::toolkit();
    using namespace xview;
    tk.ie_locy = static_cast<int16_t>(12 * step.row + 6);
    switch (step.kind) {
    case 'k':
        tk.ie_code = step.key;
        tk.ie_locx = static_cast<int16_t>(15 * (step.at + 3) + 7);
        break;
    case 'p':
    case 'm':
        tk.ie_code = step.kind == 'p' ? 1001 : 1004;
        tk.ie_locx = static_cast<int16_t>(15 * (step.at + 7) + 7);
        break;
    default: tk.ie_code = LOC_MOVE;
    }
    cascade::EventsBiquads(shell::windows().cbiquad);
}

const Step kMove = {'v', 1, 0, 0};

// Each digit acts at once and a second one extends the number: with thirteen poles, 1 puts in 1
// and 13, then 2 turns that into 12 and its conjugate 14 - 12 = 2. Duplicates in other rows are
// cleared when the entry ends, not while typing. With six poles 12 is out of range, so the entry
// is abandoned, and the later move leaves pole 1 in both rows.
const PairingCase kPairing[] = {
    {"conjugate fills the other slot", six_poles, {{'k', 1, 0, '1'}}, {{1, 6, 0, 0}}},
    {"the pole stays in both rows until the entry ends", six_poles,
     {{'k', 1, 0, '1'}, kMove, {'k', 2, 0, '6'}}, {{1, 6, 0, 0}, {6, 1, 0, 0}}},
    {"ending the entry empties the other row", six_poles,
     {{'k', 1, 0, '1'}, kMove, {'k', 2, 0, '6'}, kMove}, {{0, 0, 0, 0}, {6, 1, 0, 0}}},
    {"second digit beyond the poles abandons the entry", six_poles,
     {{'k', 2, 0, '1'}, kMove, {'k', 1, 0, '1'}, {'k', 1, 0, '2'}, kMove}, {{1, 6, 0, 0}, {1, 6, 0, 0}}},
    {"two digits make one number", thirteen_poles, {{'k', 1, 0, '1'}, {'k', 1, 0, '2'}, kMove},
     {{12, 2, 0, 0}}},
    {"a press does not end the entry", thirteen_poles, {{'k', 1, 0, '1'}, {'p', 1, 1, 0}, {'k', 1, 0, '2'}},
     {{12, 2, 1, 0}}},
    {"a real pole replaces a complex one's partner", thirteen_poles, {{'k', 1, 0, '3'}, kMove, {'k', 1, 1, '7'}},
     {{0, 7, 0, 0}}},
    {"the same real pole twice empties the section", thirteen_poles,
     {{'k', 1, 0, '7'}, kMove, {'k', 1, 1, '7'}, kMove}, {{0, 0, 0, 0}}},
    {"digit 0 empties the slot and its partner", six_poles, {{'k', 1, 0, '3'}, kMove, {'k', 1, 0, '0'}, kMove},
     {{0, 0, 0, 0}}},
    {"a complex zero brings its conjugate", six_poles, {{'p', 1, 1, 0}}, {{0, 0, 1, 5}}},
    {"a zero moved to another row leaves the first", six_poles, {{'p', 1, 1, 0}, {'p', 2, 5, 0}},
     {{0, 0, 0, 0}, {0, 0, 5, 1}}},
    {"a real zero takes the free slot from a broken pair", six_poles, {{'p', 1, 1, 0}, {'p', 1, 3, 0}},
     {{0, 0, 0, 3}}},
    {"a middle press clears the row's zeros", six_poles, {{'p', 1, 1, 0}, {'p', 2, 3, 0}, {'m', 1, 4, 0}},
     {{0, 0, 0, 0}, {0, 0, 3, 0}}},
    {"outside the table nothing changes", six_poles,
     {{'k', 0, 0, '1'}, {'k', 4, 0, '1'}, {'k', 1, -1, '1'}, {'k', 1, 2, '1'}, {'p', 0, 1, 0}, {'p', 1, 0, 0},
      {'p', 1, 6, 0}, {'k', 1, 0, 'a'}, kMove},
     {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
};

class Pairing : public StartedProgram, public ::testing::WithParamInterface<PairingCase> {};

TEST_P(Pairing, Steps)
{
    const PairingCase& c = GetParam();
    // The unfinished entry is kept outside the design and outlives a test, so it is ended before
    // the new design is made.
    give(kMove);   // no entry left over from elsewhere
    design::Design& d = c.make();
    for (const Step& step : c.steps)
        give(step);
    for (std::size_t r = 0; r < c.rows.size(); ++r) {
        // Sections count from 1, while rows starts at 0. Rows a case does not list are not
        // checked.
        const design::Section& s = d.biquad[r + 1];
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // argument.
        EXPECT_EQ((std::array<int16_t, 4>{s.pole[0], s.pole[1], s.zero[0], s.zero[1]}), c.rows[r]) << "row " << r + 1;
    }
    // Comes after the checks because ending an entry can itself empty a row.
    give(kMove);
}

INSTANTIATE_TEST_SUITE_P(Cases, Pairing, ::testing::ValuesIn(kPairing), [](const auto& info) {
    // Test names may hold only letters, digits and underscores, so spaces and apostrophes become
    // underscores. The names must still differ after that.
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
});

TEST_F(Pairing, AnEntryEndsOnlyInTheDesignItWasTypedIn)
{
    give(kMove);
    six_poles();
    give({'k', 1, 0, '1'});
    design::Design& other = design::table().filter[1];
    other.designed = 1;
    other.npoles = 6;
    other.nbiquads = 3;
    other.poles = design::table().filter[0].poles;
    pair(other, 1, 0, 0, 0, 0);
    pair(other, 2, 1, 6, 0, 0);
    design::table().inuse = 1;
    give(kMove);
    give({'k', 3, 0, '2'});
    give(kMove);
    design::table().inuse = 0;
    EXPECT_EQ(other.biquad[2].pole[0], 1);
    EXPECT_EQ(other.biquad[3].pole[0], 2) << "a digit in another design continues no number";
    EXPECT_EQ(design::table().filter[0].biquad[1].pole[0], 1);
}

class PairingTable : public StartedProgram {
protected:
    // The canvas as the whole screen, so that table pixels read back where they are drawn.
    void SetUp() override
    {
        StartedProgram::SetUp();
        platform::setviewport(0, 0, platform::getmaxx(), platform::getmaxy(), 1);
        platform::setfillstyle(platform::SOLID_FILL, 0);
        // Clears the area to colour 0, so that any pixel painted later can be told from the
        // background. Its 60 lines hold rows 0 to 4 of the table.
        platform::bar(0, 0, 300, 60);
    }
    MessageCapture messages_;
};

TEST_F(PairingTable, EventsOnADesignNotCompletedChangeNothing)
{
    design::Design& d = six_poles();
    d.designed = 0;
    give({'k', 1, 0, '1'});
    give({'p', 1, 1, 0});
    EXPECT_EQ(d.biquad[1].pole[0], 0);
    EXPECT_EQ(d.biquad[1].zero[0], 0);
    cascade::NotifyBiquads(shell::windows().cbiquad);
    for (int x = 0; x <= 300; ++x)
        for (int y = 0; y <= 60; ++y)
            ASSERT_EQ(platform::getpixel(x, y), 0u) << x << "," << y;
}

TEST_F(PairingTable, BoxesInTheSectionColoursAndTickedZeros)
{
    xview::Toolkit& tk = xview::toolkit();
    design::Design& d = six_poles();
    pair(d, 1, 1, 6, 1, 5);
    cascade::NotifyBiquads(shell::windows().cbiquad);
    // Inside corners, clear of the numbers written at the left of each box.
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(platform::getpixel(28, 12 * row + 10), static_cast<unsigned>(plots::cor[row % 7])) << row;
    EXPECT_EQ(platform::getpixel(15 * 3, 12), static_cast<unsigned>(tk.c_black));   // an outline
    EXPECT_EQ(platform::getpixel(15 * 4 - 2, 22), static_cast<unsigned>(tk.c_white));
    for (int z = 1; z <= 5; ++z) {
        const bool ticked = z == 1 || z == 5;
        EXPECT_EQ(platform::getpixel(15 * (z + 7) + 13, 22),
                  static_cast<unsigned>(ticked ? plots::cor[6] : tk.c_white))
            << z;
    }
    EXPECT_EQ(platform::getpixel(15 * 13 + 13, 22), 0u) << "no box beyond the last zero";
}

TEST_F(PairingTable, HelpLinesInOrder)
{
    cascade::HelpBiquad(nullptr);
    EXPECT_EQ(messages_.text(),
              "To design a biquad cascade:\n"
              "Use the poles and zeros plot as guide.\n"
              "1-Select pole order and pairing by pointing\n"
              "  the pole boxes with the mouse and typing\n"
              "  the pole numbers.\n"
              "2-Select zeros with the mouse left button.\n"
              "3-Press the Design button. The frequency\n"
              "  response to each biquad output, equalized\n"
              "  in the displayed range, will be displayed.\n"
              "4-If there is too much attenuation at pass-\n"
              "  band at some output, try a different order\n"
              "  or pairing.\n"
              "5-Use the Save Design menu item to save.\n"
              "Or press Auto: it pairs every pole and zero\n"
              "  by itself and designs the biquads; the\n"
              "  table can be edited afterwards.\n"
              "Key N in the poles and zeros plot shows the\n"
              "  number of each root of the design in use.\n");
}

}  // namespace
