#include "xview/event.h"

#include <algorithm>
#include <string>

#include "platform/graphics.h"

namespace xview {

namespace {

using namespace platform;

// Adding one character at end_index; when the ring is full the oldest one goes, and the
// page and draw positions that stood on it move with it so they stay in the kept text.
void store(xv_object* tty, char c)
{
    const uint16_t max = tty->buffer_size;
    tty->buffer[tty->end_index] = c;
    tty->end_index = inclim(tty->end_index, max);
    if (tty->end_index != tty->oldest_index)
        return;
    if (tty->top_index == tty->oldest_index)
        tty->top_index = inclim(tty->top_index, max);
    if (tty->draw_index == tty->oldest_index)
        tty->draw_index = inclim(tty->draw_index, max);
    tty->oldest_index = inclim(tty->oldest_index, max);
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The characters from `from` up to the end of what is stored that belong to one word.
std::string word_from(const xv_object* tty, uint16_t from)
{
    std::string word;
    for (uint16_t i = from; i != tty->end_index && !is_blank(tty->buffer[i]); i = inclim(i, tty->buffer_size))
        word.push_back(tty->buffer[i]);
    return word;
}

// A word that starts here and would pass the right edge starts the next line instead, so
// lines break between words; only a word longer than a whole line is cut where it ends.
bool word_goes_down(const xv_object* tty)
{
    const uint16_t at = tty->draw_index;
    if (tty->pen_x <= 3 || is_blank(tty->buffer[at]) || !is_blank(tty->buffer[declim(at, tty->buffer_size)]))
        return false;
    const std::string word = word_from(tty, at);
    const char last[2] = {word.back(), '\0'};
    return tty->pen_x + textwidth(word.c_str()) - textwidth(last) + 7 > tty->text_width;
}

// A word written in pieces may meet the edge after its start was drawn: that start is
// wiped and the word drawn again from the next line. False when the word began the line.
bool take_word_down(xv_object* tty)
{
    const uint16_t max = tty->buffer_size;
    uint16_t start = tty->draw_index;
    std::string drawn;
    while (start != tty->top_index && !is_blank(tty->buffer[declim(start, max)])) {
        start = declim(start, max);
        drawn.insert(drawn.begin(), tty->buffer[start]);
    }
    const int x = tty->pen_x - textwidth(drawn.c_str());
    if (drawn.empty() || start == tty->top_index || x <= 3)
        return false;
    // Row 0 of the page is its outline.
    bar(tty->x + x, tty->y + std::max<int>(tty->pen_y, 1), tty->x + tty->pen_x, tty->y + tty->pen_y + 7);
    tty->draw_index = start;
    return true;
}

// Returns false when a redraw has filled its one page.
bool draw_next(xv_object* tty, int& clears)
{
    Toolkit& tk = toolkit();
    char c = tty->buffer[tty->draw_index];
    const bool at_edge = tty->pen_x + 7 > tty->text_width && c != '\n';
    if (at_edge && !is_blank(c) && take_word_down(tty))
        c = tty->buffer[tty->draw_index];
    if (at_edge || word_goes_down(tty)) {
        tty->pen_x = 3;
        tty->pen_y += 8;
    }
    if (tty->pen_y + 12 > tty->height) {
        if (clears == tk.redraw_mode)
            return false;
        tty_clear(tty, clears);
    }
    if (c == '\t') {
        tty->pen_x = static_cast<int16_t>((tty->pen_x / tk.tab_size + 1) * tk.tab_size);
    } else if (c == '\n') {
        tty->pen_y += 8;
        tty->pen_x = 3;
    } else {
        const char text[2] = {c, '\0'};
        moveto(tty->x + tty->pen_x, tty->y + tty->pen_y);
        outtext(text);
        tty->pen_x = static_cast<int16_t>(getx() - tty->x);
    }
    tty->draw_index = inclim(tty->draw_index, tty->buffer_size);
    return true;
}

void draw_scroll_bar(xv_object* tty)
{
    set_fill(toolkit().c_active);
    const int32_t track = tty->height - 20;
    const int32_t total = sumlim(tty->end_index, static_cast<uint16_t>(-tty->oldest_index), tty->buffer_size);
    int32_t thumb_length = track;
    int32_t thumb_top = tty->y;
    if (total > 0) {
        const int32_t shown = sumlim(tty->draw_index, static_cast<uint16_t>(-tty->top_index), tty->buffer_size);
        const int32_t before = sumlim(tty->top_index, static_cast<uint16_t>(-tty->oldest_index), tty->buffer_size);
        thumb_length = track * shown / total;
        thumb_top = tty->y + track * before / total;
    }
    thumb_top += 10;
    const int left = tty->x + tty->text_width + 5;
    const int right = tty->x + tty->text_width + 11;
    bar(left, tty->y + 10, right, thumb_top);
    bar(left, thumb_top + thumb_length, right, tty->y + tty->height - 10);
    if (thumb_length > 0)
        square(left, thumb_top, 6, thumb_length, 0, 1);
}

}  // namespace

void ttysw_output(xv_object* tty, const char* text)
{
    Toolkit& tk = toolkit();
    if (tty->owner != tk.active_w)
        open_window(tty->owner);
    if (tty->owner != tk.active_w) {
        tk.redraw_mode = -1;
        return;
    }
    window_view(tty->owner);
    setfillstyle(SOLID_FILL, tty->bg_color);
    setcolor(tty->fg_color);
    int clears = 0;
    if (tk.redraw_mode == -1)
        tty->draw_index = tty->end_index;
    for (const char* p = text; *p != '\0'; ++p)
        store(tty, *p);
    if (tty->draw_index == tty->end_index) {
        tty_clear(tty, clears);
    } else {
        settextstyle(SMALL_FONT, 0, 4);
        settextjustify(LEFT_TEXT, TOP_TEXT);
        while (tty->draw_index != tty->end_index && draw_next(tty, clears)) {
        }
        settextstyle(DEFAULT_FONT, 0, 1);
    }
    draw_scroll_bar(tty);
    direct_output();
    tk.redraw_mode = -1;
}

void tty_clear(xv_object* tty, int& counter)
{
    tty->pen_x = 3;
    tty->pen_y = 0;
    bar(tty->x, tty->y, tty->x + tty->text_width, tty->y + tty->height);
    rectangle(tty->x, tty->y, tty->x + tty->text_width, tty->y + tty->height);
    tty->top_index = tty->draw_index;
    ++counter;
}

void tty_redraw(xv_object* tty, uint16_t top)
{
    tty->top_index = top;
    tty->draw_index = top;
    tty->pen_y = tty->height;
    toolkit().redraw_mode = 1;
    ttysw_output(tty, "");
}

}  // namespace xview
