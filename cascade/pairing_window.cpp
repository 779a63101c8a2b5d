#include "cascade/pairing_window.h"

#include <cstdio>

#include "design/table.h"
#include "messages/messages.h"
#include "platform/graphics.h"
#include "plots/colors.h"
#include "plots/views.h"

namespace cascade {

using messages::XPRINTF;

namespace {

constexpr int kRow = 12;      // pixels per row of the table
constexpr int kColumn = 15;   // pixels per column

// An outline with its inside one pixel smaller filled in the given colour.
void box(int left, int top, int fill)
{
    platform::setcolor(xview::toolkit().c_black);
    platform::rectangle(left, top, left + kColumn, top + kRow);
    platform::setfillstyle(platform::SOLID_FILL, fill);
    platform::bar(left + 1, top + 1, left + kColumn - 1, top + kRow - 1);
}

void number(int x, int y, int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%d", value);
    platform::setcolor(xview::toolkit().c_black);
    platform::outtextxy(x, y, text);
}

// z must be at least 1, because an empty slot holds 0 and would match it.
bool holds_zero(const design::Section& s, int z) { return s.zero[0] == z || s.zero[1] == z; }

void draw_row(const design::Design& d, int row)
{
    const design::Section& s = d.biquad[row];
    const int top = kRow * row;
    box(kColumn, top, plots::cor[row % 7]);
    number(17, top, row);
    for (int slot = 0; slot < 2; ++slot) {
        box(kColumn * (slot + 3), top, xview::toolkit().c_white);
        if (s.pole[slot] != 0)
            number(kColumn * (slot + 3) + 2, top, s.pole[slot]);
    }
    for (int z = 1; z <= d.nzeros; ++z)
        box(kColumn * (z + 7), top, holds_zero(s, z) ? plots::cor[6] : xview::toolkit().c_white);
}

}  // namespace

void set_help_terminal(xview::xv_object* tty) { plots::views().biquads.connections.help_terminal = tty; }

void NotifyBiquads(xview::xv_object*)
{
    const design::Design& d = design::current();
    if (!d.designed)
        return;
    platform::settextstyle(platform::SMALL_FONT, 0, 4);
    platform::setcolor(xview::toolkit().c_black);
    platform::outtextxy(17, 0, "#    poles  zeros");
    for (int z = 1; z <= d.nzeros; ++z)
        number(kColumn * (z + 7) + 2, 0, z);
    for (int row = 1; row <= d.nbiquads; ++row)
        draw_row(d, row);
}

void HelpBiquad(xview::xv_object*)
{
    xview::xv_object* help_terminal = plots::views().biquads.connections.help_terminal;
    if (help_terminal != nullptr) {
        help_terminal->pen_y = help_terminal->height;
        xview::ttysw_output(help_terminal, "");
    }
    static const char* const lines[] = {
        "To design a biquad cascade:\n",
        "Use the poles and zeros plot as guide.\n",
        "1-Select pole order and pairing by pointing\n",
        "  the pole boxes with the mouse and typing\n",
        "  the pole numbers.\n",
        "2-Select zeros with the mouse left button.\n",
        "3-Press the Design button. The frequency\n",
        "  response to each biquad output, equalized\n",
        "  in the displayed range, will be displayed.\n",
        "4-If there is too much attenuation at pass-\n",
        "  band at some output, try a different order\n",
        "  or pairing.\n",
        "5-Use the Save Design menu item to save.\n",
        "Or press Auto: it pairs every pole and zero\n",
        "  by itself and designs the biquads; the\n",
        "  table can be edited afterwards.\n",
        "Key N in the poles and zeros plot shows the\n",
        "  number of each root of the design in use.\n",
    };
    for (const char* line : lines)
        XPRINTF("%s", line);
}

}  // namespace cascade
