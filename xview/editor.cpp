#include <cstring>

#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/input.h"
#include "xview/event.h"

namespace xview {

namespace {

using namespace platform;

// A text holds at most 59 characters: positions 1..59, the terminator at most at index 59.
constexpr int kLastPosition = kLabelSize - 1;

int length_of(const char* text)
{
    return static_cast<int>(std::strlen(text));
}

void draw(const char* text, int x, int y, int first, int pos, int len)
{
    Toolkit& tk = toolkit();
    const int length = length_of(text);
    int pen = x;
    for (int i = first; i - first < len && (i <= length || i == pos); ++i, pen += 8) {
        bar(pen, y, pen + 7, y + 7);
        char cell[2] = {text[i - 1], '\0'};
        if (i == pos) {
            setcolor(tk.insert ? tk.c_insert : tk.c_overwrite);
            if (cell[0] == '\0' || cell[0] == ' ')
                cell[0] = '_';
        } else {
            setcolor(tk.c_edit);
        }
        outtextxy(pen, y, cell);
    }
    if (pen <= x + 8 * len - 1)
        bar(pen, y, x + 8 * len - 1, y + 7);
}

void remove_at(char* text, int pos)
{
    const int length = length_of(text);
    // The tail moves with its terminator: for "abcd" at position 2 that is 3 bytes, giving "acd".
    if (pos <= length)
        std::memmove(text + pos - 1, text + pos, length - pos + 1);
}

void type_character(char* text, int& pos, char c, bool first_key)
{
    if (first_key) {
        text[0] = c;
        text[1] = '\0';
        pos = 2;
        return;
    }
    const int length = length_of(text);
    if (toolkit().insert && length < kLastPosition)
        std::memmove(text + pos, text + pos - 1, length - pos + 2);
    else if (!toolkit().insert && pos == length + 1)
        text[pos] = '\0';
    text[pos - 1] = c;
    if (pos < kLastPosition)
        ++pos;
}

void extended_key(char* text, int& pos, int scan)
{
    const int length = length_of(text);
    switch (scan) {
    case 71: pos = 1; break;                                            // Home
    case 75: if (pos > 1) --pos; break;                                 // Left
    case 77: if (pos <= length && pos < kLastPosition) ++pos; break;    // Right
    case 79: pos = length + 1 < kLastPosition ? length + 1 : kLastPosition; break;  // End
    case 82: toolkit().insert = !toolkit().insert; break;               // Ins
    case 83: remove_at(text, pos); break;                               // Del
    default: break;
    }
}

// Waits at the host for a key; false when no key can ever come.
bool next_key(int& key)
{
    while (!kbhit()) {
        if (!wait_for_input())
            return false;
    }
    key = getch() & 0xFF;
    return true;
}

enum class Outcome { Edited, Confirmed, Left, NoInput };

// Tells the host where on the screen the line is edited (the editor draws in its
// window's viewport) for as long as it is, however the edit ends.
class TextEntry {
public:
    TextEntry(int x, int y, int len)
    {
        viewporttype view;
        getviewsettings(&view);
        host().text_entry(view.left + x, view.top + y, 8 * len, 8);
    }
    ~TextEntry() { host().text_entry(0, 0, 0, 0); }
    TextEntry(const TextEntry&) = delete;
    TextEntry& operator=(const TextEntry&) = delete;
};

void replace_by_last_text(char* text, int& pos)
{
    std::memcpy(text, toolkit().ulttxt, kLabelSize);
    text[kLastPosition] = '\0';
    // The replacement may be shorter than the cursor is far: a cursor past its end would
    // type beyond the terminator.
    if (pos > length_of(text) + 1)
        pos = length_of(text) + 1;
}

Outcome act_on_next_key(char* text, int& pos, bool first_key)
{
    int key;
    if (!next_key(key))
        return Outcome::NoInput;
    if (key == 13)
        return Outcome::Confirmed;
    if (key == 27)
        return Outcome::Left;
    // A zero announces an extended key, whose scan code is read next.
    if (key == 0) {
        int scan;
        if (!next_key(scan))
            return Outcome::NoInput;
        extended_key(text, pos, scan);
    } else if (key == 8) {
        if (pos > 1) {
            --pos;
            remove_at(text, pos);
        }
    } else if (key == 18) {
        replace_by_last_text(text, pos);
    } else if (key >= 28 && key <= 127) {
        type_character(text, pos, static_cast<char>(key), first_key);
    }
    return Outcome::Edited;
}

}  // namespace

bool edit_line(char* text, int x, int y, int pos, int len)
{
    const PointerWatch keys_only(false);
    const TextEntry entry(x, y, len);
    char before[kLabelSize];
    // The text may come from anywhere; past index 59 nothing is ever read or written, and
    // the cursor starts where typing can reach, so no key can write beyond the 60 bytes.
    text[kLastPosition] = '\0';
    const int start_limit = length_of(text) + 1 < kLastPosition ? length_of(text) + 1 : kLastPosition;
    if (pos > start_limit)
        pos = start_limit;
    if (pos < 1)
        pos = 1;
    std::memcpy(before, text, kLabelSize);
    int first = 1;
    bool first_key = true;
    Outcome outcome;
    set_fill(toolkit().c_normal);
    for (;;) {
        draw(text, x, y, first, pos, len);
        outcome = act_on_next_key(text, pos, first_key);
        if (outcome != Outcome::Edited)
            break;
        if (pos < first)
            first = pos;
        if (pos >= first + len)
            first = pos - len + 1;
        first_key = false;
    }
    if (outcome == Outcome::Left)
        std::memcpy(text, before, kLabelSize);
    if (outcome != Outcome::Confirmed)
        return false;
    std::memcpy(toolkit().ulttxt, text, kLabelSize);
    return true;
}

void Editar(char* text, int x, int y, int pos, int len)
{
    edit_line(text, x, y, pos, len);
}

}  // namespace xview
