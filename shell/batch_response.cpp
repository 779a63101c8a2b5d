#include "shell/batch_response.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "design/table.h"
#include "messages/messages.h"
#include "messages/refusals.h"
#include "platform/escaped.h"
#include "platform/file_set.h"
#include "plots/evaluate.h"
#include "plots/parameters.h"
#include "plots/views.h"
#include "shell/batch_steps.h"

namespace shell {

using messages::XPRINTF;
using messages::XREFUSE;

std::vector<ResponsePoint> response_points()
{
    const design::Design& d = design::current();
    std::vector<ResponsePoint> points;
    if (!d.designed)
        return points;
    plots::FrequencyParameters settings = plots::frequency_parameters();
    plots::apply_scale_rule(settings);
    // The grid step is set where the window is drawn, and a run without pictures draws
    // nothing; the column map belongs to the window as last drawn and stays as it was.
    plots::FrequencyView& v = plots::views().frequency;
    const long double ah = v.ah, bh = v.bh;
    plots::PrepareGrid(settings, 0, 1);
    v.ah = ah;
    v.bh = bh;
    plots::EvaluationPass(settings);
    for (int i = 0; i <= v.ultpt; ++i)
        points.push_back({v.Frq[i], d.gain[i], d.phase[i], d.delay[i]});
    return points;
}

namespace {

// Below this the table says only that nothing passes: an exact transmission zero has no
// finite gain in dB, and far below it the figure is rounding noise.
constexpr long double kGainFloor = -400;

bool finite(const ResponsePoint& p)
{
    return std::isfinite(p.frequency) && std::isfinite(p.gain) && std::isfinite(p.phase) && std::isfinite(p.delay);
}

// False, with the frequency where the evaluation ran out of range, when a point has no
// finite value even after the floor.
bool table_text(std::vector<ResponsePoint> points, const ResponseColumns& extra, std::string& text, long double& beyond)
{
    const bool hertz = design::in_hertz(plots::frequency_parameters().sHertz);
    text = std::string("frequency (") + (hertz ? "Hz" : "rad/s") + "),gain (dB; floored at -400),phase (degrees),delay (s)";
    for (const std::string& name : extra.names)
        text += "," + name;
    text += "\n";
    for (std::size_t i = 0; i < points.size(); ++i) {
        ResponsePoint& p = points[i];
        if (p.gain < kGainFloor)
            p.gain = kGainFloor;
        if (!finite(p)) {
            beyond = p.frequency;
            return false;
        }
        char line[160];
        std::snprintf(line, sizeof line, "%.12Lg,%.12Lg,%.12Lg,%.12Lg", p.frequency, p.gain, p.phase, p.delay);
        text += line;
        for (const std::vector<long double>& column : extra.values) {
            const long double gain = std::isnan(column[i]) ? column[i] : std::max(column[i], kGainFloor);
            if (!std::isfinite(gain)) {
                beyond = p.frequency;
                return false;
            }
            std::snprintf(line, sizeof line, ",%.12Lg", gain);
            text += line;
        }
        text += "\n";
    }
    return true;
}

}  // namespace

void unwrap_phase(std::vector<ResponsePoint>& points)
{
    long double turns = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const long double step = points[i].phase + turns - points[i - 1].phase;
        turns -= 360 * std::round(step / 360);
        points[i].phase += turns;
    }
}

// "-" is standard output; every other name goes through the file writer.
bool write_response(const char* path, const BatchOptions& options, const CascadeExport& exported)
{
    std::vector<ResponsePoint> points = response_points();
    if (options.unwrap)
        unwrap_phase(points);
    if (points.empty()) {
        XREFUSE("No filter designed: %s not written\n", platform::escaped(path).c_str());
        return false;
    }
    std::string text, failure;
    long double beyond = 0;
    if (!table_text(points, quantised_columns(options, exported, points), text, beyond)) {
        XREFUSE("Cannot write file %s: the response has no finite value at %.6Lg, beyond the range it can be "
                "evaluated in\n",
                platform::escaped(path).c_str(), beyond);
        return false;
    }
    if (!platform::write_file(path, text, failure)) {
        XREFUSE("%s\n", failure.c_str());
        return false;
    }
    return true;
}

}  // namespace shell
