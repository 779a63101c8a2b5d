#include "platform/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>

#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_display_loss.h"
#include "platform/sdl_picture.h"

namespace platform {

namespace {

// An idle poll sleeps until the next host event or this long: input wakes it at once, so
// the limit only bounds how long nothing at all is looked at.
constexpr int kIdleWaitMs = 250;
// While input streams in (a drag), the picture is shown at most this often.
constexpr Uint32 kFramePeriodMs = 16;

struct SpecialKey {
    SDL_Keycode code;
    int scan, character;
};
constexpr SpecialKey kSpecialKeys[] = {
    {SDLK_RETURN, SCAN_ENTER, 13}, {SDLK_KP_ENTER, SCAN_ENTER, 13}, {SDLK_ESCAPE, SCAN_ESC, 27},
    {SDLK_BACKSPACE, SCAN_BACKSPACE, 8}, {SDLK_TAB, SCAN_TAB, 9},  {SDLK_UP, SCAN_UP, 0},
    {SDLK_DOWN, SCAN_DOWN, 0},   {SDLK_LEFT, SCAN_LEFT, 0},       {SDLK_RIGHT, SCAN_RIGHT, 0},
    {SDLK_HOME, SCAN_HOME, 0},   {SDLK_END, SCAN_END, 0},         {SDLK_PAGEUP, SCAN_PGUP, 0},
    {SDLK_PAGEDOWN, SCAN_PGDN, 0}, {SDLK_INSERT, SCAN_INS, 0},    {SDLK_DELETE, SCAN_DEL, 0},
    {SDLK_F1, SCAN_F1, 0},       {SDLK_F2, SCAN_F1 + 1, 0},       {SDLK_F3, SCAN_F1 + 2, 0},
    {SDLK_F4, SCAN_F1 + 3, 0},   {SDLK_F5, SCAN_F1 + 4, 0},       {SDLK_F6, SCAN_F1 + 5, 0},
    {SDLK_F7, SCAN_F1 + 6, 0},   {SDLK_F8, SCAN_F1 + 7, 0},       {SDLK_F9, SCAN_F1 + 8, 0},
    {SDLK_F10, SCAN_F1 + 9, 0},
};

int button_bit(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 4;
    default: return 0;
    }
}

class SdlHost final : public Host {
public:
    bool open(int scale)
    {
        // Signals keep their usual meaning: an interrupt or a terminate ends the program
        // (files are written under a temporary name and renamed, so none is left cut).
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return fail("Cannot start SDL video");
        // Without a display SDL falls back to drivers that show nothing and take no input;
        // the program would wait for ever behind a window nobody sees.
        const char* driver = SDL_GetCurrentVideoDriver();
        if (!std::getenv("SDL_VIDEODRIVER") && driver &&
            (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
            std::fprintf(stderr, "* Cannot open the window: no display found\n");
            return false;
        }
        // On X, SDL would draw the window's picture through a renderer that sends the whole
        // window every frame; the X server's shared-memory picture takes only what changed.
        // Other drivers may have no picture of their own and keep SDL's choice.
        if (driver && std::strcmp(driver, "x11") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        const SDL_Rect place = placement(scale);
        window_ = SDL_CreateWindow("Vorin", place.x, place.y, place.w, place.h, SDL_WINDOW_RESIZABLE);
        if (!window_) return fail("Cannot open the window");
        if (driver && std::strcmp(driver, "x11") == 0) end_when_display_lost();
        SDL_SetWindowMinimumSize(window_, kScreenWidth, kScreenHeight);   // never below a whole factor of 1
        picture_ = std::make_unique<SdlPicture>(window_);
        if (!picture_->show()) return fail("Cannot draw in the window");
        SDL_ShowCursor(SDL_DISABLE);   // the program draws its own arrow
        SDL_StartTextInput();
        sync_modifiers();
        present();
        return true;
    }

    ~SdlHost() override
    {
        sdl_audio::close();
        picture_.reset();
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    bool poll(bool may_wait) override
    {
        const bool news = drain(true);
        show_if_changed(!news);
        // A change still queued is delivered at the program's next read, which comes
        // without waiting; sleeping then would only delay it.
        if (!news && may_wait && pending_.empty() && shown_ == screen_generation()) {
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, kIdleWaitMs)) {
                handle(event, true);
                drain(true);
                show_if_changed(false);
            }
        }
        return true;
    }

    void pointer_read_resumes() override { drain(true); }

    void show() override
    {
        drain(false);
        show_if_changed(false);
    }

    void beep(int frequency_hz, int duration_ms) override { sdl_audio::tone(frequency_hz, duration_ms); }

private:
    // The largest whole scale that fits the display's usable area unless one is asked
    // for, centred in that area; a window larger than the area starts at its top left,
    // so the top left of the picture, where the panels are, is on the screen.
    static SDL_Rect placement(int scale)
    {
        SDL_Rect usable{0, 0, kScreenWidth, kScreenHeight};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
        if (scale <= 0) scale = std::max(1, std::min(usable.w / kScreenWidth, usable.h / kScreenHeight));
        const int w = kScreenWidth * scale, h = kScreenHeight * scale;
        return {w <= usable.w ? usable.x + (usable.w - w) / 2 : usable.x,
                h <= usable.h ? usable.y + (usable.h - h) / 2 : usable.y, w, h};
    }

    void warp_pointer(int x, int y) override
    {
        if (picture_) SDL_WarpMouseInWindow(window_, picture_->window_x(x), picture_->window_y(y));
    }

    bool fail(const char* what)
    {
        std::fprintf(stderr, "* %s: %s\n", what, SDL_GetError());
        return false;
    }

    bool drain(bool take_input)
    {
        bool any = false;
        SDL_Event event;
        while (SDL_PollEvent(&event)) any |= handle(event, take_input);
        return release_pointer() || any;
    }

    // The program reads the pointer's state, not its events: a quick click whose press and
    // release arrive between two reads would never be seen, and a press applied together
    // with the move after it would be seen where the pointer went. So once the buttons
    // change, each change and each move after it waits until the program has read the one
    // before, and each carries the position it happened at.
    bool release_pointer()
    {
        if (pending_.empty() || mouse_status_reads() == reads_at_release_) return false;
        const PointerState next = pending_.front();
        pending_.pop_front();
        feed_pointer(next.x, next.y);
        feed_buttons(next.buttons);
        fed_buttons_ = next.buttons;
        reads_at_release_ = mouse_status_reads();
        return true;
    }

    void pointer_moved(int x, int y)
    {
        if (pending_.empty()) {
            feed_pointer(x, y);
        } else if (pending_.back().moved_only) {
            pending_.back().x = x;   // moves in a row are one move: only the last place counts
            pending_.back().y = y;
        } else {
            pending_.push_back({x, y, pending_.back().buttons, true});
        }
    }

    void buttons_changed(int x, int y, int held)
    {
        const int shown = filter_.change(held);
        const int before = pending_.empty() ? fed_buttons_ : pending_.back().buttons;
        if (shown == before)
            pointer_moved(x, y);
        else
            pending_.push_back({x, y, shown, false});
    }

    // Feeds one event into the input model; true when it changed something the
    // program may look at.
    bool handle(const SDL_Event& event, bool take_input)
    {
        switch (event.type) {
        case SDL_QUIT: request_quit(); return true;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) request_quit();
            if (picture_) picture_->invalidate();   // exposed or resized: show it again
            shown_ = ~screen_generation();
            return false;
        default: break;
        }
        if (!take_input) return false;
        switch (event.type) {
        case SDL_MOUSEMOTION:
            pointer_moved(picture_->screen_x(event.motion.x), picture_->screen_y(event.motion.y));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int bit = button_bit(event.button.button);
            buttons_ = event.type == SDL_MOUSEBUTTONDOWN ? buttons_ | bit : buttons_ & ~bit;
            buttons_changed(picture_->screen_x(event.button.x), picture_->screen_y(event.button.y), buttons_);
            return true;
        }
        case SDL_TEXTINPUT:
            for (const char* p = event.text.text; *p; ++p)
                if (*p >= ' ' && *p <= '~') feed_key(scan_code_of(*p), *p);
            return true;
        case SDL_KEYDOWN: key_down(event.key.keysym); return true;
        case SDL_KEYUP: sync_modifiers(); return true;
        default: return false;
        }
    }

