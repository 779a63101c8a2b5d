#include "platform/sdl_picture.h"

#include <algorithm>
#include <cstring>

#include "platform/graphics.h"
#include "platform/screen.h"

namespace platform {

SdlPicture::SdlPicture(SDL_Window* window)
    : window_(window), shown_(static_cast<std::size_t>(kScreenWidth) * kScreenHeight)
{
}

SdlPicture::~SdlPicture()
{
    if (staging_) SDL_FreeSurface(staging_);
}

void SdlPicture::fit(int width, int height)
{
    const int whole = std::min(width / kScreenWidth, height / kScreenHeight);
    // A whole scale fills the window in one direction exactly; otherwise the largest size
    // of the same shape, which only smoothing can draw.
    const bool exact = whole >= 1 && (width == kScreenWidth * whole || height == kScreenHeight * whole);
    scale_ = exact ? whole : 0;
    if (exact) {
        width_ = kScreenWidth * whole;
        height_ = kScreenHeight * whole;
    } else if (static_cast<long>(width) * kScreenHeight <= static_cast<long>(height) * kScreenWidth) {
        width_ = std::max(1, width);
        height_ = std::max(1, static_cast<int>(static_cast<long>(width) * kScreenHeight / kScreenWidth));
    } else {
        height_ = std::max(1, height);
        width_ = std::max(1, static_cast<int>(static_cast<long>(height) * kScreenWidth / kScreenHeight));
    }
    left_ = (width - width_) / 2;
    top_ = (height - height_) / 2;
}

// A palette change recolours every pixel, so it counts as a change of all rows.
bool SdlPicture::changed_rows(int& first, int& last)
{
    std::uint32_t colours[16];
    for (int i = 0; i < 16; ++i) colours[i] = entry_rgb(i);
    const bool recoloured = std::memcmp(colours, shown_colours_, sizeof colours) != 0;
    std::memcpy(shown_colours_, colours, sizeof colours);
    first = 0;
    last = kScreenHeight - 1;
    if (whole_ || recoloured) return true;
    const std::uint8_t* now = screen_pixels();
    auto row_changed = [&](int y) {
        return std::memcmp(now + y * kScreenWidth, shown_.data() + y * kScreenWidth, kScreenWidth) != 0;
    };
    while (first <= last && !row_changed(first)) ++first;
    while (last > first && !row_changed(last)) --last;
    return first <= last;
}

void SdlPicture::stage_rows(int first, int last)
{
    const std::size_t offset = static_cast<std::size_t>(first) * kScreenWidth;
    std::memcpy(shown_.data() + offset, screen_pixels() + offset,
                static_cast<std::size_t>(last - first + 1) * kScreenWidth);
    screen_to_argb(static_cast<std::uint32_t*>(staging_->pixels), staging_->pitch, first, last);
}

bool SdlPicture::show()
{
    const bool sent = send();
    if (!sent) whole_ = true;   // what was kept as shown may not be on the window
    return sent;
}

bool SdlPicture::send()
{
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return false;
    if (!staging_) {
        // The window's usual layout, so the scaled copy needs no conversion of pixels.
        staging_ = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_RGB888);
        if (!staging_) return false;
    }
    int first = 0, last = 0;
    if (!changed_rows(first, last)) return true;
    stage_rows(first, last);
    fit(surface->w, surface->h);
    if (whole_) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    if (!send_rows(surface, first, last)) return false;
    whole_ = false;
    return true;
}

// Rows first..last of the screen changed. A whole scale copies just those; smoothing
// blends each row with its neighbours, so the whole picture is smoothed again and the
// band that can differ, a row wider on each side, is sent.
bool SdlPicture::send_rows(SDL_Surface* surface, int first, int last)
{
    SDL_Rect picture{left_, top_, width_, height_};
    SDL_Rect to;
    if (scale_ > 0) {
        SDL_Rect from{0, first, kScreenWidth, last - first + 1};
        to = {left_, top_ + first * scale_, width_, from.h * scale_};
        if (SDL_BlitScaled(staging_, &from, surface, &to) != 0) return false;
    } else {
        // Linear smoothing needs the same pixel layout on both sides.
        if (surface->format->format != staging_->format->format) {
            if (SDL_BlitScaled(staging_, nullptr, surface, &picture) != 0) return false;
        } else if (SDL_SoftStretchLinear(staging_, nullptr, surface, &picture) != 0) {
            return false;
        }
        const int top = top_ + std::max(0, first - 1) * height_ / kScreenHeight;
        const int bottom = top_ + std::min(kScreenHeight, last + 2) * height_ / kScreenHeight + 1;
        to = {left_, top, width_, std::min(bottom, top_ + height_) - top};
    }
    const int updated = whole_ ? SDL_UpdateWindowSurface(window_) : SDL_UpdateWindowSurfaceRects(window_, &to, 1);
    return updated == 0;
}

}  // namespace platform
