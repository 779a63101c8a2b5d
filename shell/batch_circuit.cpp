#include "shell/batch_circuit.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "circuit/active_sections.h"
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

bool set_positive(const char* value, double& ohm)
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

bool set_active(const char* value, BatchOptions& o)
{
    if (std::strcmp(value, "sallen-key") == 0)
        o.circuit.active = 1;
    else if (std::strcmp(value, "mfb") == 0)
        o.circuit.active = 2;
    else
        return false;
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
                  "  --first series|shunt  the ladder's first arm              default shunt\n"
                  "  --active sallen-key|mfb  instead of the ladder, the cascade as active sections: unity-gain\n"
                  "                   Sallen-Key or multiple feedback for all-pole sections (band-pass: multiple\n"
                  "                   feedback), a three-amplifier biquad for notches, ideal op-amps\n"
                  "  --capacitor F    the sections' capacitors, resistors solved  default %g\n",
                  design::kDefaults.source_ohm, design::kDefaults.load_ohm, design::kDefaults.capacitor_farad);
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
    if (o.circuit.active) {
        circuit::ActiveOptions active;
        active.family = o.circuit.active == 2 ? circuit::ActiveFamily::mfb : circuit::ActiveFamily::sallen_key;
        active.capacitor = o.circuit.capacitor;
        active.rl = o.circuit.rl;
        run_->made = circuit::make_active(design::filter[design::inuse], active, run_->ladder.circuit);
        return;
    }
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
    const char* kind = c.active == 0 ? "LC ladder" : c.active == 1 ? "Sallen-Key sections" : "multiple-feedback sections";
    const std::string what = std::string(design::filter[design::inuse].title) + ": " + kind;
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
