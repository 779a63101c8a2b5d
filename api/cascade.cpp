#include <string_view>

#include "api/record.h"
#include "cascade/export.h"
#include "messages/messages.h"
#include "messages/refusals.h"
#include "vorin/vorin.h"

namespace vorin {

Cascade cascade(const Result& result)
{
    Cascade c;
    messages::ThreadSink quiet(nullptr);
    messages::Recording recording;
    cascade::ExportedCascade exported;
    if (!result.record) {
        c.reasons.push_back("No filter designed: there is no cascade to export");
        return c;
    }
    if (!cascade::export_cascade(result.record->design, exported)) {
        c.reasons = recording.record().failures;
        return c;
    }
    for (const cascade::ExportSection& s : cascade::folded(exported).sections)
        c.sos.push_back({s.b[0], s.b[1], s.b[2], s.a[0], s.a[1], s.a[2]});
    return c;
}

}  // namespace vorin
