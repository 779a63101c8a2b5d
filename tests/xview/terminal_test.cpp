#include <ostream>
#include <string>
#include <vector>

#include "event_script.h"
#include "tests/support/case_name.h"

namespace xview_test {
namespace {

using namespace xview;

// Expected values worked out by hand with modular arithmetic on 20001 slots (max 20000)
// and on 16-bit words.
struct RingCase {
    const char* op;
    uint16_t a, b, max, expect;
};
void PrintTo(const RingCase& c, std::ostream* os) { *os << c.op << "(" << c.a << ", " << c.b << ", " << c.max << ")"; }

const RingCase kRing[] = {
    {"inc", 0, 0, 10, 1},
    {"inc", 10, 0, 10, 0},
    {"inc", 20000, 0, 20000, 0},
    {"inc", 65535, 0, 65535, 0},
    {"dec", 5, 0, 10, 4},
    {"dec", 0, 0, 10, 10},
    {"dec", 0, 0, 20000, 20000},
    {"sum", 10, static_cast<uint16_t>(-5), 20000, 5},        // 5 steps from 5 to 10
    {"sum", 5, static_cast<uint16_t>(-10), 20000, 19996},    // from 10 round the end to 5
    {"sum", 3, static_cast<uint16_t>(-19999), 20000, 5},     // 19999, 20000, 0, 1, 2, 3
    {"sum", 7, static_cast<uint16_t>(-7), 20000, 0},
    {"sum", 20000, 1, 20000, 0},
    {"sum", 19999, 5, 20000, 3},
    {"sum", 0, static_cast<uint16_t>(-1), 20000, 20000},
    {"sum", 0, 0, 20000, 0},
    {"sum", 65535, 1, 65535, 0},                             // max + 1 does not wrap to 0
    {"sum", 100, 200, 999, 300},
};

class RingArithmetic : public ::testing::TestWithParam<RingCase> {};

TEST_P(RingArithmetic, WrapsAtMax)
{
    const RingCase& c = GetParam();
    const std::string op = c.op;
    const uint16_t got = op == "inc" ? inclim(c.a, c.max) : op == "dec" ? declim(c.a, c.max) : sumlim(c.a, c.b, c.max);
    EXPECT_EQ(got, c.expect);
}

INSTANTIATE_TEST_SUITE_P(All, RingArithmetic, ::testing::ValuesIn(kRing),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name(p.op, p.a, "With", p.b, "Max", p.max);
                         });

int small_width(const char* text)
{
    platform::settextstyle(platform::SMALL_FONT, 0, 4);
    const int w = platform::textwidth(text);
    platform::settextstyle(platform::DEFAULT_FONT, 0, 1);
    return w;
}

// The message window of the program: 309 by 239 at (330, 240), the terminal filling it.
// Its client area starts at (335, 262); the terminal is 299 by 212, text 286 wide.
class TerminalTest : public ToolkitTest {
protected:
    static constexpr int kLeft = 335, kTop = 262;

    void SetUp() override
    {
        ToolkitTest::SetUp();
        saved_bsize_ = toolkit().normal_bsize;
        toolkit().normal_bsize = 20000;
        frame = create(nullptr, FRAME, XV_LABEL, "Messages", XV_X, 330, XV_Y, 240, XV_WIDTH, 309, XV_HEIGHT, 239);
        tty = create(frame, TTY);
        toolkit().normal_bsize = saved_bsize_;
        open_window(frame);
    }

    std::string kept() const
    {
        std::string s;
        for (uint16_t i = tty->oldest_index; i != tty->end_index; i = inclim(i, tty->buffer_size))
            s += tty->buffer[i];
        return s;
    }
    // Pixels of the text colour in a block of the terminal, in its own coordinates.
    int ink(int x0, int y0, int x1, int y1) const
    {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += pixel(kLeft + x, kTop + y) == tty->fg_color;
        return n;
    }
    void write_lines(int count)
    {
        for (int i = 0; i < count; ++i) {
            const char line[4] = {static_cast<char>('A' + i % 26), static_cast<char>('a' + i % 26), '\n', '\0'};
            ttysw_output(tty, line);
        }
    }

