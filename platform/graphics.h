#pragma once
// The graphics device: a 640 x 480 screen of 16 palette colours with the drawing
// operations the toolkit is written against. Coordinates are pixels relative to the
// current viewport, which clips when its clip flag is set.
#include <cstdint>

namespace platform {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

enum { COPY_PUT = 0, XOR_PUT = 1 };
enum { SOLID_LINE = 0, DOTTED_LINE = 1, USERBIT_LINE = 4 };
enum { EMPTY_FILL = 0, SOLID_FILL = 1, LTSLASH_FILL = 3, XHATCH_FILL = 8, USER_FILL = 12 };
enum { DEFAULT_FONT = 0, SMALL_FONT = 2 };
enum { LEFT_TEXT = 0, CENTER_TEXT = 1, RIGHT_TEXT = 2 };
enum { BOTTOM_TEXT = 0, TOP_TEXT = 2 };   // CENTER_TEXT (1) centres vertically too
enum { grOk = 0, grNotDetected = -2, grError = -11 };
enum { DETECT = 0, VGA = 9 };
enum { VGAHI = 2 };

struct viewporttype {
    int left, top, right, bottom;
    int clip;
};

struct linesettingstype {
    int linestyle;
    unsigned upattern;
    int thickness;
};

// Device open and close. driver and mode 0 ask for detection; path is the driver
// directory, which this device does not need.
void initgraph(int* driver, int* mode, const char* path);
int graphresult();
const char* grapherrormsg(int code);
void closegraph();
void restorecrtmode();

int getmaxx();
int getmaxy();
int getmaxcolor();
// Tests of the toolkit's colour rules run the device as a 4- or 2-colour screen:
// highest colour 3 or 1 (15 is the normal 16-colour screen). Drawing is unchanged.
void set_max_color(int highest);

// A new viewport (and a clear) puts the current point at its top left corner.
void setviewport(int left, int top, int right, int bottom, int clip);
void getviewsettings(viewporttype* view);
void clearviewport();
void cleardevice();

void setcolor(int color);
int getcolor();
void setbkcolor(int color);
int getbkcolor();
// XOR mode applies to lines, rectangles and outlines; fills, text, pixels and circles
// always copy. A rectangle draws each pixel once, so in XOR mode twice removes it whole.
void setwritemode(int mode);
int getwritemode();
void setlinestyle(int style, unsigned pattern, int thickness);   // lines are always 1 pixel wide
void getlinesettings(linesettingstype* settings);
void setfillstyle(int pattern, int color);
void setfillpattern(const char* pattern, int color);

void settextstyle(int font, int direction, int size);   // text is always horizontal
void settextjustify(int horizontal, int vertical);
int textwidth(const char* text);
int textheight(const char* text);
void outtext(const char* text);
void outtextxy(int x, int y, const char* text);

void moveto(int x, int y);
void moverel(int dx, int dy);
int getx();
int gety();
void lineto(int x, int y);
void linerel(int dx, int dy);
void line(int x1, int y1, int x2, int y2);
void rectangle(int left, int top, int right, int bottom);
void circle(int x, int y, int radius);
void bar(int left, int top, int right, int bottom);
void bar3d(int left, int top, int right, int bottom, int depth, int topflag);
void fillpoly(int npoints, const int* points);
void floodfill(int x, int y, int border);

unsigned getpixel(int x, int y);
void putpixel(int x, int y, int color);

// Bytes needed for a block; getimage and putimage round-trip exactly.
unsigned imagesize(int left, int top, int right, int bottom);
void getimage(int left, int top, int right, int bottom, void* buffer);
void putimage(int left, int top, const void* buffer, int op);

// Sixteen palette entries, each showing one of 256 colour registers; at start entry
// i shows register i, and registers 0..15 hold the classic 16 colours.
void setrgbpalette(int entry, int red, int green, int blue);   // register; 6 bits each
void setpalette(int entry, int color);                          // entry 0..15 shows register color

}  // namespace platform
