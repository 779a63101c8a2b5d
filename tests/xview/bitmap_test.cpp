#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/xview/toolkit_fixture.h"
#include "tests/support/case_name.h"

namespace {

using namespace xview;
using xview_test::Screen;
using xview_test::Toolkit;

namespace fs = std::filesystem;

// The pixel value of column i of picture row r (0 the top row).
int test_value(int i, int r) { return (i + 2 * r + 1) % 16; }

// Colour i of the test pictures: components 0 or 252, so 6 bits keep them exactly.
std::uint32_t test_colour(int i)
{
    // Uses the low three bits of i for red, green and blue, so colours 8 to 15 repeat 0 to 7.
    return (i & 1 ? 0xFC0000u : 0) | (i & 2 ? 0x00FC00u : 0) | (i & 4 ? 0x0000FCu : 0);
}

// An uncompressed 4-bit bitmap as the published format lays it out: the file header,
// the 40-byte information header, 16 colours as blue, green, red, 0, then rows from the
// bottom, each padded to a multiple of 8 pixels.
std::vector<unsigned char> bitmap_bytes(unsigned width, unsigned height)
{
    // 118 bytes come before the pixels: 14 and 40 for the headers and 16 times 4 for the colours.
    std::vector<unsigned char> b(118, 0);
    // Writes the lowest byte first, whatever the byte order of the machine running the test.
    auto put32 = [&b](std::size_t at, std::uint32_t v) {
        for (int k = 0; k < 4; ++k) b[at + k] = static_cast<unsigned char>(v >> (8 * k));
    };
    // Bytes per row: 8 pixels take 4 bytes, so a width of 13 rounds up to 16 pixels and gives 8
    // bytes.
    const unsigned row = (width + 7) / 8 * 4;
    b[0] = 'B';
    b[1] = 'M';
    put32(2, 118 + row * height);
    put32(10, 118);
    put32(14, 40);
    put32(18, width);
    put32(22, height);
    b[26] = 1;
    b[28] = 4;
    for (int i = 0; i < 16; ++i) {
        const std::uint32_t c = test_colour(i);
        b[54 + 4 * i] = static_cast<unsigned char>(c);
        b[55 + 4 * i] = static_cast<unsigned char>(c >> 8);
        b[56 + 4 * i] = static_cast<unsigned char>(c >> 16);
    }
    // The test comes before the decrement, so the unsigned r runs from height - 1 down to 0 and
    // the loop ends without using a wrapped value.
    for (unsigned r = height; r-- > 0;) {
        std::vector<unsigned char> bytes(row, 0);
        for (unsigned i = 0; i < width; ++i) {
            const int v = test_value(static_cast<int>(i), static_cast<int>(r));
            // The left pixel of a pair goes into the high half of the byte: the top row begins
            // with values 1 and 2, stored as 0x12.
            bytes[i / 2] |= static_cast<unsigned char>(i % 2 == 0 ? v << 4 : v);
        }
        b.insert(b.end(), bytes.begin(), bytes.end());
    }
    return b;
}

// Gives each test an empty screen, a temporary directory and figure caches that are freed at the
// end.
class Bitmaps : public Toolkit {
protected:
    void SetUp() override
    {
        Toolkit::SetUp();
        // The process number keeps test programs running side by side out of each other's files.
        dir_ = fs::temp_directory_path() / ("vorin_bitmaps_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        ::unsetenv("BMP");
        // Several tests expect 0 where nothing was drawn, so the screen starts cleared.
        platform::cleardevice();
    }

    void TearDown() override
    {
        ::unsetenv("BMP");
        // The figures go before Toolkit::TearDown ends the set-up they were made under. Slots
        // whose drawing kept no figure are still null here.
        for (figure* f : caches_) freefiguremem(f);
        fs::remove_all(dir_);
        Toolkit::TearDown();
    }

    std::string write(const char* name, const std::vector<unsigned char>& bytes)
    {
        const fs::path path = dir_ / name;
        std::FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        return path.string();
    }

    // Hands out a fresh null slot for drawbitmap to fill. The reference holds until the next call,
    // when the vector may move its elements, so a test must be done with one slot before it asks
    // for another.
    figure*& cache()
    {
        caches_.push_back(nullptr);
        return caches_.back();
    }

    // True when the picture's rows from `first` to `last` (0 the top) are on the screen
    // at (x, y) in colours base + value.
    static bool shows_rows(int x, int y, int width, int first, int last, int base)
    {
        for (int r = first; r <= last; ++r) {
            for (int i = 0; i < width; ++i) {
                // Screen pixels are compared in four bits: base 224 and value 5 make 229, of which
                // 5 remains.
                if (pixel(x + i, y + r) != ((base + test_value(i, r)) & 15)) {
                    return false;
                }
            }
        }
        return true;
    }

    fs::path dir_;
    std::vector<figure*> caches_;
};

TEST_F(Bitmaps, RowsPaddedToEightPixelsDrawnBottomUp)
{
    const std::string path = write("p13.bmp", bitmap_bytes(13, 3));
    int16_t w = 0, h = 0;
    EXPECT_TRUE(drawbitmap(100, 50, w, h, cache(), path.c_str()));
    EXPECT_EQ(w, 12);
    EXPECT_EQ(h, 2);
    EXPECT_TRUE(shows_rows(100, 50, 13, 0, 2, 0));
    EXPECT_EQ(pixel(113, 50), 0);   // the padding is not drawn
    EXPECT_EQ(pixel(100, 53), 0);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(platform::entry_rgb(i), test_colour(i) | (test_colour(i) >> 6 & 0x030303)) << i;
    }
    EXPECT_EQ(toolkit().base_pal, 0);
}

TEST_F(Bitmaps, ThePaletteIsLeftAloneWhenNotWanted)
{
    toolkit().use_palette = 0;
    const std::string path = write("p.bmp", bitmap_bytes(8, 2));
    int16_t w = 0, h = 0;
    drawbitmap(0, 0, w, h, cache(), path.c_str());
    EXPECT_EQ(platform::entry_rgb(1), 0x0000AAu);
    EXPECT_EQ(platform::entry_rgb(4), 0xAA0000u);
}

// The value of base_pal before a picture is drawn and the value expected after it.
struct BaseCase {
    int before, after;
};

// The base moves on by 16, from 16 to 32 and from 224 to 240, but 0 and 240 stay where they are.
const BaseCase kBases[] = {{0, 0}, {16, 32}, {224, 240}, {240, 240}};

class PaletteBase : public Bitmaps, public ::testing::WithParamInterface<BaseCase> {};

TEST_P(PaletteBase, EachPictureTakesTheNextSixteenEntries)
{
    toolkit().base_pal = static_cast<int16_t>(GetParam().before);
    const std::string path = write("p.bmp", bitmap_bytes(8, 2));
    int16_t w = 0, h = 0;
    drawbitmap(10, 10, w, h, cache(), path.c_str());
    EXPECT_EQ(toolkit().base_pal, GetParam().after);
    EXPECT_TRUE(shows_rows(10, 10, 8, 0, 1, GetParam().before));
}

INSTANTIATE_TEST_SUITE_P(Bases, PaletteBase, ::testing::ValuesIn(kBases),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name("From", p.before, "To", p.after);
                         });

