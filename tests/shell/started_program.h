#pragma once
// The program as start-up leaves it, on the headless device. Start-up creates objects
// that live for the whole run, so it runs once per test program; each test puts back
// what it changes through reset_designs.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "design/table.h"
#include "shell/callbacks.h"
#include "shell/design_file_menu.h"
#include "shell/layout.h"
#include "shell/startup.h"

namespace testing_support {

// Every character the Messages terminal still holds, oldest first.
inline std::string terminal_text(const xview::xv_object* tty);

// What the Messages terminal held right after start-up: later tests fill its ring.
inline std::string& start_up_text()
{
    static std::string text;
    return text;
}

// Every object as start-up left it: opening a window may move it onto the screen, and
// later tests change values.
inline std::map<const xview::xv_object*, xview::xv_object>& start_up_objects()
{
    static std::map<const xview::xv_object*, xview::xv_object> objects;
    return objects;
}

inline void keep_start_up_objects()
{
    using namespace shell;
    start_up_objects()[menu1] = *menu1;
    for (xview::xv_object* frame : {ffrequency, fmessages, fapproximation, fbplimits, fbrlimits, flplimits,
                                    fhplimits, froots, fparameters, fprecision, firregular, fbiquad, fcircuit, ftimeplot})
        for (xview::xv_object* o = frame; o; o = o->next)
            start_up_objects()[o] = *o;
}

inline void start_program_once()
{
    static bool started = false;
    if (!started) {
        shell::start_up();
        start_up_text() = terminal_text(shell::tty1);
        keep_start_up_objects();
        started = true;
    }
}

// Every character the Messages terminal still holds, oldest first.
inline std::string terminal_text(const xview::xv_object* tty)
{
    std::string text;
    for (uint16_t i = tty->oldest_index; i != tty->end_index; i = xview::inclim(i, tty->buffer_size))
        text.push_back(tty->buffer[i]);
    return text;
}

// The windows of the first screen, the Approximation window on top, and nothing else.
inline void reset_windows()
{
    using namespace shell;
    for (xview::xv_object* f : {fhplimits, fbplimits, fbrlimits, froots, fparameters, fprecision, firregular,
                                fbiquad, fcircuit, ftimeplot})
        xview::close_window(f);
    for (xview::xv_object* f : {ffrequency, flplimits, fmessages, fapproximation})
        xview::open_window(f);
}

// A fresh design table with design 1 loaded into the panel.
inline void reset_designs()
{
    design::PrepareDesignTable();
    shell::forget_saved_designs();
    shell::tnumber->int_value = 1;
    shell::SelectDesign(shell::tnumber);
}

class StartedProgram : public ::testing::Test {
protected:
    static void SetUpTestSuite() { start_program_once(); }
    void SetUp() override
    {
        reset_designs();
        reset_windows();
    }
};

}  // namespace testing_support
