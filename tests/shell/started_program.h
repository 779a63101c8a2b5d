#pragma once
// The program as start-up leaves it, on the headless device, for each test: every test
// runs in an Application of its own, started afresh, so that nothing an earlier test in
// the same process changed (values, windows, designs, the pointer, the screen) meets it.
#include <gtest/gtest.h>

#include <string>

#include "design/table.h"
#include "shell/application.h"
#include "shell/callbacks.h"
#include "shell/design_file_menu.h"
#include "shell/layout.h"
#include "shell/startup.h"

namespace testing_support {

// Every character the Messages terminal still holds, oldest first.
inline std::string terminal_text(const xview::xv_object* tty)
{
    std::string text;
    for (uint16_t i = tty->oldest_index; i != tty->end_index; i = xview::inclim(i, tty->buffer_size))
        text.push_back(tty->buffer[i]);
    return text;
}

// One run of the program, started, in force while it lives.
class StartedRun {
public:
    StartedRun() : started_(shell::start_up()) {}
    bool started() const { return started_; }

private:
    shell::Application application_;
    bool started_;
};

// A control or window of whichever run is in force, named in a table before any run
// exists: `*object` is the object itself.
class SessionObject {
public:
    constexpr SessionObject(xview::xv_object* shell::Windows::*window) : window_(window) {}
    constexpr SessionObject(xview::xv_object* shell::Panels::*panel) : panel_(panel) {}
    xview::xv_object* operator*() const { return window_ ? shell::windows().*window_ : shell::panels().*panel_; }

private:
    xview::xv_object* shell::Windows::*window_ = nullptr;
    xview::xv_object* shell::Panels::*panel_ = nullptr;
};

// The run is built before the members of a derived fixture, so that a message capture
// among them takes the messages over from start-up's terminal.
class StartedProgram : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(run_.started()); }

private:
    StartedRun run_;
};

}  // namespace testing_support