TEST_F(Bitmaps, TheDirectoryComesFromTheEnvironment)
{
    write("biquad.bmp", bitmap_bytes(9, 4));
    ::setenv("BMP", dir_.c_str(), 1);
    int16_t w = 0, h = 0;
    EXPECT_TRUE(drawbitmap(0, 0, w, h, cache(), "biquad.bmp"));
    EXPECT_EQ(w, 8);

    ::unsetenv("BMP");
    const fs::path here = fs::current_path();
    // Without the variable the name is looked up from the current directory, so the test moves
    // there and goes back before its next check.
    fs::current_path(dir_);
    int16_t w2 = 0, h2 = 0;
    EXPECT_TRUE(drawbitmap(0, 0, w2, h2, cache(), "biquad.bmp"));
    fs::current_path(here);
    EXPECT_EQ(h2, 3);

    ::setenv("BMP", (dir_ / "elsewhere").c_str(), 1);
    int16_t w3 = 5, h3 = 6;
    EXPECT_FALSE(drawbitmap(0, 0, w3, h3, cache(), "biquad.bmp"));
    EXPECT_EQ(w3, 5);   // a missing file draws nothing and changes no size
    EXPECT_EQ(h3, 6);

    // A path beyond 255 characters is not cut into the name of some other file.
    ::setenv("BMP", (dir_.string() + "/" + std::string(300, 'd')).c_str(), 1);
    EXPECT_FALSE(drawbitmap(0, 0, w3, h3, cache(), "biquad.bmp"));
}

