/*
 * Draws lines, rectangles, circles, bars, polygons and flood fills, then reads the pixels back to
 * check their exact extent. Most expectations are pixel counts worked out from inclusive
 * coordinates, so a figure from 10 to 20 is 11 pixels wide. Drawing colour, fill style, line
 * style, write mode and viewport are settings that stay in force until changed, so the order of
 * calls within a test matters. Drawing and getpixel take coordinates relative to the viewport,
 * while count takes a colour and, if given, a rectangle in screen coordinates.
 */
#include <gtest/gtest.h>

#include <vector>

#include "device_fixture.h"

using namespace platform;

using Raster = Device;

TEST_F(Raster, OpensAsA640By480ScreenOf16Colours)
{
    int driver = DETECT, mode = 0;
    // The driver path leads nowhere on purpose: opening the screen must not depend on it.
    initgraph(&driver, &mode, "/nowhere");
    EXPECT_EQ(graphresult(), grOk);
    EXPECT_EQ(getmaxx(), 639);
    EXPECT_EQ(getmaxy(), 479);
    EXPECT_EQ(getmaxcolor(), 15);
    EXPECT_EQ(count(0), 640 * 480);
    set_max_color(3);
    EXPECT_EQ(getmaxcolor(), 3);
    set_max_color(7);
    EXPECT_EQ(graphresult(), grError);
    // The refused value 7 leaves the earlier limit of 3 in force.
    EXPECT_EQ(getmaxcolor(), 3);
}

// Every figure drawn twice in XOR mode leaves the screen as it was, corners included.
TEST_F(Raster, XorTwiceRestores)
{
    // A hatched background holds two colours, so restoring is checked on both set and clear
    // pixels.
    setfillstyle(XHATCH_FILL, 5);
    bar(0, 0, 300, 200);
    std::vector<unsigned> before;
    for (int y = 0; y < 220; ++y)
        for (int x = 0; x < 320; ++x) before.push_back(getpixel(x, y));
    setwritemode(XOR_PUT);
    setcolor(15);
    // moveto is inside the loop because lineto and linerel move the current point; both passes
    // must run from (5, 150) through (50, 180) to (80, 160). A corner drawn twice within one pass
    // would also come back unchanged here, which is why the next test looks at corners after a
    // single drawing.
    for (int pass = 0; pass < 2; ++pass) {
        rectangle(10, 10, 100, 60);
        rectangle(120, 5, 120, 5);   // a single pixel
        rectangle(130, 5, 200, 5);   // a flat one
        line(0, 199, 299, 0);
        moveto(5, 150);
        lineto(50, 180);
        linerel(30, -20);
    }
    std::size_t i = 0;
    for (int y = 0; y < 220; ++y)
        for (int x = 0; x < 320; ++x) ASSERT_EQ(getpixel(x, y), before[i++]) << x << "," << y;
}

TEST_F(Raster, RectangleInXorModeDrawsEachCornerOnce)
{
    setwritemode(XOR_PUT);
    setcolor(9);
    rectangle(10, 10, 20, 15);
    for (auto [x, y] : {std::pair{10, 10}, {20, 10}, {10, 15}, {20, 15}}) EXPECT_EQ(getpixel(x, y), 9u);
    // Top and bottom have 11 pixels each, and the sides add the 4 rows between them, 30 in all. On
    // a black screen a corner drawn twice would be 0 again and missing from the count.
    EXPECT_EQ(count(9), 2 * 11 + 2 * 4);
}

// The text picks the figure to draw, and the same figure is tried with clipping on and off.
struct ClipCase {
    const char* what;
    int clip;
    int inside, outside;   // pixels drawn inside and outside the viewport (10,10)-(29,19)
};

