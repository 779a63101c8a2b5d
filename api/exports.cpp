#include <string_view>

#include "api/record.h"
#include "cascade/auto_pairing.h"
#include "cascade/design_biquads.h"
#include "cascade/export.h"
#include "cascade/export_files.h"
#include "cascade/multipliers.h"
#include "design/listing.h"
#include "design/text_file.h"
#include "messages/messages.h"
#include "messages/refusals.h"
#include "plots/parameters.h"
#include "vorin/vorin.h"

namespace vorin {

namespace {

// What the batch designer's exports say of coefficients that were not rounded.
constexpr const char* kExact = "exact, 17 significant digits";

bool cascade_text(const design::Design& d, Export kind, std::string& text)
{
    cascade::ExportedCascade c;
    if (!cascade::export_cascade(d, c))
        return false;
    design::TextFile file;
    switch (kind) {
    case Export::sos_csv: file = cascade::sos_csv(d, c, kExact); break;
    case Export::matlab: file = cascade::matlab_script(d, c, kExact); break;
    default: {
        const cascade::CFormat formats[] = {cascade::CFormat::df1_f32, cascade::CFormat::df2t_f32,
                                            cascade::CFormat::q15, cascade::CFormat::q31};
        if (!cascade::c_header(d, c, formats[static_cast<int>(kind) - static_cast<int>(Export::cmsis_df1_f32)], file))
            return false;
    }
    }
    if (!file.complete()) {
        messages::XREFUSE("%s\n", file.refusal().c_str());
        return false;
    }
    text = file.text();
    return true;
}

// As the window's "biquad multipliers" after "Auto" in the pairing window, on a grid the
// response window starts with.
bool multipliers_text(design::Design& d, Unit unit, std::string& text)
{
    if (d.anadig <= design::kContinuous) {
        messages::XREFUSE("Multipliers are only for digital filters.\n");
        return false;
    }
    cascade::pair_automatically(d);
    plots::FrequencyParameters settings;
    settings.sHertz = unit == Unit::hertz ? design::kHertz : design::kRadiansPerSecond;
    if (!cascade::design_biquads(d, settings)) {
        messages::XREFUSE("No biquads designed.\n");
        return false;
    }
    const design::TextFile file = cascade::list_multipliers(d);
    if (!file.complete()) {
        messages::XREFUSE("%s\n", file.refusal().c_str());
        return false;
    }
    text = file.text();
    return true;
}

}  // namespace

ExportText export_text(const Result& result, Export kind)
{
    ExportText out;
    messages::Recording recording;
    if (!result.record) {
        out.reasons.push_back("No filter designed: there is nothing to export");
        return out;
    }
    design::Design d = result.record->design;
    if (kind == Export::listing) {
        messages::ThreadSink listing([&out](std::string_view text) { out.text.append(text); });
        design::list_design(d, 1);
        return out;
    }
    messages::ThreadSink quiet(nullptr);
    const bool made = kind == Export::multipliers ? multipliers_text(d, result.unit, out.text)
                                                  : cascade_text(d, kind, out.text);
    out.reasons = recording.record().failures;
    if (!made || !out.reasons.empty())
        out.text.clear();
    return out;
}

std::string export_file_name(const Result& result, Export kind)
{
    if (!result.record)
        return {};
    const char* title = result.record->design.title;
    switch (kind) {
    case Export::listing: return std::string(title) + ".txt";
    case Export::sos_csv: return std::string(title) + ".sos.csv";
    case Export::matlab: return cascade::script_name(title) + ".m";
    case Export::multipliers: return std::string(title) + ".mul";
    default: return std::string(title) + ".h";
    }
}

}  // namespace vorin
