/*
 * Routes reads and writes of the plot settings to the connected hooks, or to a local copy without
 * them.
 */
#include "plots/parameters.h"

namespace plots {

namespace {
FrequencyParameterHooks hooks;
FrequencyParameters kept;
}  // namespace

void set_frequency_parameter_hooks(FrequencyParameterHooks connected)
{
    hooks = connected;
    // Values stored earlier without hooks do not survive a new connection.
    kept = FrequencyParameters{};
}

FrequencyParameters frequency_parameters() { return hooks.read ? hooks.read() : kept; }

void store_frequency_parameters(const FrequencyParameters& values)
{
    if (hooks.write)
        hooks.write(values);
    else
        kept = values;
}

}  // namespace plots
