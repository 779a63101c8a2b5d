#pragma once
// The screen as the desktop window shows it: as large as fits, keeping its shape, with
// black borders; nearest-neighbour at a whole scale, smoothed in between. Only the rows
// that changed since the last showing are sent, since the window system's copy of the
// whole picture is what makes a frame slow.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/graphics.h"

namespace platform {

class SdlPicture {
public:
    explicit SdlPicture(SDL_Window* window);
    ~SdlPicture();
    SdlPicture(const SdlPicture&) = delete;
    SdlPicture& operator=(const SdlPicture&) = delete;

    // False, with SDL's reason in SDL_GetError, when the window has no picture to draw in.
    bool show();
    // Exposed or resized: the next showing sends the whole window.
    void invalidate() { whole_ = true; }
    // Window coordinates to screen pixels; outside the picture the result lies off the
    // screen and the input model clamps it.
    int screen_x(int window_x) const { return to_screen(window_x - left_, width_, kScreenWidth); }
    int screen_y(int window_y) const { return to_screen(window_y - top_, height_, kScreenHeight); }
    // The middle of a screen pixel in window coordinates.
    int window_x(int screen_x) const { return left_ + static_cast<int>((2L * screen_x + 1) * width_ / (2 * kScreenWidth)); }
    int window_y(int screen_y) const { return top_ + static_cast<int>((2L * screen_y + 1) * height_ / (2 * kScreenHeight)); }

private:
    // Rounded down, also left of or above the picture (a negative result then).
    static int to_screen(int offset, int shown, int pixels)
    {
        const long scaled = static_cast<long>(offset) * pixels;
        return static_cast<int>(scaled >= 0 ? scaled / shown : (scaled - shown + 1) / shown);
    }
    bool send();
    bool send_rows(SDL_Surface* surface, int first, int last);
    void fit(int width, int height);
    bool changed_rows(int& first, int& last);
    void stage_rows(int first, int last);

    SDL_Window* window_;
    SDL_Surface* staging_ = nullptr;
    std::vector<std::uint8_t> shown_;
    std::uint32_t shown_colours_[16] = {};
    bool whole_ = true;
    int scale_ = 1;   // the whole scale, or 0 when the picture is smoothed to its size
    int width_ = 640, height_ = 480, left_ = 0, top_ = 0;
};

}  // namespace platform
