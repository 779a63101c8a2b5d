#include "shell/batch_circuit.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "circuit/design_ladder.h"
#include "circuit/netlist.h"
#include "design/design.h"
#include "design/text_file.h"
#include "numeric/pi.h"
#include "shell/batch_options.h"

namespace shell {

struct CircuitRun {
    bool made = false;
    circuit::Ladder ladder;
};

bool set_resistance(const char* value, double& ohm)
{
    char* end = nullptr;
    const double v = std::strtod(value, &end);
    if (end == value || *end != '\0' || !std::isfinite(v) || v <= 0)
        return false;
    ohm = v;
    return true;
}

bool set_first(const char* value, BatchOptions& o)
{
    const bool series = std::strcmp(value, "series") == 0;
    if (!series && std::strcmp(value, "shunt") != 0)
        return false;
    o.circuit.first_series = series;
    return true;
}

std::string circuit_help()
{
    char text[1024];
    std::snprintf(text, sizeof text,
                  "Circuit (continuous designs: the doubly terminated LC ladder; FILE - as for --response)\n"
                  "  --circuit FILE   element table: element, kind, nodes, value, snapped value\n"
                  "  --spice FILE     netlist ngspice runs as it is: Vin at in, V(out) the design's response\n"
                  "  --rs OHM         source resistance                        default %g\n"
                  "  --rl OHM         load resistance (a design that needs another says so)  default %g\n"
                  "  --first series|shunt  the ladder's first arm              default shunt\n",
                  design::kDefaults.source_ohm, design::kDefaults.load_ohm);
    return text;
}

std::string circuit_option_conflict(const BatchOptions& o)
{
    if (o.circuit.wanted() && o.time != design::kContinuous)
        return "--circuit and --spice: a circuit needs a continuous design; choose --time continuous";
    return {};
}

BatchCircuit::BatchCircuit(const BatchOptions& o) : options_(o), run_(std::make_unique<CircuitRun>())
{
    if (!o.circuit.wanted())
        return;
    circuit::LadderOptions ladder;
    ladder.rs = o.circuit.rs;
    ladder.rl = o.circuit.rl;
    ladder.first_series = o.circuit.first_series;
    run_->made = circuit::make_ladder(design::filter[design::inuse], ladder, run_->ladder);
}

BatchCircuit::~BatchCircuit() = default;

bool BatchCircuit::usable() const { return !options_.circuit.wanted() || run_->made; }

bool BatchCircuit::write() const
{
    const CircuitOptions& c = options_.circuit;
    if (!c.wanted() || !run_->made)
        return true;
    const std::string what = std::string(design::filter[design::inuse].title) + ": LC ladder";
    bool ok = true;
    if (!c.table.empty())
        ok = design::save_text_at(c.table.c_str(), circuit::element_table(run_->ladder.circuit, what, {}),
                                  "Circuit") && ok;
    if (!c.spice.empty()) {
        // The netlist sweeps the plot's range, in hertz as SPICE counts.
        const long double to_hz = options_.unit == 1 ? 1 : 1 / (2 * numeric::kPi);
        const circuit::Sweep sweep{options_.fmin * to_hz, options_.fmax * to_hz, options_.segments,
                                   options_.fscale == 2};
        ok = design::save_text_at(c.spice.c_str(), circuit::spice_netlist(run_->ladder.circuit, what, sweep),
                                  "SPICE netlist") && ok;
    }
    return ok;
}

}  // namespace shell
