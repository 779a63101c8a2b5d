#pragma once
// The screen as the desktop window shows it: scaled by the largest whole factor that
// fits, letterboxed, nearest-neighbour. Only the rows that changed since the last
// showing are sent, since the window system's copy of the whole picture is what makes a
// frame slow.
#include <SDL.h>

#include <cstdint>
#include <vector>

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
    int screen_x(int window_x) const { return (window_x - left_) / scale_; }
    int screen_y(int window_y) const { return (window_y - top_) / scale_; }

private:
    bool send();
    void fit(int width, int height);
    bool changed_rows(int& first, int& last);
    void stage_rows(int first, int last);

    SDL_Window* window_;
    SDL_Surface* staging_ = nullptr;
    std::vector<std::uint8_t> shown_;
    std::uint32_t shown_colours_[16] = {};
    bool whole_ = true;
    int scale_ = 1, left_ = 0, top_ = 0;
};

}  // namespace platform
