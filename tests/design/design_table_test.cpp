#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "design/table.h"
#include "tests/support/message_capture.h"

using namespace design;
using testing_support::MessageCapture;

TEST(DesignTable, FreshTableHoldsTheDefaults)
{
    PrepareDesignTable();
    EXPECT_EQ(table().ndesigns, 4);
    EXPECT_EQ(table().inuse, 0);
    for (int i = 0; i < kTableSize; ++i) {
        const Design& d = table().filter[i];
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
        EXPECT_NE(d.gain, d.phase);
    }
    EXPECT_NE(table().filter[0].gain, table().filter[1].gain);
}

TEST(DesignTable, InvalidateClearsOnlyTheCurrentDesign)
{
    PrepareDesignTable();
    table().filter[0].designed = table().filter[1].designed = 1;
    table().filter[1].biquadsdesigned = 1;
    table().frequency_valid = 1;
    table().inuse = 1;
    MessageCapture messages;
    InvalidateDesign();
    EXPECT_EQ(table().filter[1].designed, 0);
    EXPECT_EQ(table().filter[1].biquadsdesigned, 0);
    EXPECT_EQ(table().filter[0].designed, 1);
    EXPECT_EQ(table().frequency_valid, 0);
    EXPECT_EQ(messages.text(), "Design cleared\n");
}
