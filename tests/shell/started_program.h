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
    const shell::Windows& w = shell::windows();
    start_up_objects()[w.menu1] = *w.menu1;
    for (xview::xv_object* frame :
         {w.ffrequency, w.fmessages, w.fapproximation, w.fbplimits, w.fbrlimits, w.flplimits, w.fhplimits, w.froots,
          w.fparameters, w.fprecision, w.firregular, w.fbiquad, w.fcircuit, w.ftimeplot})
        for (xview::xv_object* o = frame; o; o = o->next)
            start_up_objects()[o] = *o;
}

inline void start_program_once()
{
    static bool started = false;
    if (!started) {
        shell::start_up();
        start_up_text() = terminal_text(shell::windows().tty1);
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
    const shell::Windows& w = shell::windows();
    for (xview::xv_object* f : {w.fhplimits, w.fbplimits, w.fbrlimits, w.froots, w.fparameters, w.fprecision,
                                w.firregular, w.fbiquad, w.fcircuit, w.ftimeplot})
        xview::close_window(f);
    for (xview::xv_object* f : {w.ffrequency, w.flplimits, w.fmessages, w.fapproximation})
        xview::open_window(f);
}

// A fresh design table with design 1 loaded into the panel.
inline void reset_designs()
{
    design::PrepareDesignTable();
    shell::forget_saved_designs();
    shell::panels().tnumber->int_value = 1;
    shell::SelectDesign(shell::panels().tnumber);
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
