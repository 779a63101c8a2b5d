#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "device_fixture.h"
#include "platform/glyphs.h"

using namespace platform;

using Text = Device;

TEST_F(Text, DefaultFontIsEightPixelsACharacter)
{
    EXPECT_EQ(textwidth("Vorin"), 40);
    EXPECT_EQ(textwidth(""), 0);
    EXPECT_EQ(textheight("x"), 8);
    settextstyle(DEFAULT_FONT, 0, 2);
    EXPECT_EQ(textwidth("ab"), 32);
}

// Top-justified text fills rows y..y+7 (the small font y+2..y+9, below the two clear rows
// at the top of its cell) and columns from x; each glyph of both fonts keeps to its cell,
// short of the column that spaces it from the next.
TEST_F(Text, EveryGlyphStaysInItsCell)
{
    setcolor(15);
    for (const int font : {DEFAULT_FONT, SMALL_FONT}) {
        settextstyle(font, 0, font == SMALL_FONT ? 4 : 1);
        const int top = font == SMALL_FONT ? 52 : 50;
        for (int c = 33; c < 127; ++c) {
            cleardevice();
            const char s[2] = {static_cast<char>(c), 0};
            const int right = 100 + textwidth(s) - 2;
            outtextxy(100, 50, s);
            EXPECT_GT(count(15, 100, top, right, top + 7), 0) << font << " " << char(c);
            EXPECT_EQ(count(15) - count(15, 100, top, right, top + 7), 0) << font << " " << char(c);
        }
        cleardevice();
        outtextxy(100, 50, " ");
        EXPECT_EQ(count(15), 0);
    }
}

TEST_F(Text, CentredTextIsCentredOnX)
{
    setcolor(15);
    settextjustify(CENTER_TEXT, TOP_TEXT);
    outtextxy(320, 0, "HH");   // 16 wide: columns 312..327
    EXPECT_EQ(count(15, 0, 0, 311, 7), 0);
    EXPECT_EQ(count(15, 328, 0, 639, 7), 0);
    EXPECT_GT(count(15, 312, 0, 313, 7), 0);
    EXPECT_EQ(count(15, 0, 8, 639, 479), 0);
}

TEST_F(Text, OuttextAdvancesTheCurrentPointByTheWidth)
{
    moveto(10, 20);
    outtext("abc");
    EXPECT_EQ(getx(), 34);
    EXPECT_EQ(gety(), 20);
    settextstyle(SMALL_FONT, 0, 4);
    const int w = textwidth("Messages");
    outtext("Messages");
    EXPECT_EQ(getx(), 34 + w);
}

// The small font has to fit the terminal's 8-pixel lines and its "pen + 7" wrap test,
// and line up the columns of numeric readouts.
TEST_F(Text, SmallFontFitsTerminalLinesAndAlignsDigits)
{
    settextstyle(SMALL_FONT, 0, 4);
    EXPECT_EQ(textheight("g"), 8);
    const int digit = textwidth("0");
    for (const char* d : {"1", "2", "3", "4", "5", "6", "7", "8", "9", " ", "-"})
        EXPECT_EQ(textwidth(d), digit) << d;
    for (int c = 32; c < 127; ++c) {
        const char s[2] = {static_cast<char>(c), 0};
        EXPECT_LE(textwidth(s), 7) << char(c);
        EXPECT_GE(textwidth(s), 2) << char(c);
    }
    EXPECT_LT(textwidth("F:   12.34567"), 77);   // the readout box of the response window
    EXPECT_LT(textwidth("Messages"), 8 * 8);
}

TEST_F(Text, CharactersWithoutAGlyphShowAsQuestionMarks)
{
    setcolor(15);
    outtextxy(0, 0, "?");
    outtextxy(0, 10, "\x81");
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(getpixel(x, y), getpixel(x, y + 10));
}
