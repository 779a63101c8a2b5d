#pragma once
// A saved screen rectangle cut into strips of nlines rows, each one device image, so
// that no single block of memory is larger than one strip.
#include <cstdint>

namespace xview {

struct figure {
    int16_t last_strip;     // n = height / nlines; strips 0..n
    int16_t width;          // the block spans width + 1 columns
    int16_t height;         // and height + 1 rows
    uint16_t strip_bytes;   // image bytes of strips 0..n-1 (nlines rows)
    uint16_t last_bytes;    // image bytes of strip n
    int16_t strip_rows;     // nlines when the figure was made, should the setting change later
    void** strips;          // n + 1 device images, held in the same block as the record
};

// A figure for a (w + 1) x (h + 1) block, or nullptr with nothing left allocated.
figure* getfiguremem(int w, int h);
void freefiguremem(figure* f);
void getfigure(int x1, int y1, int x2, int y2, figure* f);
void putfigure(int x, int y, const figure* f, int mode);
// Both figures must have the same size; the source's byte counts are used.
void movefigure(const figure* source, figure* destination);
// Bytes a figure of the block takes from the memory budget, overheads included.
int32_t figuresize(int x1, int y1, int x2, int y2);
// The largest block the memory budget can still give.
int32_t maxavail();

// Draws a 4-bit bitmap file at (x, y) and returns its size less one in w and h. The
// drawn picture is kept in cache, so the file is read only once. False when there was
// no picture to draw (the file could not be opened), w and h then unchanged. A plain
// name is looked for in the directory "BMP" names when it is set, else in the current
// directory, else beside the program.
bool drawbitmap(int x, int y, int16_t& w, int16_t& h, figure*& cache, const char* name);

}  // namespace xview
