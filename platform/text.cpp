#include "platform/device.h"
#include "platform/glyphs.h"

namespace platform {

using device::state;

namespace {

const glyphs::Glyph& glyph_of(unsigned char c)
{
    // Characters without a glyph show as '?', so nothing typed disappears silently.
    const glyphs::Glyph* table = state().font == SMALL_FONT ? glyphs::kSmallFont : glyphs::kDefaultFont;
    return table[c >= 32 && c <= 126 ? c - 32 : '?' - 32];
}

// The default font grows by whole multiples of its size; the small font's natural size
// is 4, and larger sizes grow it by whole multiples of 4.
int magnification()
{
    const int size = state().text_size;
    if (state().font == SMALL_FONT) return size >= 8 ? size / 4 : 1;
    return size >= 1 ? size : 1;
}

int advance(unsigned char c)
{
    if (state().font != SMALL_FONT) return 8;
    return glyph_of(c).width + 1;
}

void draw_glyph(const glyphs::Glyph& g, int x, int y, int scale, const device::Clip& clip)
{
    const int color = state().color;
    for (int r = 0; r < glyphs::kRows * scale; ++r) {
        const int py = y + r;
        if (py < clip.top || py > clip.bottom) continue;
        const std::uint8_t bits = g.rows[r / scale];
        for (int c = 0; c < g.width * scale; ++c) {
            const int px = x + c;
            if ((bits >> (7 - c / scale)) & 1 && px >= clip.left && px <= clip.right)
                device::store(px, py, color);
        }
    }
}

}  // namespace

void settextstyle(int font, int, int size)
{
    if (font != DEFAULT_FONT && font != SMALL_FONT) {
        state().result = grError;
        return;
    }
    state().font = font;
    state().text_size = size;
}

void settextjustify(int horizontal, int vertical)
{
    if (horizontal < LEFT_TEXT || horizontal > RIGHT_TEXT || vertical < BOTTOM_TEXT || vertical > TOP_TEXT) {
        state().result = grError;
        return;
    }
    state().justify_h = horizontal;
    state().justify_v = vertical;
}

int textwidth(const char* text)
{
    int width = 0;
    for (const char* p = text; *p; ++p) width += advance(static_cast<unsigned char>(*p));
    return width * magnification();
}

int textheight(const char*) { return glyphs::kRows * magnification(); }

void outtextxy(int x, int y, const char* text)
{
    const device::State& s = state();
    const int width = textwidth(text), height = textheight(text);
    if (s.justify_h == CENTER_TEXT) x -= width / 2;
    if (s.justify_h == RIGHT_TEXT) x -= width;
    if (s.justify_v == CENTER_TEXT) y -= height / 2;
    if (s.justify_v == BOTTOM_TEXT) y -= height - 1;
    // The small font's letters start two rows below the text position, as in a stroked
    // font's cell: readout boxes write their first line one row above their frame line.
    if (s.font == SMALL_FONT) y += 2 * magnification();
    const device::Clip clip = device::clip_window();
    const int scale = magnification();
    int px = x + s.view.left;
    for (const char* p = text; *p; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        draw_glyph(glyph_of(c), px, y + s.view.top, scale, clip);
        px += advance(c) * scale;
    }
    device::touched();
}

void outtext(const char* text)
{
    outtextxy(state().cp_x, state().cp_y, text);
    // The current point moves on only for left-justified text, where it is the pen.
    if (state().justify_h == LEFT_TEXT) state().cp_x += textwidth(text);
}

}  // namespace platform
