/*
 * Times the drawing primitives of the platform layer on a 640 by 480 screen: clears, bars, lines,
 * text, image copies, conversion to 32-bit pixels and flood fill. The benchmarks open the device
 * before the timed loop, so only the drawing is measured. They work on screen state held outside
 * the loop, and all loops but the flood fill's end in ClobberMemory so that the compiler must
 * treat the writes as observed.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/graphics.h"
#include "platform/screen.h"

using namespace platform;

namespace {

void open_device()
{
    int driver = 0, mode = 0;
    initgraph(&driver, &mode, "");
}

void FullScreenClear(benchmark::State& state)
{
    open_device();
    for (auto _ : state) {
        cleardevice();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FullScreenClear)->Unit(benchmark::kMicrosecond);

void FullScreenBar(benchmark::State& state)
{
    open_device();
    setfillstyle(XHATCH_FILL, 3);
    for (auto _ : state) {
        bar(0, 0, 639, 479);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FullScreenBar)->Unit(benchmark::kMicrosecond);

void TenThousandLines(benchmark::State& state)
{
    open_device();
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            setcolor(i & 15);
            // The strides scatter the end points without a random generator, so all runs draw the
            // same lines: i = 20 goes from (100, 380) to (420, 340).
            line((i * 37) % 640, (i * 91) % 480, (i * 53) % 640, (i * 17) % 480);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(TenThousandLines)->Unit(benchmark::kMillisecond);

void ThousandTextLines(benchmark::State& state)
{
    open_device();
    settextstyle(static_cast<int>(state.range(0)), 0, state.range(0) == SMALL_FONT ? 4 : 1);
    for (auto _ : state) {
        // 472 is 59 * 8, so y steps through 59 rows, 0 to 464, and starts again at i = 59.
        for (int i = 0; i < 1000; ++i) outtextxy(0, (i * 8) % 472, "* Insufficient precision in roots calculation");
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ThousandTextLines)->Arg(DEFAULT_FONT)->Arg(SMALL_FONT)->Unit(benchmark::kMillisecond);

void FullScreenImageRoundTrip(benchmark::State& state)
{
    open_device();
    std::vector<unsigned char> buffer(imagesize(0, 0, 639, 479));
    for (auto _ : state) {
        getimage(0, 0, 639, 479, buffer.data());
        putimage(0, 0, buffer.data(), COPY_PUT);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FullScreenImageRoundTrip)->Unit(benchmark::kMillisecond);

// The part of presenting a frame that is ours; the window system's copy comes on top.
void FrameToArgb(benchmark::State& state)
{
    open_device();
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
    for (auto _ : state) {
        screen_to_argb(frame.data(), kScreenWidth * 4);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FrameToArgb)->Unit(benchmark::kMicrosecond);

void FloodfillFullScreen(benchmark::State& state)
{
    open_device();
    for (auto _ : state) {
        // The clear is timed too: it restores an unfilled screen with nothing in the border colour
        // 15, so the fill from the centre has the whole screen to cover again.
        cleardevice();
        setfillstyle(SOLID_FILL, 2);
        floodfill(320, 240, 15);
    }
}
BENCHMARK(FloodfillFullScreen)->Unit(benchmark::kMillisecond);

}  // namespace