TEST_F(Bitmaps, TheSecondDrawingComesFromTheCachedFigure)
{
    const std::string path = write("p.bmp", bitmap_bytes(20, 70));
    figure*& kept = cache();
    int16_t w = 0, h = 0;
    drawbitmap(30, 40, w, h, kept, path.c_str());
    ASSERT_NE(kept, nullptr);
    // With the file gone and the screen cleared, the second picture can come only from the kept
    // figure.
    fs::remove(path);
    platform::cleardevice();
    int16_t w2 = 0, h2 = 0;
    EXPECT_TRUE(drawbitmap(300, 200, w2, h2, kept, path.c_str()));
    EXPECT_EQ(w2, 19);
    EXPECT_EQ(h2, 69);
    EXPECT_TRUE(shows_rows(300, 200, 20, 0, 69, 0));
}

TEST_F(Bitmaps, ATruncatedFileDrawsWhatItHoldsAndIsNotKept)
{
    std::vector<unsigned char> bytes = bitmap_bytes(20, 20);
    const std::size_t row = 12;   // 20 pixels padded to 24
    // The file ends after three whole rows and 5 bytes of the next, which are ten pixels. Rows are
    // stored from the bottom, so 19, 18 and 17 are complete and row 16 is filled up to column 9.
    bytes.resize(118 + 3 * row + 5);
    const std::string path = write("cut.bmp", bytes);
    figure*& kept = cache();
    int16_t w = 0, h = 0;
    EXPECT_TRUE(drawbitmap(40, 40, w, h, kept, path.c_str()));
    EXPECT_EQ(w, 19);
    EXPECT_EQ(h, 19);
    EXPECT_TRUE(shows_rows(40, 40, 20, 17, 19, 0));   // the three bottom rows
    EXPECT_TRUE(shows_rows(40, 40, 10, 16, 16, 0));   // and ten pixels of the fourth
    // Column 10 of row 16 is the first pixel the file lacks; the next check looks into row 15,
    // which it lacks altogether.
    EXPECT_EQ(pixel(50, 56), 0);
    EXPECT_EQ(pixel(45, 55), 0);
    EXPECT_EQ(kept, nullptr);
}

TEST_F(Bitmaps, HeadersThatAreShortOrClaimTooMuch)
{
    const Screen clear = snapshot();
    std::vector<unsigned char> bytes = bitmap_bytes(8, 8);
    // Cuts the file inside its colour table, which starts at byte 54, so no picture can be read
    // and the sizes stay as they were.
    bytes.resize(60);
    const std::string short_path = write("short.bmp", bytes);
    int16_t w = 3, h = 4;
    EXPECT_FALSE(drawbitmap(0, 0, w, h, cache(), short_path.c_str()));
    EXPECT_EQ(w, 3);
    EXPECT_EQ(snapshot(), clear);

    std::vector<unsigned char> huge = bitmap_bytes(8, 8);
    huge[18] = huge[19] = huge[22] = huge[23] = 0xFF;   // 65535 x 65535
    const std::string huge_path = write("huge.bmp", huge);
    figure*& kept = cache();
    EXPECT_TRUE(drawbitmap(0, 0, w, h, kept, huge_path.c_str()));
    // The claimed width does not fit the 16-bit result, which stops at its largest value.
    EXPECT_EQ(w, 32767);
    EXPECT_EQ(kept, nullptr);
    EXPECT_EQ(snapshot(), clear);   // its few rows lie far below the screen

    std::vector<unsigned char> empty = bitmap_bytes(8, 8);
    // A width of 0 is refused like a missing file: false, and the sizes are left alone.
    empty[18] = empty[19] = 0;
    const std::string empty_path = write("empty.bmp", empty);
    int16_t w2 = 7, h2 = 7;
    EXPECT_FALSE(drawbitmap(0, 0, w2, h2, cache(), empty_path.c_str()));
    EXPECT_EQ(w2, 7);
}

