#pragma once
// The cascade exports of `vorin design` and the quantised responses that show what
// rounding the coefficients does.
#include <string>
#include <vector>

#include "cascade/export.h"
#include "cascade/multipliers.h"
#include "cascade/simulate_target.h"
#include "shell/batch_options.h"
#include "shell/batch_response.h"

namespace shell {

bool set_c_format(const char* value, BatchOptions& o);
bool set_quantize(const char* value, BatchOptions& o);

// The current design's cascade as exported, exact and rounded to --quantize; made once
// a run, when an export or --quantize asks for it, so that each overflow is reported
// once.
struct CascadeExport {
    bool made = false;
    cascade::ExportedCascade exact, rounded;
    // The multipliers of the exported sections, rounded; empty when a section has none.
    std::vector<cascade::Multipliers> multipliers;
    std::vector<bool> first_order;
    long double multiplier_gain = 1;
    // The multipliers' format: --quantize's, with the integer bits q15 and q31 need.
    cascade::NumberFormat multiplier_format;
    // The target --simulate or --test-vectors runs.
    bool target_made = false;
    cascade::TargetCascade target;
    // "* " lines that say a result is short of what was asked, not that it failed.
    int shortfalls = 0;
};
CascadeExport make_export(const BatchOptions& o);

// Writes the files --sos, --matlab and --c-header ask for; false, after "* " lines,
// when one was not written.
bool write_exports(const BatchOptions& o, const CascadeExport& e);

// Extra columns of the response table, one value per point.
struct ResponseColumns {
    std::vector<std::string> names;
    std::vector<std::vector<long double>> values;
    std::vector<int> colours;   // of the curves --plot draws
};

// With --quantize: the gain (dB) of the rounded cascade in direct form and in the
// multiplier structure at every point; with --simulate the gain its simulation measures.
ResponseColumns quantised_columns(const BatchOptions& o, const CascadeExport& e,
                                  const std::vector<ResponsePoint>& points);

// With --quantize: both rounded responses drawn over the frequency response window on
// the grid it was drawn with, before its picture is taken.
void draw_quantised_curves(const BatchOptions& o, const CascadeExport& e);

}  // namespace shell
