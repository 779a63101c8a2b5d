#include "platform/web_host.h"

#include <emscripten.h>

#include <cstdint>
#include <string>
#include <deque>
#include <memory>
#include <vector>

#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/screen.h"

// The page's side (assets/web/library.js).
extern "C" {
int web_take_event(int* kind, int* a, int* b, char* name, int name_size);
void web_present(const std::uint8_t* rgba);
void web_wait(int milliseconds);   // returns early when an input event arrives
void web_beep(int frequency_hz, int duration_ms);
void web_offer_files();
void web_text_entry(int x, int y, int width, int height);
}

namespace platform {

namespace {

// An idle poll waits for the next page event or this long; input wakes it at once.
constexpr int kIdleWaitMs = 100;
// The page gets its turn at least this often, so its events and the picture keep
// flowing while the program is busy polling; the picture is shown at most as often.
constexpr double kTurnPeriodMs = 16;

// kOpen: the page has put the file of the event's name into the program's directory.
enum EventKind { kMove = 1, kButtons = 2, kKey = 3, kFlags = 4, kOpen = 5 };
constexpr unsigned kFlagBits[] = {LEFT_SHIFT_FLAG, RIGHT_SHIFT_FLAG, CAPS_LOCK_FLAG, SCROLL_LOCK_FLAG};

// The application's share of an idle wait (the design the page's address holds).
void (*idle_proc)() = nullptr;

class WebHost final : public Host {
public:
    WebHost() : rgba_(static_cast<std::size_t>(kScreenWidth) * kScreenHeight * 4) {}

    bool poll(bool may_wait) override
    {
        const bool news = drain();
        // Pointer events waiting for the program's next read are news for the poll after it.
        if (!news && may_wait && pointer_.empty()) {
            // A line being edited is not yet what the panels hold.
            if (idle_proc && !editing_) idle_proc();
            present_if_changed(true);
            web_offer_files();
            web_wait(kIdleWaitMs);
            last_turn_ = emscripten_get_now();
            drain();
        }
        show();
        return true;
    }

    void show() override
    {
        present_if_changed(false);
        if (emscripten_get_now() - last_turn_ >= kTurnPeriodMs) {
            web_offer_files();
            web_wait(0);
            last_turn_ = emscripten_get_now();
        }
    }

    // The page's events reach it only when the program gives the page its turn: after a
    // stretch without one, the turn is given now, so what the user did meanwhile is taken
    // while the pointer still counts as unwatched.
    void pointer_read_resumes() override
    {
        if (emscripten_get_now() - last_turn_ >= kTurnPeriodMs) {
            web_wait(0);
            last_turn_ = emscripten_get_now();
        }
        drain();
    }

    void beep(int frequency_hz, int duration_ms) override { web_beep(frequency_hz, duration_ms); }

    void text_entry(int x, int y, int width, int height) override
    {
        editing_ = width > 0;
        web_text_entry(x, y, width, height);
    }

private:
    struct PointerEvent {
        int kind, a, b;
    };

    bool drain()
    {
        bool any = release_pointer();
        int kind = 0, a = 0, b = 0;
        char name[256];
        while (web_take_event(&kind, &a, &b, name, sizeof name)) {
            any = true;
            handle(kind, a, b, name);
        }
        return any;
    }

    void handle(int kind, int a, int b, const char* name)
    {
        switch (kind) {
        case kMove:
            // Without a driver the pointer is the keyboard's, and nobody reads these.
            if (!mouse_driver_installed()) break;
            if (!pointer_.empty() && pointer_.back().kind == kMove)
                pointer_.back() = {kind, a, b};   // only where a waiting pointer ends up matters
            else
                pointer_.push_back({kind, a, b});
            release_pointer();
            break;
        case kButtons: {
            if (!mouse_driver_installed()) break;
            const int shown = filter_.change(a);
            if (shown == last_buttons()) break;
            pointer_.push_back({kind, shown, 0});
            release_pointer();
            break;
        }
        case kKey: {
            int scan = 0, character = 0;
            if (key_by_name(name, &scan, &character)) feed_key(scan, character);
            break;
        }
        case kFlags:
            for (unsigned flag : kFlagBits) feed_shift_flag(flag, (static_cast<unsigned>(a) & flag) != 0);
            break;
        case kOpen: request_open(name); break;
        default: break;
        }
    }

    // The program reads the buttons' state, not their events: a quick click whose press
    // and release arrive between two reads would never be seen. The pointer's events after
    // a change of the buttons therefore wait until the program has read it; a press is
    // seen where it was made, a release after it. Keys never wait (a loop reading only
    // keys would wait for ever).
    bool release_pointer()
    {
        bool any = false;
        while (!pointer_.empty() && mouse_status_reads() != reads_at_change_) {
            const PointerEvent e = pointer_.front();
            pointer_.pop_front();
            any = true;
            if (e.kind == kMove) {
                feed_pointer(e.a, e.b);
            } else {
                feed_buttons(e.a);
                fed_buttons_ = e.a;
                reads_at_change_ = mouse_status_reads();
            }
        }
        return any;
    }

    int last_buttons() const
    {
        for (auto e = pointer_.rbegin(); e != pointer_.rend(); ++e)
            if (e->kind == kButtons) return e->a;
        return fed_buttons_;
    }

    void present_if_changed(bool at_once)
    {
        if (shown_ == screen_generation()) return;
        const double now = emscripten_get_now();
        if (!at_once && now - last_shown_ < kTurnPeriodMs) return;
        std::uint32_t colours[16];
        for (int i = 0; i < 16; ++i) colours[i] = entry_rgb(i);
        const std::uint8_t* pixels = screen_pixels();
        for (std::size_t i = 0; i < rgba_.size() / 4; ++i) {
            const std::uint32_t c = colours[pixels[i] & 15];
            rgba_[4 * i] = static_cast<std::uint8_t>(c >> 16);
            rgba_[4 * i + 1] = static_cast<std::uint8_t>(c >> 8);
            rgba_[4 * i + 2] = static_cast<std::uint8_t>(c);
            rgba_[4 * i + 3] = 0xFF;
        }
        web_present(rgba_.data());
        shown_ = screen_generation();
        last_shown_ = now;
    }

    std::vector<std::uint8_t> rgba_;
    bool editing_ = false;
    std::uint64_t shown_ = ~std::uint64_t{0};
    double last_shown_ = 0, last_turn_ = 0;
    ButtonFilter filter_;
    int fed_buttons_ = 0;
    std::deque<PointerEvent> pointer_;   // behind a change of the buttons not yet read
    std::uint64_t reads_at_change_ = ~std::uint64_t{0};
};

}  // namespace

void use_web_host() { set_host(std::make_unique<WebHost>()); }

void set_web_idle_proc(void (*proc)()) { idle_proc = proc; }

}  // namespace platform
