#pragma once
// The procedures other folders own that the shell installs in its objects or calls from
// its menu. Those of the biquad cascade are stand-ins of the shell until that folder is
// part of the build: its repaint procedures paint nothing, and its commands say plainly
// that they are not available.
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

using design::ListDesign;
using design::SaveDesign;
using plots::EventsFrequency;
using plots::EventsRoots;
using plots::NotifyFrequency;
using plots::NotifyRoots;
using plots::RedrawFrequency;

// The notify procedure of "Design": the driver itself takes no object.
void ApplyApprox(xv_object* object);

void NotifyBiquads(xv_object* object);
void EventsBiquads(xv_object* object);
void DesignBiquads(xv_object* object);
void HelpBiquad(xv_object* object);
void ComputeMultipliers(design::Design* d);

}  // namespace shell
