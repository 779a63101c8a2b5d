#include "xview/event.h"

namespace xview {

namespace {

// Steps back from index until the given number of newlines has been met or the oldest
// character reached; short of the oldest it then steps forward once, past the newline
// met last, so the result is the start of a line.
uint16_t back_over_newlines(const xv_object* tty, uint16_t index, int newlines)
{
    int met = 0;
    while (index != tty->oldest_index) {
        index = declim(index, tty->buffer_size);
        if (tty->buffer[index] == '\n' && ++met == newlines)
            break;
    }
    if (index != tty->oldest_index)
        index = inclim(index, tty->buffer_size);
    return index;
}

uint16_t line_down(const xv_object* tty)
{
    uint16_t index = tty->top_index;
    while (index != tty->draw_index) {
        const char c = tty->buffer[index];
        index = inclim(index, tty->buffer_size);
        if (c == '\n')
            break;
    }
    return index;
}

uint16_t track_position(const xv_object* tty)
{
    const uint16_t max = tty->buffer_size;
    const int total = sumlim(tty->end_index, static_cast<uint16_t>(-tty->oldest_index), max);
    const int track = tty->height - 20;
    // A terminal too short for a track has only its arrows; the guard keeps 0 / 0 out.
    const int offset = track > 0 ? static_cast<int>(static_cast<double>(total) * (toolkit().ie_locy - 10) / track) : 0;
    const uint16_t index = sumlim(tty->oldest_index, static_cast<uint16_t>(offset), max);
    return back_over_newlines(tty, index, 1);
}

}  // namespace

void tty_scroll(xv_object* tty)
{
    uint16_t top;
    if (toolkit().ie_locy > tty->height - 10)
        top = line_down(tty);
    else if (toolkit().ie_locy < 10)
        top = back_over_newlines(tty, tty->top_index, 2);
    else
        top = track_position(tty);
    tty_redraw(tty, top);
}

}  // namespace xview
