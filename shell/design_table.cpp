#include "shell/design_table.h"

#include "design/table.h"
#include "platform/memory.h"

namespace shell {

namespace {

// 400 values of the 10-byte extended format per buffer: gain, phase and delay.
constexpr long kCurveBytes = 4000;

bool obtain_curve_buffers()
{
    for (int taken = 0; taken < 3; ++taken) {
        if (!platform::charge(kCurveBytes)) {
            platform::release(taken * kCurveBytes);
            return false;
        }
    }
    return true;
}

}  // namespace

bool prepare_design_table()
{
    design::PrepareDesignTable();
    int prepared = 0;
    while (prepared < design::kTableSize && obtain_curve_buffers())
        ++prepared;
    design::table().ndesigns = static_cast<int16_t>(prepared - 1);
    return prepared > 0;
}

}  // namespace shell
