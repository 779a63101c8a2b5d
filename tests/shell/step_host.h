#pragma once
// A host that plays a list of user actions into the input model, one at a time, each only
// after the program has looked at the one before (as a script does), so that no press is
// lost between two reads. When the list is used up no more input can arrive.
#include <deque>
#include <functional>
#include <memory>

#include "platform/host.h"
#include "platform/input.h"

namespace testing_support {

class StepHost final : public platform::Host {
public:
    using Step = std::function<void()>;

    explicit StepHost(std::deque<Step> steps) : steps_(std::move(steps)) {}

    bool poll(bool) override
    {
        if (steps_.empty())
            return false;
        bool seen = platform::mouse_status_reads() > reads_ && platform::keys_removed() == platform::keys_fed();
        if (seen) {
            Step step = std::move(steps_.front());
            steps_.pop_front();
            step();
            reads_ = platform::mouse_status_reads();
        }
        return true;
    }
    void show() override {}
    void beep(int, int) override {}

private:
    std::deque<Step> steps_;
    std::uint64_t reads_ = 0;
};

inline StepHost::Step move(int x, int y) { return [=] { platform::feed_pointer(x, y); }; }
inline StepHost::Step buttons(int state) { return [=] { platform::feed_buttons(state); }; }
inline StepHost::Step key(int scan, int character) { return [=] { platform::feed_key(scan, character); }; }
inline StepHost::Step run(std::function<void()> f) { return f; }

// Plays the steps while it lives; the headless host comes back after.
class PlayedSteps {
public:
    explicit PlayedSteps(std::deque<StepHost::Step> steps)
    {
        previous_ = platform::set_host(std::make_unique<StepHost>(std::move(steps)));
    }
    ~PlayedSteps() { platform::set_host(std::move(previous_)); }
    PlayedSteps(const PlayedSteps&) = delete;
    PlayedSteps& operator=(const PlayedSteps&) = delete;

private:
    std::unique_ptr<platform::Host> previous_;
};

}  // namespace testing_support