// Opening a FIFO for reading would wait for a writer for ever; a directory or a device
// is no picture either.
TEST_F(Bitmaps, OnlyARegularFileIsRead)
{
    const std::string fifo = (dir_ / "biquad.bmp").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(dir_ / "folder.bmp");
    for (const std::string& path : {fifo, (dir_ / "folder.bmp").string(), std::string("/dev/zero")}) {
        int16_t w = 7, h = 9;
        EXPECT_FALSE(drawbitmap(0, 0, w, h, cache(), path.c_str())) << path;
        EXPECT_EQ(w, 7);
        EXPECT_EQ(h, 9);
    }
}

TEST_F(Bitmaps, PicturesAreClippedToTheViewport)
{
    const std::string path = write("p.bmp", bitmap_bytes(40, 40));
    // A window of 20 by 10 pixels, both corners included, so (0, 0) in the drawing call is (100,
    // 100) on the screen.
    platform::setviewport(100, 100, 119, 109, 1);
    int16_t w = 0, h = 0;
    drawbitmap(0, 0, w, h, cache(), path.c_str());
    // Back to the whole screen before reading pixels, so the coordinates below count from its
    // corner again.
    total_view();
    EXPECT_TRUE(shows_rows(100, 100, 20, 0, 9, 0));
    EXPECT_EQ(pixel(120, 100), 0);
    EXPECT_EQ(pixel(100, 110), 0);
}

TEST_F(Bitmaps, ImageButtonsAndMessages)
{
    xview::Toolkit& tk = xview::toolkit();
    write("b.bmp", bitmap_bytes(16, 10));
    ::setenv("BMP", dir_.c_str(), 1);
    xv_object* f = create(nullptr, FRAME, XV_X, 0, XV_Y, 0, XV_WIDTH, 300, XV_HEIGHT, 200, 0);
    xv_object* b = create(f, PANEL_BUTTON, XV_LABEL, "b.bmp", PANEL_BUTTON_IMAGE, 1, XV_X, 10,
                          XV_Y, 10, 0);
    xv_object* m = create(f, PANEL_MESSAGE, XV_LABEL, "b.bmp", PANEL_MESSAGE_IMAGE, 1, XV_X, 100,
                          XV_Y, 10, 0);
    xv_object* missing = create(f, PANEL_BUTTON, XV_LABEL, "none.bmp", PANEL_BUTTON_IMAGE, 1,
                                XV_X, 10, XV_Y, 100, 0);
    open_window(f);
    EXPECT_EQ(b->width, 15 + 6);
    EXPECT_EQ(b->height, 9 + 6);
    EXPECT_EQ(m->width, 15);
    EXPECT_EQ(m->height, 9);
    EXPECT_EQ(missing->width, 99);   // no picture: the size it had, not six more each time
    EXPECT_EQ(missing->height, 12);
    const int x = 5 + 10, y = 22 + 10;
    EXPECT_EQ(pixel(x, y + 5), tk.c_light);    // bevel only
    EXPECT_EQ(pixel(x + 21, y + 5), tk.c_shadow);
    EXPECT_TRUE(shows_rows(x + 3, y + 3, 16, 0, 9, 0));
    EXPECT_TRUE(shows_rows(5 + 100, 22 + 10, 16, 0, 9, 0));
    ASSERT_NE(b->image, nullptr);
    ASSERT_NE(m->image, nullptr);

    close_window(f);
    fs::remove(dir_ / "b.bmp");
    tk.xv_end = 0;
    open_window(f);
    EXPECT_EQ(b->width, 21);
    EXPECT_EQ(missing->height, 12);
    EXPECT_TRUE(shows_rows(x + 3, y + 3, 16, 0, 9, 0));
}

}  // namespace
