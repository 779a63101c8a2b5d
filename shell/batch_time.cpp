#include <cmath>
#include <cstdio>
#include <string>

#include "design/table.h"
#include "messages/messages.h"
#include "messages/refusals.h"
#include "platform/file_set.h"
#include "plots/time_series.h"
#include "shell/batch_steps.h"

namespace shell {

using messages::XPRINTF;
using messages::XREFUSE;

namespace {

const char* kind_name(plots::TimeKind kind) { return kind == plots::TimeKind::impulse ? "impulse" : "step"; }

// False, with the time of the first point that has none, when a value is not finite.
bool table_text(const plots::TimeSeries& s, std::string& text, long double& at)
{
    text = s.digital ? "n,value\n" : "t,value\n";
    char line[96];
    for (std::size_t i = 0; i < s.value.size(); ++i) {
        if (!std::isfinite(s.value[i])) {
            at = s.t[i];
            return false;
        }
        if (s.digital)
            std::snprintf(line, sizeof line, "%zu,%.18Lg\n", i, s.value[i]);
        else
            std::snprintf(line, sizeof line, "%.18Lg,%.18Lg\n", s.t[i], s.value[i]);
        text += line;
    }
    return true;
}

}  // namespace

bool write_time_response(const char* path, plots::TimeKind kind, const BatchOptions& options)
{
    const design::Design& d = design::current();
    if (!designed_for(path))
        return false;
    plots::TimeSeries series;
    if (!plots::time_series(d, kind, {options.tmax, options.samples}, series)) {
        XREFUSE("No %s response: %s not written\n", kind_name(kind), path);
        return false;
    }
    std::string text, failure;
    long double at = 0;
    if (!table_text(series, text, at)) {
        XREFUSE("Cannot write file %s: the %s response has no finite value at %.6Lg s\n", path, kind_name(kind), at);
        return false;
    }
    if (!platform::write_file(path, text, failure)) {
        XREFUSE("%s\n", failure.c_str());
        return false;
    }
    if (series.impulse_at_zero != 0)
        XPRINTF("The impulse response also holds %.12Lg times the unit impulse at t = 0, which %s leaves out\n",
                series.impulse_at_zero, path);
    return true;
}

}  // namespace shell
