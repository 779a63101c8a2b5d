#include "plots/parameters.h"

#include "plots/views.h"

namespace plots {

void set_frequency_parameter_hooks(FrequencyParameterHooks connected)
{
    views().connections.parameters = connected;
    views().kept = FrequencyParameters{};
}

FrequencyParameters frequency_parameters()
{
    const Views& v = views();
    return v.connections.parameters.read ? v.connections.parameters.read() : v.kept;
}

void store_frequency_parameters(const FrequencyParameters& values)
{
    Views& v = views();
    if (v.connections.parameters.write)
        v.connections.parameters.write(values);
    else
        v.kept = values;
}

}  // namespace plots
