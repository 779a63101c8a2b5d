#include <vector>

#include "event_script.h"

namespace xview_test {
namespace {

using namespace xview;

std::vector<int16_t> codes_seen;
void record_code() { codes_seen.push_back(toolkit().ie_code); }

// Puts the thread's own toolkit back as it was, whatever a test changed in it.
class KeepDefaultToolkit {
public:
    ~KeepDefaultToolkit() { toolkit() = saved_; }

private:
    xview::Toolkit saved_ = toolkit();
};

class ToolkitState : public ToolkitTest {
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        codes_seen.clear();
    }
    xv_object* frame(const char* label, int x, int y)
    {
        return create(nullptr, FRAME, XV_LABEL, label, XV_X, x, XV_Y, y, XV_WIDTH, 200, XV_HEIGHT, 150);
    }
    KeepDefaultToolkit keep_;
};

TEST_F(ToolkitState, AFreshToolkitCreatesWithTheStartUpSettingsWhateverTheDefaultHolds)
{
    xview::Toolkit& changed = toolkit();
    changed.normal_bsize = 20000;
    changed.normal_length = 5;
    changed.insert = 1;
    changed.interposer = record_code;
    xv_object* before = frame("Changed", 10, 10);
    xview::Toolkit fresh;
    {
        const ToolkitScope scope(fresh);
        ASSERT_EQ(&toolkit(), &fresh);
        xv_object* f = frame("Fresh", 300, 10);
        EXPECT_EQ(create(f, TTY)->buffer_size, 1000);
        EXPECT_EQ(create(f, PANEL_TEXT, XV_LABEL, "Order")->display_length, 16);
        EXPECT_EQ(toolkit().insert, 0);
        EXPECT_EQ(toolkit().interposer, nointerpose);
        // Items go to the frame created in this toolkit, not to the default's last frame.
        EXPECT_EQ(before->next, nullptr);
        EXPECT_NE(f->next, nullptr);
    }
    EXPECT_EQ(&toolkit(), &changed);
    EXPECT_EQ(create(before, TTY)->buffer_size, 20000);
    EXPECT_EQ(before->next->type, TTY);
}

TEST_F(ToolkitState, AScopeGivesThePreviousToolkitAndPointerBack)
{
    xview::Toolkit* const outermost = &toolkit();
    mickey::Pointer* const outermost_pointer = &mickey::pointer();
    xview::Toolkit outer, inner;
    mickey::Pointer outer_pointer, inner_pointer;
    {
        const ToolkitScope a(outer);
        const mickey::PointerScope pa(outer_pointer);
        {
            const ToolkitScope b(inner);
            const mickey::PointerScope pb(inner_pointer);
            EXPECT_EQ(&toolkit(), &inner);
            EXPECT_EQ(&mickey::pointer(), &inner_pointer);
        }
        EXPECT_EQ(&toolkit(), &outer);
        EXPECT_EQ(&mickey::pointer(), &outer_pointer);
    }
    EXPECT_EQ(&toolkit(), outermost);
    EXPECT_EQ(&mickey::pointer(), outermost_pointer);
}

// A second program in the same process runs its own loop over its own stack: the first
// one's windows, current event, interposer and pointer are as it left them.
TEST_F(ToolkitState, TwoToolkitsKeepTheirOwnWindowsEventsAndPointer)
{
    xv_object* first = frame("First", 10, 10);
    open_window(first);
    ASSERT_EQ(toolkit().active_w, first);
    const int16_t first_code = toolkit().ie_code;
    const int16_t first_x = mickey::pointer().mousex;
    xview::Toolkit second_toolkit;
    mickey::Pointer second_pointer;
    xv_object* second = nullptr;
    {
        const ToolkitScope toolkit_scope(second_toolkit);
        const mickey::PointerScope pointer_scope(second_pointer);
        xv_init(0, 0);
        EXPECT_EQ(toolkit().active_w, nullptr);
        second = frame("Second", 300, 200);
        toolkit().interposer = record_code;
        script->move(350, 250).key("a");
        run(second);
        EXPECT_EQ(toolkit().active_w, second);
        EXPECT_EQ(second->below, second);
        EXPECT_EQ(mickey::pointer().mousex, 350);
    }
    EXPECT_EQ(codes_seen, (std::vector<int16_t>{LOC_MOVE, 'a'}));
    EXPECT_EQ(toolkit().active_w, first);
    EXPECT_EQ(first->below, first);
    EXPECT_EQ(first->above, first);
    EXPECT_EQ(toolkit().ie_code, first_code);
    EXPECT_EQ(toolkit().interposer, nointerpose);
    EXPECT_EQ(mickey::pointer().mousex, first_x);
    EXPECT_EQ(second_toolkit.active_w, second);
}

}  // namespace
}  // namespace xview_test
