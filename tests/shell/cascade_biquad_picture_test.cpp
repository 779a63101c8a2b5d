// The picture of the digital biquad structure that the program ships, and where the
// "Digital biquad structure" window finds it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "shell/layout.h"
#include "tests/shell/started_program.h"
#include "xview/xview.h"

namespace {

namespace fs = std::filesystem;

const fs::path kPicture = fs::path(VORIN_SOURCE_DIR) / "assets" / "biquad.bmp";

// A missing file gives an empty vector, which the size check in the format test catches.
std::vector<unsigned char> file_bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Reads four bytes, lowest first: 224, 1, 0, 0 give 480. The caller must ensure that at + 3 is
// inside b. The top byte is made unsigned before the shift, as 128 or more would not fit an int.
unsigned u32(const std::vector<unsigned char>& b, std::size_t at)
{
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<unsigned>(b[at + 3]) << 24;
}

// Colour index of picture pixel (x, y), y from the top, in the stored bottom-up rows.
unsigned picture_pixel(const std::vector<unsigned char>& b, unsigned x, unsigned y)
{
    // Eight 4-bit pixels fill four bytes and rows are padded to a multiple of four bytes: a width
    // of 480 gives 240 bytes, 481 gives 244.
    const unsigned width = u32(b, 18), height = u32(b, 22), row = (width + 7) / 8 * 4;
    const unsigned char byte = b[u32(b, 10) + (height - 1 - y) * row + x / 2];
    // The left pixel of a pair is in the high half of the byte: x = 4 and x = 5 share byte 2, and
    // 5 takes the low half.
    return x % 2 == 0 ? byte >> 4 : byte & 15u;
}

class BiquadPicture : public testing_support::StartedProgram {
protected:
    // The environment belongs to the whole process, so a BMP left set would reach later tests.
    void TearDown() override { ::unsetenv("BMP"); }
};

TEST_F(BiquadPicture, AnUncompressedFourBitBitmapThatFitsItsWindow)
{
    const std::vector<unsigned char> b = file_bytes(kPicture);
    ASSERT_GE(b.size(), 118u);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(u32(b, 2), b.size());
    EXPECT_EQ(b[28], 4);          // bits per pixel
    EXPECT_EQ(u32(b, 30), 0u);    // no compression
    EXPECT_EQ(u32(b, 10), 118u);  // the pixels follow the 16-entry colour table
    const unsigned width = u32(b, 18), height = u32(b, 22);
    EXPECT_EQ(b.size(), 118 + (width + 7) / 8 * 4 * height);
    EXPECT_LE(width, static_cast<unsigned>(shell::windows().fcircuit->width - 10));
    EXPECT_LE(height, static_cast<unsigned>(shell::windows().fcircuit->height - 27));
}

TEST_F(BiquadPicture, TheWindowShowsItFromTheDirectoryInBMP)
{
    const shell::Windows& w = shell::windows();
    ::setenv("BMP", kPicture.parent_path().c_str(), 1);
    xview::open_window(w.fcircuit);
    ASSERT_EQ(xview::toolkit().active_w, w.fcircuit);
    const std::vector<unsigned char> b = file_bytes(kPicture);
    const int left = w.fcircuit->x + 5 + w.mcircuit->x, top = w.fcircuit->y + 22 + w.mcircuit->y;
    platform::setviewport(0, 0, platform::getmaxx(), platform::getmaxy(), 0);
    int differing = 0;
    for (unsigned y = 0; y < u32(b, 22); ++y)
        for (unsigned x = 0; x < u32(b, 18); ++x)
            differing += platform::getpixel(left + static_cast<int>(x), top + static_cast<int>(y)) !=
                         picture_pixel(b, x, y);
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(w.mcircuit->width, static_cast<int16_t>(u32(b, 18) - 1));
}

// Neither "BMP" nor the current directory has it: the copy beside the program is used.
TEST_F(BiquadPicture, FoundBesideTheProgram)
{
    ::unsetenv("BMP");
    // The process number keeps test programs running side by side from sharing a file.
    const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path() /
                            ("vorin-picture-" + std::to_string(::getpid()) + ".bmp");
    fs::copy_file(kPicture, beside, fs::copy_options::overwrite_existing);
    char name[] = "/tmp/vorin-nowhere-XXXXXX";
    // mkdtemp writes the final name into its argument, which is why name is a writable array.
    const fs::path empty = mkdtemp(name);
    const fs::path here = fs::current_path();
    fs::current_path(empty);
    int16_t w = 0, h = 0;
    xview::figure* cache = nullptr;
    // Only the bare file name is passed, so the directory must come from the search.
    const bool drawn = xview::drawbitmap(0, 0, w, h, cache, beside.filename().c_str());
    // Restored before the empty directory is removed; the checks wait until all cleanup is done.
    fs::current_path(here);
    xview::freefiguremem(cache);
    fs::remove(beside);
    fs::remove_all(empty);
    EXPECT_TRUE(drawn);
    EXPECT_EQ(w, 479);
    EXPECT_EQ(h, 135);
}

}  // namespace
