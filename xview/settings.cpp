/*
 * Holds the toolkit's shared settings and event state with their starting values, some of which
 * xv_init replaces.
 */
#include "xview/xview.h"

namespace xview {

int16_t wallpaper = 0;
uint16_t normal_bsize = 1000;
int16_t normal_length = 16;
int16_t c_normal = 7;
int16_t c_active = 2;
int16_t c_light = 15;
int16_t c_shadow = 0;
int16_t c_white = 15;
int16_t c_black = 0;
int16_t c_overwrite = 12;
int16_t c_edit = 1;
int16_t c_insert = 14;
int16_t c_hatch = 3;
int16_t type_hatch = 8;
int16_t use_palette = 1;
void* normal_client_data = nullptr;
// Each figure copies this into strip_rows, so a change affects only figures made later.
int16_t nlines = 60;
int16_t base_pal = 0;
int16_t tab_size = 40;

xv_object* o_base = nullptr;
xv_object* w_base = nullptr;
xv_object* active_w = nullptr;
xv_object* active_o = nullptr;
int16_t ie_code = 0;
int16_t ie_shiftcode = 0;
int16_t ie_locx = 0;
int16_t ie_locy = 0;
// The do-nothing default lets xv_main_loop call it without a null test.
void (*interposer)() = nointerpose;
int16_t redrawing_frame = 0;
int16_t xv_end = 0;
int16_t xv_ok = 1;
int16_t insert = 0;
char ulttxt[kLabelSize] = {};

void nothing(xv_object*) {}

void nointerpose() {}

}  // namespace xview
