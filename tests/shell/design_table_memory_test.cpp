#include <gtest/gtest.h>

#include "design/table.h"
#include "platform/memory.h"
#include "shell/design_table.h"
#include "tests/support/case_name.h"

namespace {

constexpr long kRecordBytes = 3 * 4000;   // three buffers of 400 ten-byte values

struct MemoryCase {
    long budget;   // bytes left for the table
    bool prepared;
    int ndesigns;
};

class DesignTableMemory : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(DesignTableMemory, TableEndsWhereTheBuffersRunOut)
{
    const MemoryCase& c = GetParam();
    const long other = platform::kDefaultMemoryBudget - platform::maxavail();
    platform::set_memory_budget(other + c.budget);
    EXPECT_EQ(shell::prepare_design_table(), c.prepared);
    EXPECT_EQ(design::table().ndesigns, c.ndesigns);
    // A record that could not get all three buffers gives back those it took.
    const long taken = (c.ndesigns + 1) * kRecordBytes;
    EXPECT_EQ(platform::maxavail(), c.budget - taken);
    platform::release(taken);
    platform::set_memory_budget(platform::kDefaultMemoryBudget);
    design::PrepareDesignTable();
}

INSTANTIATE_TEST_SUITE_P(Budgets, DesignTableMemory,
                         ::testing::Values(MemoryCase{5 * kRecordBytes, true, 4},          // all five: 4
                                           MemoryCase{9 * kRecordBytes, true, 4},          // no more than five
                                           MemoryCase{3 * kRecordBytes - 1, true, 1},      // two records
                                           MemoryCase{kRecordBytes, true, 0},              // only the first
                                           MemoryCase{kRecordBytes - 1, false, -1}),
                         [](const auto& info) { const auto& p = info.param; return testing_support::case_name("Budget", p.budget, p.prepared ? "Prepared" : "Bare"); });      // not even one

}  // namespace
