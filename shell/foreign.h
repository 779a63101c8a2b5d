#pragma once
// The procedures other folders own that the shell installs in its objects or calls from
// its menu.
#include "approx/complete.h"
#include "cascade/auto_pairing.h"
#include "cascade/design_biquads.h"
#include "cascade/multipliers.h"
#include "cascade/pairing_window.h"
#include "design/design.h"
#include "design/driver.h"
#include "design/files.h"
#include "design/listing.h"
#include "plots/frequency_window.h"
#include "plots/roots_window.h"
#include "plots/time_window.h"
#include "xview/xview.h"

namespace shell {

using xview::xv_object;

using cascade::AutoPairBiquads;
using cascade::ComputeMultipliers;
using cascade::DesignBiquads;
using cascade::EventsBiquads;
using cascade::HelpBiquad;
using cascade::NotifyBiquads;
using design::ListDesign;
using design::SaveDesign;
using plots::EventsFrequency;
using plots::EventsRoots;
using plots::NotifyFrequency;
using plots::NotifyRoots;
using plots::NotifyTime;
using plots::EventsTime;
using plots::RedrawFrequency;

// The notify procedure of "Design": the driver itself takes no object.
void ApplyApprox(xv_object* object);

}  // namespace shell
