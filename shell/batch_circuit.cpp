#include "shell/batch_circuit.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "circuit/active_sections.h"
#include "circuit/design_ladder.h"
#include "circuit/netlist.h"
#include "circuit/standard_values.h"
#include "circuit/tolerance.h"
#include "design/table.h"
#include "design/text_file.h"
#include "messages/messages.h"
#include "numeric/pi.h"
#include "shell/batch_options.h"

namespace shell {

struct CircuitRun {
    bool made = false;
    circuit::Ladder ladder;
    std::vector<long double> snapped;
    std::string misses;
};

namespace {

// The plot's grid, in rad/s, on which real parts are judged.
circuit::Grid plot_grid(const BatchOptions& o)
{
    const long double to_rad = o.unit == 1 ? 2 * numeric::kPi : 1;
    return circuit::judged_grid(design::current(), o.fmin * to_rad, o.fmax * to_rad, o.segments,
                                o.fscale == 2);
}

void report_snapped(const BatchOptions& o, CircuitRun& run)
{
    const design::Design& d = design::current();
    run.snapped = circuit::snapped_values(run.ladder.circuit, o.circuit.eseries);
    const circuit::Circuit snapped = circuit::with_values(run.ladder.circuit, run.snapped);
    const circuit::Deviation dev = circuit::deviation_of(d, snapped, plot_grid(o));
    messages::XPRINTF("Snapped to E%d: passband within %.4Lf dB of the design; %s\n", o.circuit.eseries,
                      dev.passband, dev.meets_mask() ? "the mask is met" : "the mask is missed");
    char line[128];
    if (dev.excess > 1e-6L) {
        std::snprintf(line, sizeof line, "* Snapped circuit misses the mask in the passband: %.4Lf dB above Amax\n",
                      dev.excess);
        run.misses += line;
    }
    if (dev.shortfall > 1e-6L) {
        std::snprintf(line, sizeof line, "* Snapped circuit misses the mask in the stopband: %.4Lf dB short of Amin\n",
                      dev.shortfall);
        run.misses += line;
    }
}

void report_spread(const BatchOptions& o, const CircuitRun& run)
{
    const circuit::Grid grid = plot_grid(o);
    const circuit::MonteCarlo mc =
        circuit::monte_carlo(run.ladder.circuit, grid, o.circuit.tolerance / 100, o.circuit.montecarlo);
    messages::XPRINTF("Monte Carlo, %d draws within %g%% (5th, median, 95th percentile):\n", o.circuit.montecarlo,
                      o.circuit.tolerance);
    messages::XPRINTF("  passband ripple %.4Lf %.4Lf %.4Lf dB\n", mc.ripple.low, mc.ripple.median, mc.ripple.high);
    messages::XPRINTF("  stopband attenuation %.3Lf %.3Lf %.3Lf dB\n", mc.attenuation.low, mc.attenuation.median,
                      mc.attenuation.high);
    std::string line = "Most sensitive in the passband:";
    for (const circuit::Sensitivity& s : circuit::most_sensitive(run.ladder.circuit, grid, 3)) {
        char item[64];
        std::snprintf(item, sizeof item, " %s %.4Lg dB/%%", s.element.c_str(), s.db_per_percent);
        line += item;
    }
    messages::XPRINTF("%s\n", line.c_str());
}

}  // namespace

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

bool set_eseries(const char* value, BatchOptions& o)
{
    const std::optional<int> series = circuit::series_named(value);
    o.circuit.eseries = series.value_or(0);
    return series.has_value();
}

std::string circuit_help()
{
    auto number = [](double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", v);
        return std::string(text);
    };
    const design::Defaults& d = design::kDefaults;
    return "Circuit (continuous designs: the doubly terminated LC ladder; FILE - as for --response)\n"
           "  --circuit FILE   element table: element, kind, nodes, value, snapped value\n"
           "  --spice FILE     netlist ngspice runs as it is: Vin at in, V(out) the design's response\n"
           "  --rs OHM         source resistance                        default " + number(d.source_ohm) + "\n"
           "  --rl OHM         load resistance (a design that needs another says so)  default " +
           number(d.load_ohm) + "\n"
           "  --first series|shunt  the ladder's first arm              default shunt\n"
           "  --active sallen-key|mfb  instead of the ladder, the cascade as active sections: unity-gain\n"
           "                   Sallen-Key or multiple feedback for all-pole sections (band-pass: multiple\n"
           "                   feedback), a three-amplifier biquad for notches, ideal op-amps\n"
           "  --capacitor F    the sections' capacitors, resistors solved  default " + number(d.capacitor_farad) +
           "\n"
           "  --eseries E12|E24|E48|E96  snap every value but Rs and Rl to the series (the table's\n"
           "                   last column) and report the snapped circuit against the mask\n"
           "  --tolerance PCT --montecarlo N  N draws of every value within PCT percent: passband\n"
           "                   ripple and stopband attenuation spread, the most sensitive elements\n";
}

std::string circuit_option_conflict(const BatchOptions& o)
{
    if (o.circuit.wanted() && o.time != design::kContinuous)
        return "--circuit and --spice: a circuit needs a continuous design; choose --time continuous";
    if ((o.circuit.tolerance > 0) != (o.circuit.montecarlo > 0))
        return "--tolerance and --montecarlo go together: the spread of N draws within the tolerance";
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
        run_->made = circuit::make_active(design::current(), active, run_->ladder.circuit);
    } else {
    circuit::LadderOptions ladder;
    ladder.rs = o.circuit.rs;
    ladder.rl = o.circuit.rl;
    ladder.first_series = o.circuit.first_series;
        run_->made = circuit::make_ladder(design::current(), ladder, run_->ladder);
    }
    if (run_->made && o.circuit.eseries)
        report_snapped(o, *run_);
    if (run_->made && o.circuit.montecarlo)
        report_spread(o, *run_);
}

BatchCircuit::~BatchCircuit() = default;

std::string BatchCircuit::mask_misses() const { return run_->misses; }

bool BatchCircuit::usable() const { return !options_.circuit.wanted() || run_->made; }

bool BatchCircuit::write() const
{
    const CircuitOptions& c = options_.circuit;
    if (!c.wanted() || !run_->made)
        return true;
    const char* kind = c.active == 0   ? "LC ladder"
                       : c.active == 1 ? "Sallen-Key sections"
                                       : "multiple-feedback sections";
    const std::string what = std::string(design::current().title) + ": " + kind;
    bool ok = true;
    if (!c.table.empty())
        ok = design::save_text_at(c.table.c_str(), circuit::element_table(run_->ladder.circuit, what, run_->snapped),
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