class Clipping : public Device, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(Clipping, ViewportEdges)
{
    const ClipCase& c = GetParam();
    // Coordinates stay relative to (10, 10) even without clipping. The line from -5 to 40 has 46
    // pixels, at screen columns 5 to 50: 20 fall inside and 26 outside.
    setviewport(10, 10, 29, 19, c.clip);
    setcolor(14);
    setfillstyle(SOLID_FILL, 14);
    const std::string what = c.what;
    if (what == "line") line(-5, 3, 40, 3);
    if (what == "bar") bar(-5, -5, 40, 40);
    if (what == "text") outtextxy(16, 2, "AB");
    if (what == "pixel") putpixel(-1, 0, 14), putpixel(0, 0, 14), putpixel(20, 0, 14);
    if (what == "circle") circle(0, 0, 5);
    EXPECT_EQ(count(14, 10, 10, 29, 19), c.inside);
    EXPECT_EQ(count(14) - count(14, 10, 10, 29, 19), c.outside);
}

INSTANTIATE_TEST_SUITE_P(Cases, Clipping,
                         ::testing::Values(ClipCase{"line", 1, 20, 0}, ClipCase{"line", 0, 20, 26},
                                           ClipCase{"bar", 1, 200, 0}, ClipCase{"bar", 0, 200, 46 * 46 - 200},
                                           ClipCase{"pixel", 1, 1, 0}, ClipCase{"pixel", 0, 1, 2}),
                         [](const auto& info) {
                             // Each figure occurs twice, so the suffix keeps the test names
                             // unique, as GoogleTest requires; it allows letters, digits and
                             // underscores here.
                             return std::string(info.param.what) + (info.param.clip ? "_clipped" : "_unclipped");
                         });

TEST_F(Raster, ClippedTextAndCircleStayInside)
{
    setviewport(10, 10, 29, 19, 1);
    setcolor(14);
    outtextxy(16, 2, "AB");   // the B starts at column 24 of the viewport, beyond its right edge
    // The centre is the viewport's own corner, so much of the circle lies beyond the left and top
    // edges.
    circle(0, 0, 5);
    EXPECT_GT(count(14, 10, 10, 29, 19), 0);
    EXPECT_EQ(count(14) - count(14, 10, 10, 29, 19), 0);
}

TEST_F(Raster, ViewportRecordRestoresAndBadViewportIsRefused)
{
    setviewport(5, 6, 100, 200, 1);
    viewporttype saved;
    getviewsettings(&saved);
    setviewport(0, 0, 639, 479, 0);
    setviewport(50, 50, 10, 10, 1);   // right of left: refused
    EXPECT_EQ(graphresult(), grError);
    // The saved record holds everything that setviewport needs, the clip flag included.
    setviewport(saved.left, saved.top, saved.right, saved.bottom, saved.clip);
    viewporttype now;
    getviewsettings(&now);
    EXPECT_EQ(now.left, 5);
    EXPECT_EQ(now.top, 6);
    EXPECT_EQ(now.right, 100);
    EXPECT_EQ(now.bottom, 200);
    EXPECT_EQ(now.clip, 1);
    putpixel(0, 0, 3);
    // Writing and reading both go through the viewport, so this pixel is (5, 6) on the screen, as
    // the last check confirms.
    EXPECT_EQ(getpixel(0, 0), 3u);
    setviewport(0, 0, 639, 479, 1);
    EXPECT_EQ(getpixel(5, 6), 3u);
}

