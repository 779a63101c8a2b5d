#pragma once
// A fresh headless screen and toolkit for every test, with the settings at their first
// values, and every object made through create() released afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/memory.h"
#include "platform/screen.h"
#include "xview/xview.h"

namespace xview_test {

using Screen = std::vector<std::uint8_t>;

inline void restore_first_settings()
{
    xview::Toolkit& tk = xview::toolkit();
    tk.wallpaper = 0;
    tk.normal_bsize = 1000;
    tk.normal_length = 16;
    tk.c_normal = 7;
    tk.c_active = 2;
    tk.c_light = 15;
    tk.c_shadow = 0;
    tk.c_white = 15;
    tk.c_black = 0;
    tk.c_overwrite = 12;
    tk.c_edit = 1;
    tk.c_insert = 14;
    tk.c_hatch = 3;
    tk.type_hatch = 8;
    tk.use_palette = 1;
    tk.normal_client_data = nullptr;
    tk.nlines = 60;
    tk.base_pal = 0;
    tk.tab_size = 40;
    tk.o_base = tk.w_base = tk.active_w = tk.active_o = nullptr;
    tk.redrawing_frame = 0;
    tk.xv_end = 0;
    tk.xv_ok = 1;
}

class Toolkit : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::use_headless_host();
        platform::reset_input();
        platform::set_memory_budget(platform::kDefaultMemoryBudget);
        platform::set_max_color(15);
        restore_first_settings();
        // Comes last, so the toolkit starts on the headless host with the settings above already
        // in place.
        xview::xv_init(0, 0);
    }

    void TearDown() override
    {
        // Runs in creation order, parents before children; release() looks only at the object it
        // is given.
        for (xview::xv_object* o : owned_) {
            release(o);
        }
        owned_.clear();
        restore_first_settings();
        platform::set_max_color(15);
    }

    // The fixture owns the result, so a test must not delete it. A failed creation returns nullptr
    // and is not recorded.
    template <typename... Values>
    xview::xv_object* create(xview::xv_object* parent, int type, Values... values)
    {
        xview::xv_object* o = xview::XV_CREATE(parent, type, values...);
        if (o != nullptr) {
            owned_.push_back(o);
        }
        return o;
    }

    // A frame at the given place with nothing else set but its label.
    xview::xv_object* frame(int x, int y, int w, int h, const char* label = "Frame")
    {
        using namespace xview;
        return create(nullptr, FRAME, XV_LABEL, label, XV_X, x, XV_Y, y, XV_WIDTH, w, XV_HEIGHT, h, 0);
    }

    static Screen snapshot()
    {
        // Copies the pixels, one byte each, row after row, so later drawing does not alter a
        // snapshot already taken.
        const std::uint8_t* p = platform::screen_pixels();
        return Screen(p, p + platform::kScreenWidth * platform::kScreenHeight);
    }

    static int pixel(int x, int y)
    {
        return platform::screen_pixels()[y * platform::kScreenWidth + x];
    }

    // Bytes of the budget in use now.
    long charged() const { return budget_ - platform::maxavail(); }

    // Sets the budget so that exactly this much is left to take.
    void leave_bytes(long bytes)
    {
        // With a budget of 1000 and 700 available, 300 are charged; leave_bytes(50) sets the
        // budget to 350. This relies on budget_ matching the platform's budget, so a test using it
        // should not also call set_memory_budget itself.
        budget_ = charged() + bytes;
        platform::set_memory_budget(budget_);
    }

private:
    static void release(xview::xv_object* o)
    {
        using namespace xview;
        // The type decides which extra memory goes with the object. An image on a button or
        // message is freed here, so the test must not free it too.
        if (o->type == FRAME) {
            freefiguremem(o->save_area);
        } else if ((o->type == PANEL_BUTTON || o->type == PANEL_MESSAGE) && o->image != nullptr) {
            freefiguremem(o->image);
        } else if (o->type == TTY) {
            delete[] o->buffer;
        }
        delete o;
    }

    std::vector<xview::xv_object*> owned_;
    long budget_ = platform::kDefaultMemoryBudget;
};

}  // namespace xview_test
