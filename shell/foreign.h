#pragma once
// The procedures other folders own that the shell installs in its objects or calls from
// its menu. Until the owner's code is part of the build, each is a stand-in of the shell:
// repaint procedures paint nothing, and commands say plainly that they are not available.
#include "approx/complete.h"
#include "design/design.h"
#include "design/driver.h"
#include "design/files.h"
#include "design/listing.h"
#include "plots/frequency_window.h"
#include "plots/roots_window.h"
#include "xview/xview.h"

namespace shell {

using xview::xv_object;

using plots::EventsFrequency;
using plots::EventsRoots;
using plots::NotifyFrequency;
using plots::NotifyRoots;
using plots::RedrawFrequency;

void NotifyBiquads(xv_object* object);
void EventsBiquads(xv_object* object);
void DesignBiquads(xv_object* object);
void HelpBiquad(xv_object* object);
void ComputeMultipliers(design::Design* d);
// "Design" is a button; its procedure takes no object.
void ApplyApproxNotify(xv_object* object);
using design::ListDesign;
using design::SaveDesign;

}  // namespace shell
