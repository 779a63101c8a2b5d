#include "platform/script_parser.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/escaped.h"
#include "platform/input.h"
#include "platform/keys.h"

namespace platform::script {

namespace {

// A cursor over one line: reading takes text off the front of rest, which is a view and owns
// nothing.
struct Line {
    std::string_view rest;

    void skip_blanks()
    {
        // Carriage returns count as blanks, so lines ending in CR LF parse like the others.
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t' || rest.front() == '\r'))
            rest.remove_prefix(1);
    }
    std::string word()
    {
        skip_blanks();
        std::size_t n = 0;
        while (n < rest.size() && rest[n] != ' ' && rest[n] != '\t' && rest[n] != '\r') ++n;
        std::string w(rest.substr(0, n));
        rest.remove_prefix(n);
        return w;
    }
    bool number(int* value)
    {
        const std::string w = word();
        if (w.empty()) return false;
        char* end = nullptr;
        const long v = std::strtol(w.c_str(), &end, 10);
        // The end test refuses words such as 12x. The range test also catches overflow, where
        // strtol returns the largest or smallest long, and keeps the cast to int exact.
        if (*end != '\0' || v < -100000 || v > 100000) return false;
        *value = static_cast<int>(v);
        return true;
    }
    bool at_end()
    {
        skip_blanks();
        return rest.empty();
    }
};

Step make(Action action, int buttons = 0)
{
    Step step;
    step.action = action;
    step.buttons = buttons;
    return step;
}

int button_of(const std::string& name)
{
    // A missing name means left, so a bare press works; 0 marks an unknown name.
    if (name.empty() || name == "left") return 1;
    if (name == "right") return 2;
    if (name == "middle") return 4;
    return 0;
}

// The text between double quotes, with \" and \\ standing for themselves.
bool quoted(Line& line, std::string* text)
{
    line.skip_blanks();
    if (line.rest.empty() || line.rest.front() != '"') return false;
    line.rest.remove_prefix(1);
    while (!line.rest.empty() && line.rest.front() != '"') {
        char c = line.rest.front();
        line.rest.remove_prefix(1);
        // A backslash makes whatever follows it literal: \" does not end the text, and \n gives
        // the letter n.
        if (c == '\\' && !line.rest.empty()) {
            c = line.rest.front();
            line.rest.remove_prefix(1);
        }
        text->push_back(c);
    }
    if (line.rest.empty()) return false;
    line.rest.remove_prefix(1);
    return true;
}

// Each command appends its steps; the result names what is wrong, or is empty.
using Command = const char* (*)(const std::string& verb, Line& line, std::vector<Step>* steps);

const char* pointer_move(const std::string& verb, Line& line, std::vector<Step>* steps)
{
    Step move = make(Action::Move);
    if (!line.number(&move.x) || !line.number(&move.y)) return "expected X and Y";
    steps->push_back(move);
    // click shares this function and goes on: click 10 20 right gives a Move, a Press with 2 and a
    // Release.
    if (verb == "move") return "";
    const int button = button_of(line.word());
    if (!button) return "expected left, right or middle";
    steps->push_back(make(Action::Press, button));
    steps->push_back(make(Action::Release));
    return "";
}

const char* button_press(const std::string&, Line& line, std::vector<Step>* steps)
{
    const int button = button_of(line.word());
    if (!button) return "expected left, right or middle";
    steps->push_back(make(Action::Press, button));
    return "";
}

const char* button_release(const std::string&, Line&, std::vector<Step>* steps)
{
    steps->push_back(make(Action::Release));
    return "";
}

const char* named_key(const std::string&, Line& line, std::vector<Step>* steps)
{
    Step key = make(Action::Key);
    line.skip_blanks();
    // The name is the whole rest of the line without trailing blanks. On a blank rest the search
    // finds nothing, and npos + 1 wraps to 0, giving an empty name.
    const std::string name(line.rest.substr(0, line.rest.find_last_not_of(" \t\r") + 1));
    line.rest = {};
    if (!key_by_name(name.c_str(), &key.scan, &key.character)) return "unknown key name";
    steps->push_back(key);
    return "";
}

const char* typed_text(const std::string&, Line& line, std::vector<Step>* steps)
{
    Step typed = make(Action::Type);
    typed.text.reserve(line.rest.size());
    if (!quoted(line, &typed.text)) return "expected a text in double quotes";
    for (const char c : typed.text)
        if (c < ' ' || c > '~') return "type takes printable characters only";
    if (!typed.text.empty()) steps->push_back(std::move(typed));
    return "";
}

const char* shift_flag(const std::string& verb, Line& line, std::vector<Step>* steps)
{
    Step flag = make(Action::Flag);
    flag.flag = verb == "shift" ? LEFT_SHIFT_FLAG : verb == "capslock" ? CAPS_LOCK_FLAG : SCROLL_LOCK_FLAG;
    const std::string state = line.word();
    if (state != "on" && state != "off") return "expected on or off";
    flag.on = state == "on";
    steps->push_back(flag);
    return "";
}

const char* snapshot(const std::string&, Line& line, std::vector<Step>* steps)
{
    Step shot = make(Action::Snapshot);
    shot.text = line.word();
    if (shot.text.empty()) return "expected a file name";
    steps->push_back(shot);
    return "";
}

const char* open_file(const std::string&, Line& line, std::vector<Step>* steps)
{
    Step open = make(Action::Open);
    open.text = line.word();
    if (open.text.empty()) return "expected a file name";
    steps->push_back(open);
    return "";
}

struct Verb {
    const char* name;
    Command parse;
};
constexpr Verb kVerbs[] = {
    {"move", pointer_move},      {"click", pointer_move},       {"press", button_press},
    {"release", button_release}, {"key", named_key},            {"type", typed_text},
    {"shift", shift_flag},       {"capslock", shift_flag},      {"scrolllock", shift_flag},
    {"snapshot", snapshot},      {"open", open_file},
};

const char* command(Line& line, std::vector<Step>* steps)
{
    const std::string verb = line.word();
    for (const Verb& v : kVerbs)
        if (verb == v.name) return v.parse(verb, line, steps);
    return "unknown command";
}

}  // namespace

namespace {

// The next line's steps appended; the fault, or "" for a good line (a blank one too).
const char* one_line(std::string_view text, std::size_t& offset, std::vector<Step>* steps)
{
    const std::size_t end = text.find('\n', offset);
    Line line{text.substr(offset, end == std::string_view::npos ? std::string_view::npos : end - offset)};
    offset = end == std::string_view::npos ? text.size() : end + 1;
    if (line.at_end() || line.rest.front() == '#') return "";
    const char* fault = command(line, steps);
    if (!*fault && !line.at_end()) fault = "unexpected text after the command";
    return fault;
}

}  // namespace

Step key_step(char c)
{
    Step key = make(Action::Key);
    key.scan = scan_code_of(c);
    key.character = c;
    return key;
}

bool check(std::string_view text, const char* name)
{
    std::vector<Step> steps;
    std::size_t offset = 0;
    for (int number = 1; offset < text.size(); ++number) {
        steps.clear();
        if (const char* fault = one_line(text, offset, &steps); *fault) {
            std::fprintf(stderr, "* Script %s, line %d: %s\n", escaped(name).c_str(), number, fault);
            return false;
        }
    }
    return true;
}

bool next_line(std::string_view text, std::size_t& offset, std::vector<Step>* steps)
{
    const std::size_t before = steps->size();
    while (offset < text.size() && steps->size() == before)
        one_line(text, offset, steps);
    return steps->size() > before;
}

bool parse(std::string_view text, const char* name, std::vector<Step>* steps)
{
    if (!check(text, name)) return false;
    std::size_t offset = 0;
    while (next_line(text, offset, steps)) {
    }
    return true;
}

}  // namespace platform::script
