#include <benchmark/benchmark.h>

#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/sdl_host.h"

using namespace platform;

namespace {

// One frame of the desktop window at the default scale, after a change of one pixel
// (argument 1: a pointer's worth) or of every row (argument 480). Needs a display (run
// under xvfb-run); without one the benchmark reports an error.
void PresentChangedFrame(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    int driver = 0, mode = 0;
    initgraph(&driver, &mode, "");
    if (!use_sdl_host(2)) {
        state.SkipWithError("no display");
        return;
    }
    int colour = 0;
    for (auto _ : state) {
        ++colour;
        if (rows == 1) {
            putpixel(0, 0, colour & 15);
        } else {
            setfillstyle(SOLID_FILL, colour & 15);
            bar(0, 0, kScreenWidth - 1, rows - 1);
        }
        host().poll(false);
    }
    use_headless_host();
}
BENCHMARK(PresentChangedFrame)->Arg(1)->Arg(kScreenHeight)->Unit(benchmark::kMillisecond);

}  // namespace
