#include <gtest/gtest.h>

#include <vector>

#include "device_fixture.h"
#include "tests/support/case_name.h"

using namespace platform;

using Images = Device;

namespace {

// Fills the rectangle, both corners included, in absolute coordinates, since it first resets the
// viewport to the whole screen and leaves it so. The seed restarts on each call, so the picture is
// the same on every run.
void paint_noise(int left, int top, int right, int bottom)
{
    unsigned seed = 12345;
    setviewport(0, 0, 639, 479, 1);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            // The unsigned product wraps, which is well defined; the colour comes from bits 16 to
            // 19 because the low bits of such a generator repeat quickly.
            seed = seed * 1103515245u + 12345u;
            putpixel(x, y, static_cast<int>((seed >> 16) & 15));
        }
}

}  // namespace

struct Block {
    int left, top, right, bottom;
};

class RoundTrip : public Device, public ::testing::WithParamInterface<Block> {};

// A block saved, painted over and put back is exactly what it was, whatever its size
// and parity, and the pixels around it are untouched.
TEST_P(RoundTrip, IsExact)
{
    const Block b = GetParam();
    paint_noise(0, 0, 639, 479);
    std::vector<unsigned> before(640 * 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) before[y * 640 + x] = getpixel(x, y);
    std::vector<unsigned char> buffer(imagesize(b.left, b.top, b.right, b.bottom));
    getimage(b.left, b.top, b.right, b.bottom, buffer.data());
    setfillstyle(SOLID_FILL, 0);
    bar(b.left, b.top, b.right, b.bottom);
    putimage(b.left, b.top, buffer.data(), COPY_PUT);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) ASSERT_EQ(getpixel(x, y), before[y * 640 + x]) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Blocks, RoundTrip,
                         ::testing::Values(Block{0, 0, 0, 0}, Block{3, 5, 12, 5}, Block{7, 7, 16, 16},
                                           Block{1, 2, 60, 61}, Block{0, 0, 639, 479}, Block{630, 470, 639, 479}),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name(p.left, "x", p.top, "To", p.right, "x", p.bottom);
                         });

TEST_F(Images, SizeCoversTheBlockAndStaysBelow64KForAStrip)
{
    // Two pixels a byte plus a four-byte header.
    EXPECT_EQ(imagesize(0, 0, 9, 9), 4u + 5 * 10);
    // A row takes whole bytes: 10 pixels need 5, and a single pixel still needs 1.
    EXPECT_EQ(imagesize(0, 0, 0, 0), 4u + 1);
    EXPECT_LT(imagesize(0, 0, 639, 59), 65536u);
}

TEST_F(Images, PutsRelativeToTheViewportAndClips)
{
    paint_noise(0, 0, 19, 19);
    std::vector<unsigned char> buffer(imagesize(0, 0, 19, 19));
    getimage(0, 0, 19, 19, buffer.data());
    // The viewport is 10 by 10 and the image 20 by 20, so just its top left quarter may appear.
    setviewport(300, 200, 309, 209, 1);
    putimage(0, 0, buffer.data(), COPY_PUT);
    setviewport(0, 0, 639, 479, 1);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) EXPECT_EQ(getpixel(300 + x, 200 + y), getpixel(x, y));
    // The strips right of and below the viewport, 21 by 31 and 10 by 21 pixels, must still be
    // colour 0.
    EXPECT_EQ(count(0, 310, 200, 330, 230) + count(0, 300, 210, 309, 230), 21 * 31 + 10 * 21);
}

TEST_F(Images, XorPutTwiceRestores)
{
    paint_noise(0, 0, 30, 30);
    std::vector<unsigned char> buffer(imagesize(0, 0, 9, 9));
    getimage(0, 0, 9, 9, buffer.data());
    const unsigned corner = getpixel(20, 20);
    putimage(20, 20, buffer.data(), XOR_PUT);
    // The image lands on columns 20 to 29, clear of its source, so pixel (0, 0) still holds the
    // value that was combined with the corner.
    EXPECT_EQ(getpixel(20, 20), corner ^ getpixel(0, 0));
    putimage(20, 20, buffer.data(), XOR_PUT);
    EXPECT_EQ(getpixel(20, 20), corner);
}