TEST_F(Raster, LinesIncludeBothEndsAndDottedSkipsEveryOther)
{
    setcolor(2);
    line(3, 4, 13, 4);
    EXPECT_EQ(count(2), 11);
    setlinestyle(DOTTED_LINE, 0, 1);
    setcolor(4);
    line(0, 10, 19, 10);
    // Columns 0 to 19 are 20 pixels, of which the even ones are drawn, starting with the first.
    EXPECT_EQ(count(4), 10);
    EXPECT_EQ(getpixel(0, 10), 4u);
    EXPECT_EQ(getpixel(1, 10), 0u);
    // The pattern is read from its highest bit: 0xF0F0 gives four pixels on and four off,
    // repeated.
    setlinestyle(USERBIT_LINE, 0xF0F0, 1);
    setcolor(5);
    line(0, 12, 15, 12);
    for (int x = 0; x < 16; ++x) EXPECT_EQ(getpixel(x, 12), x % 8 < 4 ? 5u : 0u) << x;
    linesettingstype settings;
    getlinesettings(&settings);
    EXPECT_EQ(settings.linestyle, USERBIT_LINE);
    EXPECT_EQ(settings.upattern, 0xF0F0u);
    setlinestyle(DOTTED_LINE, 0, 1);
    setcolor(4);
    // Circles are always solid: every pixel of a radius-10 circle on the four axes is set.
    circle(50, 50, 10);
    for (auto [x, y] : {std::pair{60, 50}, {40, 50}, {50, 40}, {50, 60}}) EXPECT_EQ(getpixel(x, y), 4u);
}

// Mirroring in x and swapping x with y together cover all eight octants. The swap works because
// the centre has equal coordinates, and 200 - x stays within the scanned 70 to 130.
TEST_F(Raster, CircleIsRoundAndSymmetric)
{
    setcolor(6);
    circle(100, 100, 20);
    for (int y = 70; y <= 130; ++y)
        for (int x = 70; x <= 130; ++x) {
            const bool on = getpixel(x, y) == 6u;
            EXPECT_EQ(on, getpixel(200 - x, y) == 6u);
            EXPECT_EQ(on, getpixel(y, x) == 6u);
            // Squared distances avoid a root: 361 to 441 means within one pixel of radius 20.
            const int d2 = (x - 100) * (x - 100) + (y - 100) * (y - 100);
            if (on) {
                EXPECT_TRUE(d2 >= 19 * 19 && d2 <= 21 * 21) << x << "," << y;
            }
        }
}

// Patterns align to the screen, so rows and columns 8 apart look the same wherever the
// bar starts.
TEST_F(Raster, PatternFills)
{
    setfillstyle(LTSLASH_FILL, 12);
    bar(0, 0, 15, 15);
    // The lit pixel moves one column left for each row down: column 7 in row 0, column 6 in row 1.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) EXPECT_EQ(getpixel(x, y), (x + y) % 8 == 7 ? 12u : 0u) << x << "," << y;
    setfillstyle(XHATCH_FILL, 1);
    bar(20, 0, 35, 7);
    for (int x = 20; x <= 35; ++x) EXPECT_EQ(getpixel(x, 3), (x % 8 == 3 || x % 8 == 4) ? 1u : 0u) << x;
    // The character literals are needed where char is signed: a plain 0xAA would not fit, and
    // braces forbid the narrowing. The highest bit is the leftmost pixel, so 0xAA lights even
    // columns and 0x55 odd ones.
    const char checker[8] = {'\xAA', 0x55, '\xAA', 0x55, '\xAA', 0x55, '\xAA', 0x55};
    setfillpattern(checker, 10);
    setviewport(3, 3, 639, 479, 1);
    bar(0, 0, 9, 9);   // screen (3,3)..(12,12)
    setviewport(0, 0, 639, 479, 1);
    for (int y = 3; y <= 12; ++y)
        for (int x = 3; x <= 12; ++x) EXPECT_EQ(getpixel(x, y), (x + y) % 2 == 0 ? 10u : 0u);
    // USER_FILL keeps the checker set before and changes just its colour.
    setfillstyle(USER_FILL, 11);
    bar(40, 0, 41, 0);
    EXPECT_EQ(getpixel(40, 0), 11u);
    EXPECT_EQ(getpixel(41, 0), 0u);
    setfillstyle(EMPTY_FILL, 11);
    bar(3, 3, 12, 12);
    // An empty fill still paints over what was there; otherwise the checker would remain.
    EXPECT_EQ(count(10, 3, 3, 12, 12), 0);
}

