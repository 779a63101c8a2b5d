#pragma once
// The commands of an input script, one step of input state each.
#include <string>
#include <string_view>
#include <vector>

namespace platform::script {

enum class Action { Move, Press, Release, Key, Flag, Snapshot, Type, Open };

struct Step {
    Action action = Action::Move;
    int x = 0, y = 0;          // Move
    int buttons = 0;           // Press: the button added to those held
    int scan = 0, character = 0;   // Key
    unsigned flag = 0;         // Flag: a shift flag of the BIOS
    bool on = false;
    std::string text;          // Snapshot, Open: the file; Type: the characters, one key each
};

// The key press that types one printable character.
Step key_step(char c);

// Checks a whole script without keeping its steps. On a line that is not a command,
// writes one "* " line naming the script and the line to stderr and returns false.
bool check(std::string_view text, const char* name);

// The steps of the next line from offset on that has any, offset moved past it; false
// at the end. A script is played a line at a time, so that what it holds in memory stays
// the size of its text.
bool next_line(std::string_view text, std::size_t& offset, std::vector<Step>* steps);

// The whole script checked and its steps collected.
bool parse(std::string_view text, const char* name, std::vector<Step>* steps);

}  // namespace platform::script
