/*
 * Keeps the connections to the panel, the irregular-filter window and the redraw routine in
 * file-wide variables, so connecting again replaces the earlier connection and later calls use the
 * new one.
 */
#include "approx/panel.h"

namespace approx {

namespace {
PanelSource current_source = nullptr;
IrregularPanelHooks current_irregular;
void (*current_redraw)() = nullptr;
}  // namespace

void set_panel_source(PanelSource source) { current_source = source; }

PanelValues panel() { return current_source ? current_source() : PanelValues{}; }

void set_irregular_panel(IrregularPanelHooks hooks) { current_irregular = hooks; }

IrregularPanelHooks irregular_panel() { return current_irregular; }

void set_redraw_frequency(void (*redraw)()) { current_redraw = redraw; }

void redraw_frequency()
{
    if (current_redraw)
        current_redraw();
}

}  // namespace approx
