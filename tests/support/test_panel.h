/*
 * Feeds the approx and numeric code from two global values: constructing a TestPanel resets both
 * and registers functions that return them, and destroying it passes null for both sources. The
 * values are shared, so two TestPanels must not live at once.
 */
#pragma once
// Panel and precision values set by a test, connected while a TestPanel lives.
#include "approx/panel.h"
#include "numeric/precision.h"

namespace testing_support {

inline approx::PanelValues current_panel;
inline numeric::Precision current_precision;

class TestPanel {
public:
    TestPanel()
    {
        current_panel = {};
        current_precision = {};
        approx::set_panel_source([] { return current_panel; });
        numeric::set_precision_source([] { return current_precision; });
    }
    ~TestPanel()
    {
        approx::set_panel_source(nullptr);
        numeric::set_precision_source(nullptr);
    }
    // A copy's destructor would disconnect the sources while the first object was still in use.
    TestPanel(const TestPanel&) = delete;
    TestPanel& operator=(const TestPanel&) = delete;

    approx::PanelValues& values() { return current_panel; }
    numeric::Precision& precision() { return current_precision; }
};

}  // namespace testing_support
