#pragma once
// The options of `vorin design` that fit the cascade to a fixed-point or float32 target:
// its scaling, the names in its C header, and the bit-true simulation of its arithmetic.
#include <string>
#include <string_view>

#include "messages/messages.h"
#include "messages/refusals.h"
#include "shell/batch_export.h"
#include "shell/batch_options.h"

namespace shell {

bool set_scaling(const char* value, BatchOptions& o);
bool set_simulate(const char* value, BatchOptions& o);
bool set_c_name(const char* value, BatchOptions& o);

// The identifiers of the C header: --c-name, else made from the whole title as given.
std::string header_name(const BatchOptions& o);

// The argument error of these options for the rest of the command line; empty when none.
std::string fixed_point_argument_error(const BatchOptions& o);

// The target --test-vectors and --simulate run: --simulate's, else --c-format's.
cascade::Target vector_target(const BatchOptions& o);

// While it lives, counts the refusals that say a result falls short of what was asked
// (a saturated coefficient, a simulation that misses the mask), as they are recorded.
class ShortfallCount {
public:
    explicit ShortfallCount(int& count);
    ~ShortfallCount();
    ShortfallCount(const ShortfallCount&) = delete;
    ShortfallCount& operator=(const ShortfallCount&) = delete;

private:
    int& count_;
    messages::Recording recording_;
};

// With --simulate: the "Fixed point:" block; with --test-vectors: the file. The number of
// shortfall lines goes to shortfalls; false when an output could not be made.
bool simulate_outputs(const BatchOptions& o, CascadeExport& e, int& shortfalls);

}  // namespace shell
