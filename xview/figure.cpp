#include "xview/figure.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "platform/graphics.h"
#include "platform/memory.h"
#include "xview/xview.h"

namespace xview {

namespace {

int rows_per_strip()
{
    return std::max<int>(1, toolkit().nlines);
}

// What the heap takes for the record and for one strip, its own overhead included.
long record_charge(int last_strip)
{
    return (4L * (last_strip + 1) + 26) / 16 * 16;
}

// Rounds to a multiple of 16: 100 image bytes are charged as 120 / 16 * 16 = 112.
long strip_charge(long image_bytes)
{
    return (image_bytes + 20) / 16 * 16;
}

long image_bytes(int x1, int y1, int x2, int y2)
{
    return static_cast<long>(platform::imagesize(x1, y1, x2, y2));
}

long strip_bytes_of(const figure* f, int i)
{
    return i < f->last_strip ? f->strip_bytes : f->last_bytes;
}

// The record keeps strip sizes in uint16_t fields, so anything above 65535 would be truncated
// there; zero is refused as well.
bool fits_one_image(long bytes)
{
    return bytes > 0 && bytes <= std::numeric_limits<uint16_t>::max();
}

// The record and its table of strips, every strip still missing.
figure* new_record(int w, int h, int rows, long strip, long last)
{
    const int n = h / rows;
    if (!platform::charge(record_charge(n))) {
        return nullptr;
    }
    const std::size_t record = sizeof(figure) + sizeof(void*) * static_cast<std::size_t>(n + 1);
    // The zeroed block leaves every table entry null, which is how freefiguremem recognises strips
    // that were not allocated.
    auto* block = new (std::nothrow) unsigned char[record]();
    if (block == nullptr) {
        platform::release(record_charge(n));
        return nullptr;
    }
    auto* f = new (block) figure{};
    f->strips = reinterpret_cast<void**>(block + sizeof(figure));
    f->last_strip = static_cast<int16_t>(n);
    f->width = static_cast<int16_t>(w);
    f->height = static_cast<int16_t>(h);
    f->strip_bytes = static_cast<uint16_t>(strip);
    f->last_bytes = static_cast<uint16_t>(last);
    f->strip_rows = static_cast<int16_t>(rows);
    return f;
}

// False at the first strip that cannot be had; the strips taken so far stay in the
// record for freefiguremem.
bool allocate_strips(figure* f)
{
    for (int i = 0; i <= f->last_strip; ++i) {
        const long bytes = strip_bytes_of(f, i);
        if (!platform::charge(strip_charge(bytes))) {
            return false;
        }
        f->strips[i] = new (std::nothrow) unsigned char[static_cast<std::size_t>(bytes)]();
        if (f->strips[i] == nullptr) {
            // freefiguremem skips null strips, so the charge for this one has to be given back
            // here.
            platform::release(strip_charge(bytes));
            return false;
        }
    }
    return true;
}

}  // namespace

figure* getfiguremem(int w, int h)
{
    if (w < 0 || h < 0) {
        return nullptr;
    }
    const int rows = rows_per_strip();
    const long strip = image_bytes(0, 1, w, rows);
    // h % rows counts from row 0, so the last strip has one row more: with 60 rows, h = 100 gives
    // strips of 60 and 41 rows, and h = 120 gives 60, 60 and 1.
    const long last = image_bytes(0, 0, w, h % rows);
    if (!fits_one_image(strip) || !fits_one_image(last)) {
        return nullptr;
    }
    figure* f = new_record(w, h, rows, strip, last);
    if (f != nullptr && !allocate_strips(f)) {
        freefiguremem(f);
        return nullptr;
    }
    return f;
}

void freefiguremem(figure* f)
{
    if (f == nullptr) {
        return;
    }
    for (int i = f->last_strip; i >= 0; --i) {
        if (f->strips[i] != nullptr) {
            delete[] static_cast<unsigned char*>(f->strips[i]);
            platform::release(strip_charge(strip_bytes_of(f, i)));
        }
    }
    // The charge is worked out from last_strip, so this has to come before the record is
    // destroyed.
    platform::release(record_charge(f->last_strip));
    f->~figure();
    delete[] reinterpret_cast<unsigned char*>(f);
}

// A block larger than the figure is cut to the figure's size, so no strip is overrun.
void getfigure(int x1, int y1, int x2, int y2, figure* f)
{
    x2 = std::min(x2, x1 + f->width);
    y2 = std::min(y2, y1 + f->height);
    for (int i = 0; i <= f->last_strip; ++i) {
        const int top = y1 + i * f->strip_rows;
        // A block shorter than the figure leaves the strips below it as they were.
        if (top > y2) {
            break;
        }
        const int bottom = std::min(top + f->strip_rows - 1, y2);
        platform::getimage(x1, top, x2, bottom, f->strips[i]);
    }
}

void putfigure(int x, int y, const figure* f, int mode)
{
    for (int i = 0; i <= f->last_strip; ++i) {
        platform::putimage(x, y + i * f->strip_rows, f->strips[i], mode);
    }
}

// Figures of different shapes are left alone rather than overrun.
void movefigure(const figure* source, figure* destination)
{
    if (source->last_strip != destination->last_strip || source->width != destination->width ||
        source->height != destination->height) {
        return;
    }
    for (int i = 0; i <= source->last_strip; ++i) {
        // Equal shapes can still differ in strip_rows: height 100 gives last_strip 1 with 60 or 70
        // rows. The smaller count keeps the copy inside both buffers.
        const long bytes = std::min(strip_bytes_of(source, i), strip_bytes_of(destination, i));
        std::memcpy(destination->strips[i], source->strips[i], static_cast<std::size_t>(bytes));
    }
}

int32_t figuresize(int x1, int y1, int x2, int y2)
{
    const int rows = rows_per_strip();
    const int n = (y2 - y1) / rows;
    const int r = (y2 - y1) % rows;
    const long total = record_charge(n) +
                       n * strip_charge(image_bytes(x1, y1, x2, y1 + rows - 1)) +
                       strip_charge(image_bytes(x1, y1, x2, y1 + r));
    return static_cast<int32_t>(std::min<long>(total, std::numeric_limits<int32_t>::max()));
}

int32_t maxavail()
{
    const long left = platform::maxavail();
    return static_cast<int32_t>(std::clamp<long>(left, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace xview
