#pragma once
// The modal yes/no box. Its frame and buttons exist only while it is shown.
#include <cstdint>

#include "xview/xview.h"

namespace shell {

extern xview::xv_object *fnotice, *btyes, *btno;
extern int16_t notice_answer;   // 1 yes, 0 no

// Shows the text with "yes" and "no " over everything and waits for one of them: 1 for
// "yes", 0 for "no ". A notice that cannot be shown for lack of memory answers 0.
int notice(const char* text);
void receive_notice(xview::xv_object* button);

}  // namespace shell
