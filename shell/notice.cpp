#include "shell/notice.h"

#include <cstdio>

#include "platform/graphics.h"

namespace shell {

using namespace xview;

namespace {

constexpr int kMinimumWidth = 179;
constexpr int kHeight = 39;

xv_object* notice_button(const char* label, int x)
{
    xv_object* b = xv_create(PANEL_BUTTON);
    if (b) {
        std::snprintf(b->label, sizeof b->label, "%s", label);
        b->x = static_cast<int16_t>(x);
        b->notify_proc = receive_notice;
    }
    return b;
}

bool build(Notice& n, const char* text)
{
    int w = platform::textwidth(text) + 20;
    if (w < kMinimumWidth)
        w = kMinimumWidth;
    n.fnotice = xv_create(FRAME);
    if (!n.fnotice)
        return false;
    xv_object* fnotice = n.fnotice;
    std::snprintf(fnotice->label, sizeof fnotice->label, "%s", text);
    fnotice->width = static_cast<int16_t>(w);
    fnotice->height = kHeight;
    // Integer halves truncate toward zero, as every centred position of the toolkit does.
    fnotice->x = static_cast<int16_t>((platform::getmaxx() - w) / 2);
    fnotice->y = static_cast<int16_t>((platform::getmaxy() - kHeight) / 2);
    fnotice->min_height = 27;
    fnotice->closable = 0;
    fnotice->resizable = 0;
    n.btyes = notice_button("yes", w / 2 - 40);
    n.btno = notice_button("no ", w / 2 + 2);
    fnotice->warp_target = n.btno;
    return n.btyes && n.btno;
}

// The toolkit's creation pointers are put back so that nothing refers to the released records.
void release(Notice& n, xv_object* outer_w_base, xv_object* outer_o_base)
{
    toolkit().w_base = outer_w_base;
    toolkit().o_base = outer_o_base;
    delete n.btyes;
    delete n.btno;
    delete n.fnotice;
    n.btyes = n.btno = n.fnotice = nullptr;
}

}  // namespace

int notice(const char* text)
{
    Notice& n = session().notice;
    Toolkit& tk = toolkit();
    // One notice at a time: a second question (the desktop window closed while "Quit?"
    // is up) would take over the objects of the first.
    if (n.fnotice)
        return 0;
    n.notice_answer = 0;
    xv_object* outer_w_base = tk.w_base;
    xv_object* outer_o_base = tk.o_base;
    if (build(n, text)) {
        xv_object* outer_active = tk.active_w;
        int16_t outer_wallpaper = tk.wallpaper;
        // The nested loop sees a stack of the notice alone, and the notice keeps the
        // pixels of whatever it covers.
        tk.wallpaper = 1;
        tk.active_w = nullptr;
        platform::viewporttype view;
        platform::getviewsettings(&view);
        xv_main_loop(n.fnotice);
        // The loop also ends when no more input can arrive; the box must not stay on the
        // screen, nor its save area outlive it.
        close_window(n.fnotice);
        platform::setviewport(view.left, view.top, view.right, view.bottom, view.clip);
        tk.xv_end = 0;
        tk.wallpaper = outer_wallpaper;
        tk.active_w = outer_active;
    }
    release(n, outer_w_base, outer_o_base);
    return n.notice_answer;
}

void receive_notice(xv_object* button)
{
    Notice& n = session().notice;
    n.notice_answer = button == n.btyes ? 1 : 0;
    close_window(n.fnotice);
}

}  // namespace shell
