#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "approx/panel.h"
#include "design/driver.h"
#include "design/listing.h"
#include "design/table.h"
#include "design/text_file.h"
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

namespace {

int redraws = 0;
void count_redraw() { ++redraws; }
void list_nothing(Design*) {}
approx::PanelValues ninth_order()
{
    approx::PanelValues v;
    v.torder = 9;
    return v;
}

// What a run leaves in the table it worked on: another record in use, a design, a
// refusal, a save directory and every connection made.
void change_everything()
{
    Table& t = table();
    t.inuse = 2;
    std::snprintf(t.filter[0].title, sizeof t.filter[0].title, "changed");
    t.filter[2].designed = 1;
    t.filter[2].order = 12;
    t.frequency_valid = 1;
    t.ndesigns = 1;
    set_last_outcome({approx::Status::refused, {"a refusal"}});
    set_save_directory("elsewhere");
    approx::set_panel_source(ninth_order);
    approx::set_redraw_frequency(count_redraw);
    set_cascade_output({list_nothing, nullptr});
}

}  // namespace

// The thread's own table is every other test's: it is given back as they expect it.
class OwnedTable : public ::testing::Test {
protected:
    void TearDown() override
    {
        PrepareDesignTable();
        set_last_outcome({});
        set_save_directory({});
        table().connections = {};
    }
};

TEST_F(OwnedTable, AFreshTableHasTheStartUpValuesWhateverTheThreadsOwnHolds)
{
    change_everything();
    const auto fresh = std::make_unique<Table>();
    {
        TableScope scope(*fresh);
        ASSERT_EQ(&table(), fresh.get());
        EXPECT_EQ(&current(), &fresh->filter[0]);
        EXPECT_EQ(table().ndesigns, kTableSize - 1);
        EXPECT_EQ(table().frequency_valid, 0);
        for (int i = 0; i < kTableSize; ++i) {
            const Design& d = fresh->filter[i];
            EXPECT_EQ(std::string(d.title), "filter" + std::to_string(i + 1));
            EXPECT_EQ(d.designed, 0);
            EXPECT_EQ(d.order, 5);
            EXPECT_EQ(d.gain, fresh->curves[i][0]);
            EXPECT_EQ(d.delay, fresh->curves[i][2]);
        }
        EXPECT_EQ(last_outcome().status, approx::Status::completed);
        EXPECT_TRUE(last_outcome().reasons.empty());
        EXPECT_EQ(table().save_directory, "");
        EXPECT_EQ(approx::panel().torder, 5);
        EXPECT_EQ(cascade_output().list, nullptr);
        redraws = 0;
        approx::redraw_frequency();
        EXPECT_EQ(redraws, 0);
    }
    // The thread's own table kept everything.
    EXPECT_EQ(table().inuse, 2);
    EXPECT_EQ(current().order, 12);
    EXPECT_EQ(std::string(table().filter[0].title), "changed");
    EXPECT_EQ(last_outcome().reasons, std::vector<std::string>{"a refusal"});
    EXPECT_EQ(approx::panel().torder, 9);
    approx::redraw_frequency();
    EXPECT_EQ(redraws, 1);
}

TEST_F(OwnedTable, AScopeGivesThePreviousTableBack)
{
    Table* const own = &table();
    const auto outer = std::make_unique<Table>();
    const auto inner = std::make_unique<Table>();
    {
        TableScope outer_scope(*outer);
        current().order = 7;
        {
            TableScope inner_scope(*inner);
            EXPECT_EQ(&table(), inner.get());
            EXPECT_EQ(current().order, 5);
            current().designed = 1;
            MessageCapture messages;
            InvalidateDesign();
        }
        EXPECT_EQ(&table(), outer.get());
        EXPECT_EQ(current().order, 7);
    }
    EXPECT_EQ(&table(), own);
    EXPECT_EQ(own->filter[0].order, 5);
    EXPECT_EQ(inner->filter[0].designed, 0);
}

// The Design button completes the record in use of the table in scope, read through the
// connections of that table, and keeps its outcome there.
TEST_F(OwnedTable, TheDesignButtonWorksOnTheTableInScope)
{
    change_everything();
    const auto fresh = std::make_unique<Table>();
    {
        TableScope scope(*fresh);
        approx::set_panel_source(ninth_order);
        MessageCapture messages;
        EXPECT_TRUE(ApplyApprox().completed()) << messages.text();
        EXPECT_TRUE(last_outcome().completed());
    }
    EXPECT_EQ(fresh->filter[0].designed, 1);
    EXPECT_EQ(fresh->filter[0].order, 9);
    EXPECT_EQ(fresh->filter[2].designed, 0);
    EXPECT_EQ(fresh->last.status, approx::Status::completed);
    EXPECT_EQ(table().filter[0].designed, 0);
    EXPECT_EQ(last_outcome().status, approx::Status::refused);
}
