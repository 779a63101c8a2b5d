#include <gtest/gtest.h>

#include "tests/xview/toolkit_fixture.h"
#include "tests/support/case_name.h"

namespace {

using namespace xview;
using xview_test::Screen;
using xview_test::Toolkit;

class Figures : public Toolkit {};

struct StripCase {
    int w, h;
    // Index of the last strip, equal to h / 60, and below it the rows in that strip, h % 60 + 1.
    // For h = 130 that is strip 2 with 11 rows.
    int last_strip;
    int last_rows;
};

const StripCase kStrips[] = {
    {99, 60, 1, 1},     // 61 rows: 60 and 1
    {99, 59, 0, 60},    // 60 rows: one strip
    {0, 0, 0, 1},
    {639, 479, 7, 60},  // the whole screen
    {10, 130, 2, 11},
};

class Strips : public Figures, public ::testing::WithParamInterface<StripCase> {};

TEST_P(Strips, RowsOfEachStrip)
{
    const StripCase& c = GetParam();
    figure* f = getfiguremem(c.w, c.h);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->last_strip, c.last_strip);
    EXPECT_EQ(f->width, c.w);
    EXPECT_EQ(f->height, c.h);
    EXPECT_EQ(f->strip_bytes, platform::imagesize(0, 0, c.w, 59));
    EXPECT_EQ(f->last_bytes, platform::imagesize(0, 0, c.w, c.last_rows - 1));
    freefiguremem(f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Strips, ::testing::ValuesIn(kStrips),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name(p.w, "x", p.h);
                         });

TEST_F(Figures, TheBudgetIsChargedWhatFiguresizeSaysAndGivenBack)
{
    for (const StripCase& c : kStrips) {
        const long before = charged();
        // With 4-byte strip pointers plus 10 bytes of fields, and 16 bytes of heap
        // overhead per block rounded down to a paragraph.
        const long rows_n = c.last_strip;
        const long expected = (4 * (rows_n + 1) + 26) / 16 * 16 +
                              rows_n * ((platform::imagesize(0, 0, c.w, 59) + 20) / 16 * 16) +
                              (platform::imagesize(0, 0, c.w, c.last_rows - 1) + 20) / 16 * 16;
        EXPECT_EQ(figuresize(0, 0, c.w, c.h), expected);
        figure* f = getfiguremem(c.w, c.h);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(charged() - before, expected);
        freefiguremem(f);
        EXPECT_EQ(charged(), before);
    }
}

TEST_F(Figures, RefusedWholeWhenAnyStripIsMissing)
{
    const long need = figuresize(0, 0, 200, 200);
    // The last value leaves 40 bytes, enough for the header's charge of 32 but for no strip.
    for (long short_by : {1L, 100L, need - 40}) {
        leave_bytes(need - short_by);
        EXPECT_EQ(getfiguremem(200, 200), nullptr) << short_by;
        // An unchanged maximum shows that the blocks obtained before the failure were given back.
        EXPECT_EQ(platform::maxavail(), need - short_by);
    }
    EXPECT_EQ(getfiguremem(-1, 5), nullptr);
}

TEST_F(Figures, PixelsGoAndComeBackAcrossStrips)
{
    platform::cleardevice();
    for (int y = 100; y <= 230; ++y) {
        for (int x = 300; x <= 340; ++x) {
            // The colour changes by 7 per column and 3 per row, so a picture shifted by a pixel or
            // a strip out of order shows up. The 131 rows span three strips of 60, 60 and 11.
            platform::putpixel(x, y, (x * 7 + y * 3) % 16);
        }
    }
    figure* f = getfiguremem(40, 130);
    ASSERT_NE(f, nullptr);
    getfigure(300, 100, 340, 230, f);
    const Screen source = snapshot();
    platform::cleardevice();
    putfigure(10, 20, f, platform::COPY_PUT);
    for (int y = 0; y <= 130; ++y) {
        for (int x = 0; x <= 40; ++x) {
            ASSERT_EQ(pixel(10 + x, 20 + y), source[(100 + y) * 640 + 300 + x]) << x << "," << y;
        }
    }
    // The first column to the right of the picture and the first row below it must stay untouched.
    EXPECT_EQ(pixel(51, 20), 0);
    EXPECT_EQ(pixel(10, 151), 0);

    figure* copy = getfiguremem(40, 130);
    movefigure(f, copy);
    platform::cleardevice();
    putfigure(300, 100, copy, platform::COPY_PUT);
    EXPECT_EQ(snapshot(), source);
    freefiguremem(copy);
    freefiguremem(f);
}

TEST_F(Figures, ABlockLargerThanTheFigureIsCutToIt)
{
    platform::setfillstyle(platform::SOLID_FILL, 9);
    platform::bar(0, 0, 100, 100);
    figure* f = getfiguremem(9, 9);
    // The block asked for is 601 by 401 pixels, but the figure holds 10 by 10, so just its top
    // left part may be stored.
    getfigure(0, 0, 600, 400, f);
    platform::cleardevice();
    putfigure(200, 200, f, platform::COPY_PUT);
    EXPECT_EQ(pixel(209, 209), 9);
    EXPECT_EQ(pixel(210, 209), 0);
    EXPECT_EQ(pixel(209, 210), 0);
    freefiguremem(f);
}

TEST_F(Figures, MaxavailFollowsTheBudget)
{
    leave_bytes(5000);
    EXPECT_EQ(maxavail(), 5000);
    figure* f = getfiguremem(10, 10);
    EXPECT_EQ(maxavail(), 5000 - figuresize(0, 0, 10, 10));
    freefiguremem(f);
}

}  // namespace
