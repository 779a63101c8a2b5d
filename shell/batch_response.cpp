#include "shell/batch_response.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "design/design.h"
#include "messages/messages.h"
#include "plots/evaluate.h"
#include "plots/parameters.h"
#include "shell/batch_steps.h"

namespace shell {

using messages::XPRINTF;

std::vector<ResponsePoint> response_points()
{
    const design::Design& d = design::filter[design::inuse];
    std::vector<ResponsePoint> points;
    if (!d.designed)
        return points;
    plots::FrequencyParameters settings = plots::frequency_parameters();
    plots::apply_scale_rule(settings);
    // The grid step is set where the window is drawn, and a run without pictures draws
    // nothing; the column map belongs to the window as last drawn and stays as it was.
    const long double ah = plots::ah, bh = plots::bh;
    plots::PrepareGrid(settings, 0, 1);
    plots::ah = ah;
    plots::bh = bh;
    plots::EvaluationPass(settings);
    for (int i = 0; i <= plots::ultpt; ++i)
        points.push_back({plots::Frq[i], d.gain[i], d.phase[i], d.delay[i]});
    return points;
}

namespace {

bool write_points(std::FILE* file, const std::vector<ResponsePoint>& points)
{
    const bool hertz = plots::frequency_parameters().sHertz == 1;
    bool written = std::fprintf(file, "frequency (%s),gain (dB),phase (degrees),delay (s)\n", hertz ? "Hz" : "rd/s") > 0;
    for (const ResponsePoint& p : points)
        written = written && std::fprintf(file, "%.12Lg,%.12Lg,%.12Lg,%.12Lg\n", p.frequency, p.gain, p.phase, p.delay) > 0;
    return written;
}

}  // namespace

// Written beside the target and renamed over it, so a failed write never leaves a
// truncated table.
bool write_response(const char* path)
{
    const std::vector<ResponsePoint> points = response_points();
    if (points.empty()) {
        XPRINTF("* No filter designed: %s not written\n", path);
        return false;
    }
    char temporary[4096];
    if (std::snprintf(temporary, sizeof temporary, "%s.tmp", path) >= static_cast<int>(sizeof temporary)) {
        XPRINTF("* Cannot write %s: %s\n", path, std::strerror(ENAMETOOLONG));
        return false;
    }
    std::FILE* file = std::fopen(temporary, "w");
    if (!file) {
        XPRINTF("* Cannot write %s: %s\n", path, std::strerror(errno));
        return false;
    }
    const bool written = write_points(file, points);
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed || std::rename(temporary, path) != 0) {
        const int reason = errno;
        std::remove(temporary);
        XPRINTF("* Cannot write %s: %s\n", path, std::strerror(reason));
        return false;
    }
    return true;
}

}  // namespace shell
