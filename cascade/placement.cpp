#include "cascade/placement.h"
#include "messages/messages.h"

namespace cascade {

using messages::XPRINTF;

namespace {

// A root placed twice stands in for one left out: comparing counts alone would let the
// cascade realise a different filter.
bool each_once(const design::Design& d, int count, bool poles)
{
    int times[numeric::kMaxDegree + 1] = {};
    for (int k = 1; k <= d.nbiquads; ++k) {
        for (int l = 0; l < 2; ++l) {
            const int index = poles ? d.biquad[k].pole[l] : d.biquad[k].zero[l];
            if (index == 0)
                continue;
            if (index < 0 || index > count)
                return false;
            ++times[index];
        }
    }
    for (int i = 1; i <= count; ++i)
        if (times[i] != 1)
            return false;
    return true;
}

}  // namespace

bool pairing_complete(const design::Design& d) { return each_once(d, d.npoles, true) && each_once(d, d.nzeros, false); }

bool roots_placed(const design::Design& d)
{
    if (!each_once(d, d.npoles, true)) {
        XPRINTF("Some poles were not assigned to biquads\n");
        return false;
    }
    if (!each_once(d, d.nzeros, false)) {
        XPRINTF("Some zeros were not assigned to biquads\n");
        return false;
    }
    return true;
}

}  // namespace cascade