    xv_object* frame = nullptr;
    xv_object* tty = nullptr;

private:
    uint16_t saved_bsize_ = 0;
};

TEST_F(TerminalTest, RingDropsItsOldestCharacterWhenFull)
{
    EXPECT_EQ(tty->text_width, 286);
    std::string written;
    for (int i = 0; i < 20001; ++i)
        written += static_cast<char>(i % 10 == 9 ? '\n' : 'a' + i % 26);
    for (std::size_t at = 0; at < written.size(); at += 200)
        ttysw_output(tty, written.substr(at, 200).c_str());
    EXPECT_EQ(tty->oldest_index, 1);
    EXPECT_EQ(tty->end_index, 0);
    EXPECT_EQ(sumlim(tty->end_index, static_cast<uint16_t>(-tty->oldest_index), tty->buffer_size), 20000);
    EXPECT_EQ(kept(), written.substr(1));
}

TEST_F(TerminalTest, TextLongerThanTheRingKeepsItsEnd)
{
    std::string written;
    for (int i = 0; i < 20100; ++i)
        written += static_cast<char>('a' + i % 26);
    ttysw_output(tty, written.c_str());
    EXPECT_EQ(kept(), written.substr(100));
}

TEST_F(TerminalTest, TabGoesToTheNextStop)
{
    ttysw_output(tty, "a\tb");
    EXPECT_EQ(tty->pen_x, 40 + small_width("b"));
    // Row 0 is the page's outline.
    EXPECT_GT(ink(3, 1, 3 + small_width("a") - 1, 11), 0);
    EXPECT_EQ(ink(3 + small_width("a"), 1, 39, 11), 0);
    EXPECT_GT(ink(40, 1, 40 + small_width("b") - 1, 11), 0);
    ttysw_output(tty, "\t\t");   // from just past 40: 80, then 120
    EXPECT_EQ(tty->pen_x, 120);
}

TEST_F(TerminalTest, LongLineWrapsAndANewlineThereDoesNotWrapTwice)
{
    const int w = small_width("m");
    // Characters fit while pen_x + 7 stays within the text width.
    const int per_line = (286 - 7 - 3) / w + 1;
    ttysw_output(tty, std::string(per_line, 'm').c_str());
    EXPECT_EQ(tty->pen_y, 0);
    ttysw_output(tty, "\nx");
    EXPECT_EQ(tty->pen_y, 8);
    EXPECT_EQ(tty->pen_x, 3 + small_width("x"));
    std::string wrapped(per_line + 2, 'm');
    wrapped[0] = '\n';
    ttysw_output(tty, wrapped.c_str());
    EXPECT_EQ(tty->pen_y, 24);
    EXPECT_EQ(tty->pen_x, 3 + w);
}

// A word that would pass the edge starts the next line whole; the blank before it ends
// the line it leaves.
TEST_F(TerminalTest, LinesBreakBetweenWords)
{
    const int w = small_width("m");
    const int per_line = (286 - 7 - 3) / w + 1;
    std::string line(per_line - 3, 'm');
    ttysw_output(tty, (line + " short").c_str());
    EXPECT_EQ(tty->pen_y, 8);
    EXPECT_EQ(tty->pen_x, 3 + small_width("short"));
    EXPECT_EQ(ink(3 + small_width(line.c_str()) + 1, 1, 285, 7), 0) << "part of the word left behind";
    // Written in pieces, the word still goes down whole once it is all there.
    ttysw_output(tty, "\n");
    ttysw_output(tty, (line + " sh").c_str());
    ttysw_output(tty, "ortest");
    EXPECT_EQ(tty->pen_y, 24);
    EXPECT_EQ(tty->pen_x, 3 + small_width("shortest"));
    EXPECT_EQ(ink(3 + small_width(line.c_str()) + 1, 17, 285, 23), 0) << "the start of the word left behind";
}

TEST_F(TerminalTest, FullPageStartsANewOneAtTheTop)
{
    // Lines are 8 apart and a line needs 12 rows: 26 lines on a page 212 high.
    write_lines(26);
    EXPECT_EQ(tty->top_index, 0);
    EXPECT_EQ(tty->pen_y, 26 * 8);
    write_lines(1);
    EXPECT_EQ(tty->top_index, 26 * 3);
    EXPECT_EQ(tty->pen_y, 8);
    EXPECT_EQ(ink(3, 8, 280, 200), 0);   // the old page is gone
}

TEST_F(TerminalTest, EmptyTextClearsThePage)
{
    ttysw_output(tty, "abc\nde");
    ASSERT_GT(ink(3, 1, 280, 20), 0);
    ttysw_output(tty, "");
    EXPECT_EQ(ink(3, 1, 280, 20), 0);
    EXPECT_EQ(tty->pen_x, 3);
    EXPECT_EQ(tty->pen_y, 0);
    EXPECT_EQ(tty->top_index, tty->end_index);
    EXPECT_EQ(kept(), "abc\nde");   // cleared from the page, still in the ring
}

TEST_F(TerminalTest, RedrawShowsOnePage)
{
    xview::Toolkit& tk = xview::toolkit();
    write_lines(60);
    tty_redraw(tty, tty->oldest_index);
    EXPECT_EQ(tty->top_index, 0);
    EXPECT_EQ(tty->draw_index, 26 * 3);
    EXPECT_EQ(tk.redraw_mode, -1);
    // The thumb: 192 track rows x 78 of 180 characters = 83 rows from the top of the track.
    const int bar_x = 286 + 8;
    EXPECT_EQ(pixel(kLeft + bar_x, kTop + 10 + 40), tk.c_normal);
    EXPECT_EQ(pixel(kLeft + bar_x, kTop + 10 + 83 + 5), tk.c_active);
}

struct ScrollCase {
    const char* name;
    int from_line;   // the page first shows this line (0-based), 3 characters a line
    int locy;        // press on the scroll bar, relative to the terminal
    int to_line;
};
void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.name; }

