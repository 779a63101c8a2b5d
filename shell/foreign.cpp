#include "shell/foreign.h"

#include "design/table.h"
#include "messages/messages.h"
#include "messages/refusals.h"
#include "shell/imported_design.h"

namespace shell {

// "Design" on an imported design would only clear it: it has no approximation to be
// designed from, and the panel shows none.
void ApplyApprox(xv_object*)
{
    if (imported_in_use()) {
        messages::XREFUSE("Design %d is imported: choose an approximation to design a filter in its place\n",
                          design::table().inuse + 1);
        return;
    }
    design::ApplyApprox();
}

}  // namespace shell