TEST_F(Raster, BarFillsOnlyAndBar3dOutlines)
{
    setcolor(15);
    setfillstyle(SOLID_FILL, 4);
    bar(10, 10, 19, 14);
    EXPECT_EQ(count(4), 50);
    EXPECT_EQ(count(15), 0);
    bar3d(30, 10, 39, 14, 0, 0);
    // With no depth the outline is that of the front face, 26 pixels, leaving 8 by 3 for the fill.
    EXPECT_EQ(count(15), 2 * 10 + 2 * 3);
    EXPECT_EQ(count(4, 31, 11, 38, 13), 8 * 3);
    // A depth of 3 moves the back edges 3 right and 3 up, taking corner (59, 20) to (62, 17) and
    // (59, 24) to (62, 21).
    bar3d(50, 20, 59, 24, 3, 1);
    EXPECT_EQ(getpixel(62, 17), 15u);   // the back corner of the top face
    EXPECT_EQ(getpixel(62, 21), 15u);   // the right side
}

TEST_F(Raster, FillpolyFillsAndOutlines)
{
    setcolor(15);
    setfillstyle(SOLID_FILL, 2);
    const int square[] = {10, 10, 20, 10, 20, 20, 10, 20};
    fillpoly(4, square);
    // The last point is joined to the first without being repeated, so the outline has 4 times 10
    // pixels and the interior 9 by 9.
    EXPECT_EQ(count(15), 40);
    EXPECT_EQ(count(2), 81);
    const int triangle[] = {100, 100, 120, 100, 100, 120};
    fillpoly(3, triangle);
    EXPECT_EQ(getpixel(103, 103), 2u);
    // Inside the bounding box but past the slanted edge, where x + y is 220.
    EXPECT_EQ(getpixel(118, 118), 0u);
}

TEST_F(Raster, FloodfillStopsAtTheBorderColour)
{
    setcolor(14);
    rectangle(10, 10, 50, 40);
    setcolor(3);
    line(11, 25, 49, 25);   // another colour inside: filled over, not a border
    putpixel(200, 200, 7);
    setfillstyle(SOLID_FILL, 9);
    floodfill(30, 20, 14);
    // The interior spans columns 11 to 49 and rows 11 to 39, including the line in colour 3.
    EXPECT_EQ(count(9), 39 * 29);
    EXPECT_EQ(count(14), 2 * 41 + 2 * 29);
    EXPECT_EQ(getpixel(200, 200), 7u);
    EXPECT_EQ(getpixel(5, 5), 0u);
    // A patterned fill whose colour is the border colour still finishes and stays inside.
    setcolor(1);
    rectangle(100, 100, 120, 110);
    setfillstyle(XHATCH_FILL, 1);
    floodfill(110, 105, 1);
    EXPECT_EQ(count(1, 0, 0, 99, 479), 0);
    EXPECT_GT(count(1, 101, 101, 119, 109), 0);
    // Seeded on the border: nothing.
    setfillstyle(SOLID_FILL, 8);
    floodfill(10, 10, 14);
    EXPECT_EQ(count(8), 0);
}

TEST_F(Raster, FloodfillStaysInTheClippingViewport)
{
    setviewport(100, 100, 149, 139, 1);
    setfillstyle(SOLID_FILL, 5);
    // Nothing is drawn in the border colour 15, so the viewport's edges alone stop the fill.
    floodfill(10, 10, 15);
    EXPECT_EQ(count(5), 50 * 40);
}

// A polygon far larger than the screen fills what shows and no more.
TEST_F(Raster, HugePolygonFillsTheViewport)
{
    setviewport(100, 100, 199, 149, 1);
    setfillstyle(SOLID_FILL, 6);
    const int square[] = {-100000, -100000, 100000, -100000, 100000, 100000, -100000, 100000};
    fillpoly(4, square);
    // The outline lies far off the screen, so the count is fill alone; taken over the whole
    // screen, it also shows that nothing spilled out of the viewport.
    EXPECT_EQ(count(6), 100 * 50);
}
