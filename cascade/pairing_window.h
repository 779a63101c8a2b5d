#pragma once
// The "Pole-Zero pairing/order" window: a table with one row per section of the current
// design, two boxes for the numbers of its poles and one check box per transmission zero.
#include "xview/xview.h"

namespace cascade {

// Repaint procedure of the canvas: draws the whole table over the previous one, nothing
// while the current design is not completed.
void NotifyBiquads(xview::xv_object* object);
// Event procedure of the canvas: pole numbers are typed with the pointer on a pole box,
// zeros ticked with the left button and cleared with the middle or a shifted one.
void EventsBiquads(xview::xv_object* object);
// "?": the help, on a page of its own in the Messages terminal.
void HelpBiquad(xview::xv_object* object);

// The terminal the help clears before it starts; until one is given the help only prints.
void set_help_terminal(xview::xv_object* tty);

}  // namespace cascade
