#pragma once
// A freshly opened device on a black screen, headless, with fresh input state.
#include <gtest/gtest.h>

#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/input.h"

class Device : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::use_headless_host();
        platform::reset_input();
        platform::set_max_color(15);
        int driver = 0, mode = 0;
        platform::initgraph(&driver, &mode, "");
    }

    // Pixels of colour `color` inside the screen rectangle, inclusive.
    static int count(int color, int left = 0, int top = 0, int right = 639, int bottom = 479)
    {
        int n = 0;
        platform::setviewport(0, 0, 639, 479, 1);
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) n += platform::getpixel(x, y) == static_cast<unsigned>(color);
        return n;
    }
};
