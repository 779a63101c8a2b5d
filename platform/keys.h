#pragma once
// Scan codes of the PC keyboard, for the backends that turn host keys into BIOS keys.
namespace platform {

enum : int {
    SCAN_ESC = 1,
    SCAN_BACKSPACE = 14,
    SCAN_TAB = 15,
    SCAN_ENTER = 28,
    SCAN_SPACE = 57,
    SCAN_F1 = 59,   // F2..F10 follow: 60..68
    SCAN_HOME = 71,
    SCAN_UP = 72,
    SCAN_PGUP = 73,
    SCAN_LEFT = 75,
    SCAN_RIGHT = 77,
    SCAN_END = 79,
    SCAN_DOWN = 80,
    SCAN_PGDN = 81,
    SCAN_INS = 82,
    SCAN_DEL = 83,
};

// Scan code of the US-layout key that types the printable character c (32..126), or 0.
int scan_code_of(int c);

// A key given by name: a single printable character, or one of Enter, Esc, Tab,
// Backspace, Space, Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del, F1..F10,
// Ctrl+A..Ctrl+Z. False when the name is not known.
bool key_by_name(const char* name, int* scan, int* character);

}  // namespace platform
