#pragma once
// What the backends show: the framebuffer of palette entries and the colour each entry
// shows now.
#include <cstdint>
#include <string>

#include "platform/graphics.h"

namespace platform {

// Row-major kScreenWidth x kScreenHeight palette entries 0..15.
const std::uint8_t* screen_pixels();

// 0xRRGGBB of the colour palette entry `entry` shows (6-bit registers widened to 8 bits).
std::uint32_t entry_rgb(int entry);

// Fills a kScreenWidth x kScreenHeight picture of opaque 0xAARRGGBB pixels whose rows
// are pitch_bytes apart; only rows first_row..last_row when a backend knows the rest
// are unchanged.
void screen_to_argb(std::uint32_t* target, int pitch_bytes, int first_row = 0, int last_row = kScreenHeight - 1);

// Changes with every change of pixels or palette, so a backend can skip presenting
// a picture it has already shown.
std::uint64_t screen_generation();

// Writes the screen as an 8-bit RGB PNG through the file writer. False when the file was
// not written, with "Cannot write file <path>: <reason>" in failure.
bool write_screen_png(const char* path, std::string& failure);
// The same for the rectangle of width x height pixels from (left, top), cut to the screen.
bool write_screen_area_png(const char* path, int left, int top, int width, int height, std::string& failure);

}  // namespace platform
