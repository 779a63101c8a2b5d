#pragma once
// Scripted input for the toolkit's loops: a host that gives one step of input at a time
// and reports the end of input when the steps are used up, so no loop is left waiting. A fixture opens the headless device and cleans up the
// objects a test creates.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "mickey/mickey.h"
#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/memory.h"
#include "platform/screen.h"
#include "xview/event.h"

namespace xview_test {

// Every read of the input model lets the host deliver input, so a step is given only
// once the program has looked at the one before: a pointer read or a key taken since,
// or three polls without either (a loop that reads only the keyboard still sees a
// button change come in, and no step can stall).
class EventScript : public platform::Host {
public:
    bool poll(bool may_wait) override
    {
        if (!may_wait)
            return !steps_.empty();
        if (steps_.empty())
            return false;
        if (!previous_seen()) {
            ++polls_since_step_;
            return true;
        }
        Step step = std::move(steps_.front());
        steps_.pop_front();
        step.apply();
        reads_at_step_ = platform::mouse_status_reads();
        keys_at_step_ = platform::keys_removed();
        polls_since_step_ = 0;
        unseen_input_ = !step.probe;
        return true;
    }
    void show() override {}
    void beep(int, int) override {}

    EventScript& move(int x, int y) { return input([=] { platform::feed_pointer(x, y); }); }
    EventScript& press(int b = 1) { return input([=] { platform::feed_buttons(b); }); }
    EventScript& release() { return press(0); }
    EventScript& click(int x, int y, int b = 1) { return move(x, y).press(b).release(); }
    EventScript& shift(bool on) { return input([=] { platform::feed_shift_flag(platform::LEFT_SHIFT_FLAG, on); }); }
    // A key by the names of the keyboard table: "a", "Enter", "Del", "Ctrl+R" ...
    EventScript& key(const char* name)
    {
        int scan = 0, character = 0;
        EXPECT_TRUE(platform::key_by_name(name, &scan, &character)) << name;
        return input([=] { platform::feed_key(scan, character); });
    }
    EventScript& type(const char* text)
    {
        for (const char* p = text; *p != '\0'; ++p) {
            const char name[2] = {*p, '\0'};
            key(name);
        }
        return *this;
    }
    // Runs at its place in the input, for looking at the screen while a loop waits.
    EventScript& then(std::function<void()> probe)
    {
        steps_.push_back({std::move(probe), true});
        return *this;
    }
    bool used_up() const { return steps_.empty(); }
    // The loop reads the pointer once before its first poll, for a button still held.
    void settle_first() { steps_.push_front({[] {}, true}); }

private:
    struct Step {
        std::function<void()> apply;
        bool probe;
    };

    EventScript& input(std::function<void()> change)
    {
        steps_.push_back({std::move(change), false});
        return *this;
    }
    bool previous_seen() const
    {
        return !unseen_input_ || platform::mouse_status_reads() > reads_at_step_ ||
               platform::keys_removed() > keys_at_step_ || polls_since_step_ >= 3;
    }

    std::deque<Step> steps_;
    bool unseen_input_ = false;   // an input step waits to be seen; a probe never does
    std::uint64_t reads_at_step_ = 0, keys_at_step_ = 0;
    int polls_since_step_ = 0;
};

class ToolkitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::reset_input();
        platform::set_memory_budget(platform::kDefaultMemoryBudget);
        auto host = std::make_unique<EventScript>();
        script = host.get();
        previous_host_ = platform::set_host(std::move(host));
        xview::xv_init(0, 0);
    }

    void TearDown() override
    {
        for (xview::xv_object* o : created_) {
            if (o->type == xview::FRAME && o->save_area != nullptr)
                xview::freefiguremem(o->save_area);
            if (o->type == xview::TTY)
                delete[] o->buffer;
            delete o;
        }
        xview::toolkit().active_w = nullptr;
        xview::toolkit().interposer = xview::nointerpose;
        xview::toolkit().quit_proc = xview::end_loops;
        platform::set_host(std::move(previous_host_));
    }

    void run(xview::xv_object* frame)
    {
        script->settle_first();
        xview::xv_main_loop(frame);
    }

    // Every object a test creates goes through here, so it is released afterwards.
    template <typename... Values>
    xview::xv_object* create(xview::xv_object* parent, int type, Values... values)
    {
        xview::xv_object* o = xview::XV_CREATE(parent, type, values..., 0);
        created_.push_back(o);
        return o;
    }

    static std::vector<std::uint8_t> snapshot()
    {
        const std::uint8_t* p = platform::screen_pixels();
        return {p, p + platform::kScreenWidth * platform::kScreenHeight};
    }
    static int pixel(int x, int y) { return platform::screen_pixels()[y * platform::kScreenWidth + x]; }

    EventScript* script = nullptr;

private:
    std::unique_ptr<platform::Host> previous_host_;
    std::vector<xview::xv_object*> created_;
};

}  // namespace xview_test
