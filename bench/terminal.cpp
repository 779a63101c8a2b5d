// Terminal output: appending draws only the new text and a redraw one page, so both stay
// cheap however much text the ring of the message window holds.
#include <benchmark/benchmark.h>

#include "xview/event.h"

namespace {

using namespace xview;

xv_object* full_terminal()
{
    static xv_object* tty = [] {
        xv_init(0, 0);
        toolkit().normal_bsize = 20000;
        xv_object* frame = XV_CREATE(nullptr, FRAME, XV_LABEL, "Messages", XV_X, 330, XV_Y, 240, XV_WIDTH, 309,
                                     XV_HEIGHT, 239, 0);
        xv_object* t = XV_CREATE(frame, TTY, 0);
        open_window(frame);
        for (int i = 0; i < 400; ++i)
            ttysw_output(t, "Passband edge:   1.000000000000000 rad/s, attenuation 1.0 dB\n");
        return t;
    }();
    return tty;
}

void AppendLine(benchmark::State& state)
{
    xv_object* tty = full_terminal();
    for (auto _ : state)
        ttysw_output(tty, "Design complete\n");
}
BENCHMARK(AppendLine);

void RedrawPage(benchmark::State& state)
{
    xv_object* tty = full_terminal();
    for (auto _ : state)
        tty_redraw(tty, tty->oldest_index);
}
BENCHMARK(RedrawPage);

}  // namespace