const ScrollCase kScroll[] = {
    {"down arrow", 0, 205, 1},
    {"up arrow", 5, 5, 4},
    {"up arrow at the oldest line", 0, 5, 0},
    {"track middle", 0, 106, 30},        // 180 x 96 / 192 = 90: line 30
    {"track within a line", 0, 108, 30}, // 180 x 98 / 192 = 91.9: back to the start of line 30
    {"track top", 20, 10, 0},
};

class Scrolling : public TerminalTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(Scrolling, MovesThePage)
{
    const ScrollCase& c = GetParam();
    write_lines(60);
    tty_redraw(tty, static_cast<uint16_t>(3 * c.from_line));
    script->move(kLeft + 293, kTop + c.locy).press(1).release();
    run(frame);
    EXPECT_EQ(tty->top_index, 3 * c.to_line);
    // The page shows that line first.
    EXPECT_EQ(tty->buffer[tty->top_index], 'A' + c.to_line % 26);
}

INSTANTIATE_TEST_SUITE_P(All, Scrolling, ::testing::ValuesIn(kScroll), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (ch == ' ')
            ch = '_';
    return n;
});

TEST_F(TerminalTest, OutputOpensAClosedFrame)
{
    close_window(frame);
    ASSERT_FALSE(frame->is_open);
    ttysw_output(tty, "hello\n");
    EXPECT_TRUE(frame->is_open);
    EXPECT_EQ(toolkit().active_w, frame);
    EXPECT_EQ(kept(), "hello\n");
}

TEST_F(TerminalTest, OutputIsLostWhenTheFrameCannotBeRaised)
{
    ttysw_output(tty, "kept\n");
    xv_object* cover = create(nullptr, FRAME, XV_LABEL, "Cover", XV_X, 300, XV_Y, 200, XV_WIDTH, 200, XV_HEIGHT, 150);
    open_window(cover);
    platform::set_memory_budget(0);
    ttysw_output(tty, "lost\n");
    platform::set_memory_budget(platform::kDefaultMemoryBudget);
    EXPECT_EQ(toolkit().active_w, cover);
    EXPECT_EQ(kept(), "kept\n");
    EXPECT_EQ(toolkit().redraw_mode, -1);
}

}  // namespace
}  // namespace xview_test
