#include <cmath>

#include "cascade/pairing_window.h"
#include "design/table.h"
#include "plots/views.h"

namespace cascade {

using design::Design;
using design::Section;

namespace {

constexpr long double kRealRoot = 1e-12L;   // largest imaginary part of a root taken as real

bool is_complex(const numeric::RootList& roots, int index)
{
    return index != 0 && std::fabs(roots.im[index]) > kRealRoot;
}

// A complex root brings its conjugate into the other slot; a real one does not stay
// beside a complex root that has lost its partner. Index 0, an empty slot, counts as real.
void place(int16_t (&slots)[2], int slot, int index, const numeric::RootList& roots, int count)
{
    int16_t& other = slots[1 - slot];
    slots[slot] = static_cast<int16_t>(index);
    if (is_complex(roots, index))
        other = static_cast<int16_t>(count + 1 - index);
    else if (other != 0 && is_complex(roots, other))
        other = 0;
}

void tick_zero(Design& d, int row, int z)
{
    Section& s = d.biquad[row];
    place(s.zero, s.zero[0] != 0 ? 1 : 0, z, d.tzeros, d.nzeros);
    for (int k = 1; k <= d.nbiquads; ++k)
        if (k != row && (d.biquad[k].zero[0] == z || d.biquad[k].zero[1] == z))
            d.biquad[k].zero[0] = d.biquad[k].zero[1] = 0;
}

void type_digit(Design& d, int row, int slot, int digit)
{
    PoleEntry& entry = plots::views().biquads.entry;
    const bool continued = entry.pending && entry.in_design == design::table().inuse;
    const int n = continued ? 10 * entry.value + digit : digit;
    if (n > d.npoles) {
        entry.pending = false;
        return;
    }
    place(d.biquad[row].pole, slot, n, d.poles, d.npoles);
    entry = {n != 0, static_cast<int16_t>(n), row, slot, design::table().inuse};
}

void finish_entry(Design& d, xview::xv_object* canvas)
{
    PoleEntry& entry = plots::views().biquads.entry;
    entry.pending = false;
    if (entry.in_design != design::table().inuse)
        return;
    for (int k = 1; k <= d.nbiquads; ++k) {
        Section& s = d.biquad[k];
        for (int l = 0; l < 2; ++l) {
            if (s.pole[l] != entry.value || (k == entry.row && l == entry.slot))
                continue;
            s.pole[0] = s.pole[1] = 0;
            NotifyBiquads(canvas);
        }
    }
}

// A digit or a press on a row of the table; false when it falls outside what it edits.
bool edit_row(Design& d, int row, bool digit)
{
    xview::Toolkit& tk = xview::toolkit();
    const int x = tk.ie_locx;
    if (digit) {
        const int slot = x / 15 - 3;
        if (slot != 0 && slot != 1)
            return false;
        type_digit(d, row, slot, tk.ie_code - '0');
        return true;
    }
    const int z = x / 15 - 7;
    if (z < 1 || z > d.nzeros)
        return false;
    if (tk.ie_code == xview::LEFT_PRESS)
        tick_zero(d, row, z);
    else
        d.biquad[row].zero[0] = d.biquad[row].zero[1] = 0;
    return true;
}

}  // namespace

void EventsBiquads(xview::xv_object* object)
{
    Design& d = design::current();
    if (!d.designed)
        return;
    const int code = xview::toolkit().ie_code;
    const bool digit = code >= '0' && code <= '9';
    if (digit || code == xview::LEFT_PRESS || code == xview::MIDDLE_PRESS) {
        const int row = xview::toolkit().ie_locy / 12;
        if (row < 1 || row > d.nbiquads)
            return;
        if (edit_row(d, row, digit))
            NotifyBiquads(object);
    } else if (plots::views().biquads.entry.pending) {
        finish_entry(d, object);
    }
}

}  // namespace cascade
