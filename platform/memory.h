#pragma once
// The memory budget of screen save areas and figures: their bytes are charged here, so
// running out is a real, testable path.
namespace platform {

constexpr long kDefaultMemoryBudget = 16L * 1024 * 1024;

// The largest block that can be taken now: what is left of the budget.
long maxavail();
// Takes bytes from the budget; false, with nothing taken, when they are not there.
bool charge(long bytes);
void release(long bytes);
// Sets the whole budget; what is charged stays charged.
void set_memory_budget(long bytes);

}  // namespace platform
