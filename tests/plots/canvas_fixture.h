#pragma once
// The two plot canvases on the headless device, placed as the layout places them, and
// pixel checks in canvas coordinates.
#include <gtest/gtest.h>

#include <vector>

#include "approx/panel.h"
#include "design/table.h"
#include "platform/graphics.h"
#include "plots/evaluate.h"
#include "plots/frequency_window.h"
#include "plots/parameters.h"
#include "plots/views.h"
#include "plots/windows.h"
#include "xview/xview.h"

namespace plots_test {

// The main frame fills the screen (639 x 479); its canvas is stretched to 629 x 452 and
// drawn inside (6, 23)..(633, 473). The pole-zero frame is 354 x 239 at (0, 259).
constexpr int kFrequencyWidth = 629, kFrequencyHeight = 452;
constexpr int kRootsWidth = 344, kRootsHeight = 212;

inline approx::PanelValues& panel_values()
{
    static approx::PanelValues values;
    return values;
}

class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        int driver = 0, mode = 0;
        platform::initgraph(&driver, &mode, "");
        design::PrepareDesignTable();
        plots::set_frequency_parameter_hooks({});
        panel_values() = approx::PanelValues{};
        approx::set_panel_source([] { return panel_values(); });
        plots::views().frequency.ultpt = -1;
        plots::views().frequency.fcsr = 0;
        frequency_canvas.width = kFrequencyWidth;
        frequency_canvas.height = kFrequencyHeight;
        roots_canvas.width = kRootsWidth;
        roots_canvas.height = kRootsHeight;
        plots::set_plot_windows({nullptr, &frequency_canvas, nullptr, &roots_canvas});
        use_frequency_canvas();
    }
    void TearDown() override
    {
        approx::set_panel_source(nullptr);
        plots::set_plot_windows({});
    }

    void use_frequency_canvas() { platform::setviewport(6, 23, 633, 473, 1); }
    // Placed at the top of the screen so that every row of it can be read back.
    void use_roots_canvas() { platform::setviewport(6, 23, 4 + kRootsWidth, 21 + kRootsHeight, 1); }

public:
    static plots::FrequencyParameters settings() { return plots::frequency_parameters(); }
    static void set(const plots::FrequencyParameters& s) { plots::store_frequency_parameters(s); }

    static int pixel(int x, int y) { return static_cast<int>(platform::getpixel(x, y)); }

    static int count(int colour, int left, int top, int right, int bottom)
    {
        int n = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                n += pixel(x, y) == colour;
        return n;
    }

    // Whether the canvas shows text exactly as the device draws it alone on the
    // background at (x, y), in the given style and colour.
    static bool shows_text(int x, int y, const char* text, int font, int size, int colour)
    {
        platform::settextstyle(font, 0, size);
        int w = platform::textwidth(text), h = platform::textheight(text);
        std::vector<int> seen;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                seen.push_back(pixel(x + i, y + j));
        platform::setfillstyle(platform::SOLID_FILL, 0);
        platform::bar(x, y, x + w - 1, y + h - 1);
        platform::setcolor(colour);
        platform::outtextxy(x, y, text);
        std::vector<int> expected;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                expected.push_back(pixel(x + i, y + j));
        platform::settextstyle(platform::DEFAULT_FONT, 0, 1);
        return seen == expected;
    }

    static void send(int code, int x = 0, int y = 0, int buttons = 0)
    {
        xview::toolkit().ie_code = static_cast<int16_t>(code);
        xview::toolkit().ie_locx = static_cast<int16_t>(x);
        xview::toolkit().ie_locy = static_cast<int16_t>(y);
        xview::toolkit().ie_shiftcode = static_cast<int16_t>(buttons);
    }

    // A rubber-band drag over the frequency canvas: press, drag, release.
    static void drag_frequency(int from_x, int from_y, int to_x, int to_y)
    {
        send(1001, from_x, from_y, 1);
        plots::EventsFrequency(nullptr);
        send(xview::LOC_DRAG, to_x, to_y, 1);
        plots::EventsFrequency(nullptr);
        send(xview::LOC_MOVE, to_x, to_y, 0);
        plots::EventsFrequency(nullptr);
    }

protected:
    xview::xv_object frequency_canvas{};
    xview::xv_object roots_canvas{};
};

}  // namespace plots_test
