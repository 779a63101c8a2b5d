#pragma once
// The commands of an input script, one step of input state each.
#include <string>
#include <string_view>
#include <vector>

namespace platform::script {

enum class Action { Move, Press, Release, Key, Flag, Snapshot, Open };

struct Step {
    Action action = Action::Move;
    int x = 0, y = 0;          // Move
    int buttons = 0;           // Press: the button added to those held
    int scan = 0, character = 0;   // Key
    unsigned flag = 0;         // Flag: a shift flag of the BIOS
    bool on = false;
    std::string path;          // Snapshot, Open
};

// Parses a whole script. On a line that is not a command, writes one "* " line naming
// the script and the line to stderr and returns false.
bool parse(std::string_view text, const char* name, std::vector<Step>* steps);

}  // namespace platform::script
