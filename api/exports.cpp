#include <string_view>

#include "api/record.h"
#include "cascade/export.h"
#include "cascade/export_files.h"
#include "design/listing.h"
#include "messages/messages.h"
#include "messages/refusals.h"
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
    if (!cascade_text(d, kind, out.text))
        out.reasons = recording.record().failures;
    return out;
}

}  // namespace vorin
