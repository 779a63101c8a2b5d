/*
 * Writes the screen to a PNG file, reads it back with libpng and compares the colours with the
 * palette. Pixels hold entry numbers, and the palette decides which RGB colour each entry shows.
 * The failure text for an unwritable path and the refusal of a palette entry out of range are
 * covered too.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "device_fixture.h"
#include "platform/screen.h"

using namespace platform;

namespace {

// Decodes a PNG with libpng into 8-bit RGB rows.
bool read_png(const std::string& path, int* w, int* h, std::vector<unsigned char>* rgb)
{
    // libpng's simplified interface wants a zeroed structure with the version set before the first
    // call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGB;
    // The size depends on the width and height found by the begin call and on the format, so it
    // can be computed only after both are set.
    rgb->resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb->data(), 0, nullptr)) return false;
    *w = static_cast<int>(image.width);
    *h = static_cast<int>(image.height);
    return true;
}

using Png = Device;

// The classic palette as the design notes give it, and a register changed by hand.
TEST_F(Png, ShowsThePaletteColours)
{
    const unsigned kClassic[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                   0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                   0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(entry_rgb(i), kClassic[i]) << i;
        setfillstyle(SOLID_FILL, i);
        // Sixteen bars of 40 columns cover the full width of 640.
        bar(i * 40, 0, i * 40 + 39, 479);
    }
    setrgbpalette(40, 63, 32, 0);   // a register beyond the classic ones...
    setpalette(13, 40);             // ...shown by entry 13
    // Register components have 6 bits and are stretched to 8: 63 becomes 0xFF and 32 becomes 0x82,
    // not the 0x80 that a plain shift would give. The bar for entry 13 was drawn earlier, yet must
    // come out in the new colour.
    EXPECT_EQ(entry_rgb(13), 0xFF8200u);
    const std::string path = testing::TempDir() + "vorin_png_test.png";
    std::string failure;
    ASSERT_TRUE(write_screen_png(path.c_str(), failure));
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;
    ASSERT_TRUE(read_png(path, &w, &h, &rgb));
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    for (int i = 0; i < 16; ++i) {
        // Samples row 100 in the middle of each bar, at three bytes a pixel.
        const unsigned char* p = &rgb[(static_cast<std::size_t>(100) * 640 + i * 40 + 20) * 3];
        const unsigned expect = i == 13 ? 0xFF8200u : kClassic[i];
        EXPECT_EQ(static_cast<unsigned>(p[0] << 16 | p[1] << 8 | p[2]), expect) << i;
    }
    std::remove(path.c_str());
}

TEST_F(Png, UnwritablePathGivesTheSystemsReason)
{
    std::string failure;
    EXPECT_FALSE(write_screen_png("/nonexistent/dir/x.png", failure));
    EXPECT_EQ(failure, "Cannot write file /nonexistent/dir/x.png: No such file or directory");
}

TEST_F(Png, BackgroundColourChangesWhatEntryZeroShows)
{
    setbkcolor(1);
    EXPECT_EQ(getbkcolor(), 1);
    EXPECT_EQ(entry_rgb(0), 0x0000AAu);
    // Entries run from 0 to 15, so 16 is refused with grError.
    setpalette(16, 3);   // only 16 entries
    EXPECT_EQ(graphresult(), grError);
}

}  // namespace
