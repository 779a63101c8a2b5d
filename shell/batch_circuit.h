#pragma once
// The circuit outputs of `vorin design`: the LC ladder of a continuous design as an
// element table and as a SPICE netlist.
#include <memory>
#include <string>

#include "design/defaults.h"

namespace shell {

struct BatchOptions;

struct CircuitOptions {
    std::string table, spice;   // --circuit, --spice
    double rs = design::kDefaults.source_ohm, rl = design::kDefaults.load_ohm;
    bool first_series = false;  // --first series|shunt
    // --active: 0 the LC ladder, else the cascade as active sections of this family.
    int active = 0;             // 1 Sallen-Key, 2 multiple feedback
    double capacitor = design::kDefaults.capacitor_farad;
    int eseries = 0;            // --eseries: values a decade, 0 for none
    double tolerance = 0;       // --tolerance, percent
    int montecarlo = 0;         // --montecarlo: draws
    bool wanted() const { return !table.empty() || !spice.empty() || eseries || montecarlo; }
};

bool set_positive(const char* value, double& ohm);
bool set_first(const char* value, BatchOptions& o);
bool set_active(const char* value, BatchOptions& o);
bool set_eseries(const char* value, BatchOptions& o);

// The --help section of the circuit options.
std::string circuit_help();

// Why the options cannot make a circuit (a digital design), empty when they can.
std::string circuit_option_conflict(const BatchOptions& o);

// The ladder of the current design, made before any output is written: false, after
// its "* " line, when it has none, and then no output of the run is written.
struct CircuitRun;
class BatchCircuit {
public:
    explicit BatchCircuit(const BatchOptions& o);
    ~BatchCircuit();
    bool usable() const;
    // Writes --circuit and --spice; false, after "* " lines, when one was not written.
    bool write() const;
    // The "* " lines saying where the circuit snapped to --eseries misses the design's
    // mask; empty when it meets it.
    std::string mask_misses() const;

private:
    const BatchOptions& options_;
    std::unique_ptr<CircuitRun> run_;
};

}  // namespace shell
