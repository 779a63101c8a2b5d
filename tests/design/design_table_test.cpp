/*
 * Checks the design table's starting state and how a design is invalidated. PrepareDesignTable
 * resets the global table, so both tests call it first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "design/design.h"
#include "tests/support/message_capture.h"

using namespace design;
using testing_support::MessageCapture;

TEST(DesignTable, FreshTableHoldsTheDefaults)
{
    PrepareDesignTable();
    EXPECT_EQ(ndesigns, 4);
    EXPECT_EQ(inuse, 0);
    for (int i = 0; i < kTableSize; ++i) {
        const Design& d = filter[i];
        EXPECT_EQ(std::string(d.title), "filter" + std::to_string(i + 1));
        EXPECT_EQ(d.type, 1);
        EXPECT_EQ(d.polynomial, 1);
        EXPECT_EQ(d.order, 5);
        EXPECT_EQ(d.anadig, 1);
        EXPECT_EQ(d.sampling, 10);
        EXPECT_EQ(d.Amax, 1);
        EXPECT_EQ(d.Amin, 40);
        EXPECT_EQ(d.Es.degree, 0);
        EXPECT_EQ(d.Es.cte, 1);
        EXPECT_EQ(d.Es.a[0], 1);
        EXPECT_EQ(d.normalization, 1);
        EXPECT_EQ(d.designed, 0);
        ASSERT_NE(d.gain, nullptr);
        // Gain and phase must be separate buffers, or writing one curve would overwrite the other;
        // the same holds between records, checked after the loop.
        EXPECT_NE(d.gain, d.phase);
    }
    EXPECT_NE(filter[0].gain, filter[1].gain);
}

TEST(DesignTable, InvalidateClearsOnlyTheCurrentDesign)
{
    PrepareDesignTable();
    // Both records are marked designed and the second is made current, so a clear that hit record
    // 0 or the whole table would show. The frequency flag is shared by the table and drops as
    // well.
    filter[0].designed = filter[1].designed = 1;
    filter[1].biquadsdesigned = 1;
    frequency_valid = 1;
    inuse = 1;
    MessageCapture messages;
    InvalidateDesign();
    EXPECT_EQ(filter[1].designed, 0);
    EXPECT_EQ(filter[1].biquadsdesigned, 0);
    EXPECT_EQ(filter[0].designed, 1);
    EXPECT_EQ(frequency_valid, 0);
    EXPECT_EQ(messages.text(), "Design cleared\n");
}