    void key_down(const SDL_Keysym& key)
    {
        sync_modifiers();
        if (key.sym == SDLK_SCROLLLOCK) {
            scroll_lock_ = !scroll_lock_;
            feed_shift_flag(SCROLL_LOCK_FLAG, scroll_lock_);
            return;
        }
        for (const SpecialKey& k : kSpecialKeys)
            if (k.code == key.sym) {
                feed_key(k.scan, k.character);
                return;
            }
        // With Ctrl held no text arrives: the letter is the control character.
        if ((key.mod & KMOD_CTRL) && key.sym >= SDLK_a && key.sym <= SDLK_z)
            feed_key(scan_code_of(static_cast<int>(key.sym)), static_cast<int>(key.sym - SDLK_a + 1));
    }

    void sync_modifiers()
    {
        const SDL_Keymod mod = SDL_GetModState();
        feed_shift_flag(LEFT_SHIFT_FLAG, mod & KMOD_LSHIFT);
        feed_shift_flag(RIGHT_SHIFT_FLAG, mod & KMOD_RSHIFT);
        feed_shift_flag(CAPS_LOCK_FLAG, mod & KMOD_CAPS);
    }

    void show_if_changed(bool at_once)
    {
        if (shown_ == screen_generation()) return;
        if (!at_once && SDL_GetTicks() - last_shown_ < kFramePeriodMs) return;
        present();
    }

    void present()
    {
        const bool shown = picture_->show();
        if (!shown && !failing_) std::fprintf(stderr, "* Cannot draw in the window: %s\n", SDL_GetError());
        failing_ = !shown;
        shown_ = screen_generation();
        last_shown_ = SDL_GetTicks();
    }

    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlPicture> picture_;
    bool failing_ = false;   // a window that cannot be drawn in is reported once, not every frame
    std::uint64_t shown_ = ~std::uint64_t{0};
    Uint32 last_shown_ = 0;
    struct PointerState {
        int x, y, buttons;
        bool moved_only;
    };
    int buttons_ = 0;        // as the window system has them
    int fed_buttons_ = 0;    // as the input model has them
    ButtonFilter filter_;
    std::deque<PointerState> pending_;
    std::uint64_t reads_at_release_ = ~std::uint64_t{0};
    bool scroll_lock_ = false;
};

}  // namespace

bool use_sdl_host(int scale)
{
    auto host = std::make_unique<SdlHost>();
    if (!host->open(std::clamp(scale, 0, 8))) return false;
    set_host(std::move(host));
    return true;
}

}  // namespace platform
