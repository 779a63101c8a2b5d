#include "circuit/circuit_command.h"

#include "circuit/design_ladder.h"
#include "circuit/netlist.h"
#include "design/files.h"
#include "design/table.h"
#include "design/text_file.h"
#include "messages/messages.h"
#include "numeric/pi.h"
#include "plots/parameters.h"

namespace circuit {

using messages::XPRINTF;

namespace {

const char* unit_of(Part p) { return p == Part::resistor ? "ohm" : p == Part::inductor ? "H" : "F"; }

void list_ladder(const Circuit& c)
{
    XPRINTF("LC ladder, source %.6Lg ohm, load %.6Lg ohm:\n", c.rs, c.rl);
    for (const Element& e : c.elements)
        XPRINTF("  %-4s %s %s  %.6Lg %s\n", e.name.c_str(), node_name(c, e.a).c_str(), node_name(c, e.b).c_str(),
                e.value, unit_of(e.part));
}

Sweep plotted_range()
{
    const plots::FrequencyParameters p = plots::frequency_parameters();
    const long double to_hz = p.sHertz == 1 ? 1 : 1 / (2 * numeric::kPi);
    return {p.twmin * to_hz, p.twmax * to_hz, p.tsegmf, p.slog == 2};
}

}  // namespace

void CircuitCommand(int16_t index)
{
    const design::Design& d = design::table().filter[index];
    if (!d.designed) {
        XPRINTF("No filter designed.\n");
        return;
    }
    Ladder ladder;
    if (!make_ladder(d, {}, ladder))
        return;
    list_ladder(ladder.circuit);
    const std::string what = std::string(d.title) + ": LC ladder";
    design::SaveSet together;
    design::SaveDesign(index);
    design::save_text(d.title, "ckt", element_table(ladder.circuit, what, {}), "Circuit");
    design::save_text(d.title, "cir", spice_netlist(ladder.circuit, what, plotted_range()), "SPICE netlist");
}

}  // namespace circuit
