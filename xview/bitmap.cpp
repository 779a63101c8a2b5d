#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/program_directory.h"
#include "xview/xview.h"

namespace xview {

namespace {

constexpr std::size_t kHeaderBytes = 118;   // file header, information header, colour table
constexpr std::size_t kPathSize = 256;

unsigned read_u16(const unsigned char* p)
{
    return static_cast<unsigned>(p[0]) | static_cast<unsigned>(p[1]) << 8;
}

int16_t as_size(unsigned pixels_less_one)
{
    return static_cast<int16_t>(std::min<unsigned>(pixels_less_one, std::numeric_limits<int16_t>::max()));
}

// Only a regular file is read, and opening it never waits: a FIFO or a device named
// like a picture would hold the program.
std::FILE* open_regular(const char* path)
{
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat status;
    if (fd < 0) {
        return nullptr;
    }
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(fd);
        return nullptr;
    }
    std::FILE* file = fdopen(fd, "rb");
    if (file == nullptr) {
        close(fd);
    }
    return file;
}

// Null when the path does not fit the 255 characters a path may have.
std::FILE* open_in(const char* directory, int directory_length, const char* name)
{
    char path[kPathSize];
    const int n = std::snprintf(path, kPathSize, "%.*s/%s", directory_length, directory, name);
    if (n < 0 || static_cast<std::size_t>(n) >= kPathSize) {
        return nullptr;
    }
    return open_regular(path);
}

// The directory "BMP" names when it is set; otherwise the current directory, then the
// one the program was started from, where the pictures it ships are installed beside it.
std::FILE* open_bitmap(const char* name)
{
    if (const char* directory = std::getenv("BMP")) {
        return open_in(directory, static_cast<int>(std::strlen(directory)), name);
    }
    if (std::FILE* here = open_regular(name)) {
        return here;
    }
    if (std::strchr(name, '/') != nullptr) {
        return nullptr;
    }
    std::string directory;
    if (!platform::program_directory(directory)) {
        return nullptr;
    }
    return open_in(directory.c_str(), static_cast<int>(directory.size()), name);
}

void load_palette(const unsigned char* header)
{
    Toolkit& tk = toolkit();
    for (int i = 0; i < 16; ++i) {
        const unsigned char* colour = header + 54 + 4 * i;   // blue, green, red, reserved
        platform::setrgbpalette(tk.base_pal + i, colour[2] / 4, colour[1] / 4, colour[0] / 4);
        platform::setpalette(tk.base_pal + i, tk.base_pal + i);
    }
}

// Rows are stored bottom first; a row cut short by the end of the file is drawn as far as
// it goes and ends the picture. True when every row was there.
bool draw_rows(std::FILE* file, int x, int y, unsigned w, unsigned h)
{
    const std::size_t row_bytes = ((w + 1 + 7) / 8 * 8) / 2;
    std::vector<unsigned char> row(row_bytes);
    platform::viewporttype view{};
    platform::getviewsettings(&view);
    const long lowest = (view.clip ? view.bottom : platform::getmaxy()) - static_cast<long>(view.top);
    const long rightmost = (view.clip ? view.right : platform::getmaxx()) - static_cast<long>(view.left);
    const std::size_t visible = static_cast<std::size_t>(std::max(0L, rightmost - x + 1));
    for (long r = static_cast<long>(y) + h; r >= y; --r) {
        const std::size_t got = std::fread(row.data(), 1, row_bytes, file);
        // What lies below or right of the viewport is read past, not drawn, so a file that
        // claims a huge size costs no more drawing than the screen can show.
        if (r <= lowest) {
            const std::size_t columns = std::min({std::size_t{w} + 1u, 2 * got, visible});
            for (std::size_t i = 0; i < columns; ++i) {
                const unsigned byte = row[i / 2];
                const unsigned value = (i % 2 == 0) ? byte >> 4 : byte & 15u;
                platform::putpixel(x + static_cast<int>(i), static_cast<int>(r),
                                   toolkit().base_pal + static_cast<int>(value));
            }
        }
        if (got < row_bytes) {
            return false;
        }
    }
    return true;
}

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

// False for a file too short to hold the header or a picture without pixels.
bool read_header(std::FILE* file, unsigned char (&header)[kHeaderBytes], unsigned& width, unsigned& height)
{
    if (std::fread(header, 1, kHeaderBytes, file) < kHeaderBytes) {
        return false;
    }
    width = read_u16(header + 18);
    height = read_u16(header + 22);
    return width != 0 && height != 0;
}

void keep_picture(int x, int y, int w, int h, figure*& cache)
{
    cache = getfiguremem(w, h);
    if (cache != nullptr) {
        getfigure(x, y, x + w, y + h, cache);
    }
}

}  // namespace

bool drawbitmap(int x, int y, int16_t& w, int16_t& h, figure*& cache, const char* name)
{
    Toolkit& tk = toolkit();
    if (cache != nullptr) {
        putfigure(x, y, cache, platform::COPY_PUT);
        w = cache->width;
        h = cache->height;
        return true;
    }
    const File file(open_bitmap(name));
    unsigned char header[kHeaderBytes] = {};
    unsigned width = 0, height = 0;
    if (!file || !read_header(file.get(), header, width, height)) {
        return false;
    }
    w = as_size(width - 1);
    h = as_size(height - 1);
    if (tk.use_palette) {
        load_palette(header);
    }
    const bool whole = draw_rows(file.get(), x, y, width - 1, height - 1);
    if (tk.base_pal > 0 && tk.base_pal < 240) {
        tk.base_pal = static_cast<int16_t>(tk.base_pal + 16);
    }
    // A picture cut short is not kept: the next drawing reads the file again.
    if (whole) {
        keep_picture(x, y, w, h, cache);
    }
    return true;
}

}  // namespace xview
