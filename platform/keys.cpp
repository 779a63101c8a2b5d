/*
 * Turns characters and key names into the scan code and character that make up a key. key_by_name
 * tries single characters, then the named keys, function keys and Ctrl letters, and relies on
 * scan_code_of for the printable ones. When it returns false, its outputs are untouched.
 */
#include "platform/keys.h"

#include <cstring>
#include <strings.h>

namespace platform {

namespace {

// Each row of the US keyboard with the scan code of its first key; the shifted
// characters share the key of the plain ones.
struct KeyRow {
    // A character's place in either string is added to first_scan, so both strings must list the
    // keys in the same order.
    const char* plain;
    const char* shifted;
    int first_scan;
};
constexpr KeyRow kRows[] = {
    {"1234567890-=", "!@#$%^&*()_+", 2},
    {"qwertyuiop[]", "QWERTYUIOP{}", 16},
    {"asdfghjkl;'`", "ASDFGHJKL:\"~", 30},
    {"\\zxcvbnm,./", "|ZXCVBNM<>?", 43},
};

struct NamedKey {
    const char* name;
    int scan, character;
};
constexpr NamedKey kNamed[] = {
    {"Enter", SCAN_ENTER, 13}, {"Esc", SCAN_ESC, 27},     {"Tab", SCAN_TAB, 9},
    {"Backspace", SCAN_BACKSPACE, 8}, {"Space", SCAN_SPACE, ' '}, {"Up", SCAN_UP, 0},
    {"Down", SCAN_DOWN, 0},   {"Left", SCAN_LEFT, 0},     {"Right", SCAN_RIGHT, 0},
    {"Home", SCAN_HOME, 0},   {"End", SCAN_END, 0},       {"PgUp", SCAN_PGUP, 0},
    {"PgDn", SCAN_PGDN, 0},   {"Ins", SCAN_INS, 0},       {"Del", SCAN_DEL, 0},
};

}  // namespace

int scan_code_of(int c)
{
    if (c == ' ') return SCAN_SPACE;
    // strchr would find a zero at the end of the first row and answer 2 + 12 = 14.
    if (c <= 0) return 0;
    for (const KeyRow& row : kRows) {
        // 'c' stands at index 3 of the last row, giving 43 + 3 = 46; 'C' gives the same.
        if (const char* p = std::strchr(row.plain, c)) return row.first_scan + static_cast<int>(p - row.plain);
        if (const char* p = std::strchr(row.shifted, c)) return row.first_scan + static_cast<int>(p - row.shifted);
    }
    return 0;
}

bool key_by_name(const char* name, int* scan, int* character)
{
    // Comes first so that a lone "F" is the letter, not an incomplete function key.
    if (name[0] > ' ' && name[0] < 127 && name[1] == '\0') {
        *scan = scan_code_of(name[0]);
        *character = name[0];
        return true;
    }
    for (const NamedKey& key : kNamed) {
        if (strcasecmp(name, key.name) == 0) {
            *scan = key.scan;
            *character = key.character;
            return true;
        }
    }
    if ((name[0] == 'F' || name[0] == 'f') && name[1] >= '1' && name[1] <= '9') {
        // "F5" gives 5 and "F10" gives 10; anything longer, such as "F11", gives 0 and is refused.
        const int n = name[2] == '\0' ? name[1] - '0' : (name[1] == '1' && name[2] == '0' && !name[3] ? 10 : 0);
        if (n == 0) return false;
        *scan = SCAN_F1 + n - 1;
        *character = 0;
        return true;
    }
    if (strncasecmp(name, "Ctrl+", 5) == 0 && name[6] == '\0') {
        // Setting this bit folds capitals to small letters, so "Ctrl+C" and "Ctrl+c" both give
        // scan code 46 and character 3.
        const int letter = name[5] | 0x20;
        if (letter < 'a' || letter > 'z') return false;
        *scan = scan_code_of(letter);
        *character = letter - 'a' + 1;
        return true;
    }
    return false;
}

}  // namespace platform
