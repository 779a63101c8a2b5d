#include "approx/panel.h"

#include "design/table.h"

namespace approx {

namespace {

design::Connections& connected() { return design::table().connections; }

}  // namespace

void set_panel_source(PanelSource source) { connected().panel_source = source; }

PanelValues panel()
{
    const PanelSource source = connected().panel_source;
    return source ? source() : PanelValues{};
}

void set_irregular_panel(IrregularPanelHooks hooks) { connected().irregular = hooks; }

IrregularPanelHooks irregular_panel() { return connected().irregular; }

void set_redraw_frequency(void (*redraw)()) { connected().redraw_frequency = redraw; }

void redraw_frequency()
{
    if (void (*redraw)() = connected().redraw_frequency)
        redraw();
}

}  // namespace approx
