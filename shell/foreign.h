#pragma once
// The procedures other folders own that the layout installs in its objects. Until the
// owner's code is part of the build, each is a stand-in of the shell: repaint procedures
// paint nothing, and commands say plainly that they are not available.
#include "xview/xview.h"

namespace shell {

using xview::xv_object;

void NotifyFrequency(xv_object* object);
void EventsFrequency(xv_object* object);
void NotifyRoots(xv_object* object);
void EventsRoots(xv_object* object);
void NotifyBiquads(xv_object* object);
void EventsBiquads(xv_object* object);
void DesignBiquads(xv_object* object);
void HelpBiquad(xv_object* object);
void ApplyApproxNotify(xv_object* object);

}  // namespace shell
