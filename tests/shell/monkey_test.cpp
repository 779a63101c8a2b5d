// Random users: many thousands of moves, presses and keys on every window, with numbers,
// "inf", "nan", "-0" and over-long texts typed into fields and plot keys held down. The
// program must end by itself, in bounded time, without a crash or a sanitizer report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "program_run.h"
#include "tests/support/case_name.h"

namespace {

using testing_support::ProgramDirectory;
using testing_support::ProgramRun;

struct Spot {
    int x, y;
};

// Places a user aims at: the Approximation panel's choices, fields and buttons, the limits
// and irregular windows, the plots, the Messages scroll bar and the notice's "no ".
const Spot kAimed[] = {
    {106, 52}, {176, 52}, {260, 52}, {360, 52}, {130, 66}, {230, 66}, {150, 81}, {130, 96}, {200, 96},
    {246, 111}, {110, 126}, {180, 126}, {290, 126}, {230, 141}, {300, 156}, {300, 171}, {38, 186}, {38, 186},
    {38, 186}, {38, 186},
    {160, 186}, {420, 186}, {180, 232}, {180, 247}, {30, 262}, {150, 90}, {200, 105}, {150, 120},
    {240, 135}, {120, 150}, {250, 165}, {100, 180}, {190, 180}, {318, 90}, {500, 100}, {450, 300},
    {200, 400}, {630, 270}, {630, 470}, {630, 350}, {340, 248}, {340, 248}, {20, 300}, {620, 12},
};

// Menu items but "quit": a random "yes" would end the run before its events are spent.
constexpr int kMenuItems = 12;

const char* const kMonkeyTexts[] = {
    "1", "2", "3", "5", "7", "12", "0", "-0", "-3", "inf", "-inf", "nan", "1e308", "1e-308", "0.5",
    "40", "60", "abc", "", "1.2.3", "0x1p4", "99999", "-32768", "4", "20", "399",
    "0123456789012345678901234567890123456789012345678901234567890123456789",
    "a very long title that does not fit in eight characters at all",
};

const char* const kKeys[] = {
    "Enter", "Backspace", "Del", "Ins", "Home", "End", "Left", "Right", "Up", "Down", "PgUp",
    "PgDn", "Esc", "Tab", "Ctrl+R", "F1", "Space", "+", "-", ",", ".", "A", "R", "L", "G", "M",
    "P", "D", "Z", "z", "0",
};

template <typename T, std::size_t N>
const T& pick(std::mt19937& random, const T (&table)[N])
{
    return table[random() % N];
}

std::string at(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

// The notice's "yes" lies at (284..312, 242..254); a random click there ends the run.
Spot random_spot(std::mt19937& random)
{
    while (true) {
        Spot s{static_cast<int>(random() % 640), static_cast<int>(random() % 480)};
        if (s.x < 280 || s.x > 316 || s.y < 238 || s.y > 258)
            return s;
    }
}

Spot aimed_or_random(std::mt19937& random)
{
    return random() % 2 ? pick(random, kAimed) : random_spot(random);
}

// One user action as script lines; returns how many events it holds.
int action(std::mt19937& random, std::string& script)
{
    const unsigned kind = random() % 100;
    if (kind < 28) {
        Spot s = random_spot(random);
        script += "move " + at(s.x, s.y) + "\n";
        return 1;
    }
    if (kind < 52) {
        Spot s = aimed_or_random(random);
        script += "click " + at(s.x, s.y) + " left\n";
        return 3;
    }
    if (kind < 62) {
        // Most often "approximation": after a design only the plot is left on the screen.
        Spot s = aimed_or_random(random);
        int item = random() % 2 ? 1 : 1 + static_cast<int>(random() % kMenuItems);
        script += "move " + at(s.x, s.y) + "\npress right\nrelease\nmove " + at(s.x + 20, s.y + 8 * item + 11) +
                  "\npress left\nrelease\n";
        return 6;
    }
    if (kind < 63) {
        Spot s = random_spot(random);
        script += "click " + at(s.x, s.y) + " middle\n";
        return 3;
    }
    if (kind < 64) {
        Spot from = random_spot(random), to = random_spot(random);
        script += "move " + at(from.x, from.y) + "\npress left\nmove " + at((from.x + to.x) / 2, (from.y + to.y) / 2) +
                  "\nmove " + at(to.x, to.y) + "\nrelease\n";
        return 5;
    }
    if (kind < 82) {
        Spot s = pick(random, kAimed);
        script += "click " + at(s.x, s.y) + " left\ntype \"" + pick(random, kMonkeyTexts) + "\"\nkey Enter\n";
        return 5;
    }
    if (kind < 90) {
        script += std::string("key ") + pick(random, kKeys) + "\n";
        return 1;
    }
    if (kind < 96) {
        // A plot key held down over a canvas: the keyboard repeats it.
        const char* key = pick(random, kKeys);
        Spot s = random() % 2 ? Spot{450, 300} : Spot{150, 380};
        script += "move " + at(s.x, s.y) + "\n";
        for (int k = 0; k < 20; ++k)
            script += std::string("key ") + key + "\n";
        return 21;
    }
    script += random() % 2 ? "shift on\n" : "shift off\n";
    return 1;
}

std::string monkey_script(uint32_t seed, int events)
{
    std::mt19937 random(seed);
    std::string script;
    for (int n = 0; n < events;)
        n += action(random, script);
    return script;
}

bool emulation_key(const std::string& key)
{
    for (const char* k : {"Enter", "Space", "Esc", "Home", "End", "Left", "Right", "Up", "Down", "PgUp", "PgDn"})
        if (key == k)
            return true;
    return false;
}

// A user without a mouse: the arrow keys move the pointer by the step PgUp (32 pixels),
// PgDn (8) or Home (1) chose, Enter presses the left button and Space the right. The
// pointer's place is followed here; keys a text field takes, or random ones, may move it
// unseen, so it is then run into the top left corner to be known again.
class KeyboardUser {
public:
    explicit KeyboardUser(uint32_t seed) : random_(seed) {}

    int action(std::string& script)
    {
        const unsigned kind = random_() % 100;
        if (kind < 40)
            return go_to(aimed_or_random(random_), script) + key("Enter", script);
        if (kind < 58) {
            // Most often "approximation", as for the mouse user.
            const Spot s = aimed_or_random(random_);
            const int item = random_() % 2 ? 1 : 1 + static_cast<int>(random_() % kMenuItems);
            return go_to(s, script) + key("Space", script) + go_to({s.x + 20, s.y + 8 * item + 11}, script) +
                   key("Enter", script);
        }
        if (kind < 76) {
            const int n = go_to(pick(random_, kAimed), script) + key("Enter", script);
            script += std::string("type \"") + pick(random_, kMonkeyTexts) + "\"\n";
            lost_ = true;
            return n + 1 + key("Tab", script);
        }
        if (kind < 86) {
            lost_ = true;
            return key(pick(random_, kKeys), script);
        }
        if (kind < 94) {
            const std::string held = pick(random_, kKeys);
            int n = go_to(random_() % 2 ? Spot{450, 300} : Spot{150, 380}, script);
            for (int k = 0; k < 20; ++k)
                n += key(held, script);
            lost_ = lost_ || emulation_key(held);
            return n;
        }
        if (kind < 97) {
            // A drag: Shift keeps the emulated button down between the two Enters.
            script += "shift on\n";
            int n = 1 + go_to(random_spot(random_), script) + key("Enter", script);
            n += go_to(random_spot(random_), script) + key("Enter", script);
            script += "shift off\n";
            return n + 1;
        }
        script += random_() % 2 ? "shift on\n" : "shift off\n";
        return 1;
    }

private:
    int key(const std::string& name, std::string& script)
    {
        script += "key " + name + "\n";
        return 1;
    }

    int step(int size, std::string& script)
    {
        if (size == step_)
            return 0;
        step_ = size;
        return key(size == 32 ? "PgUp" : size == 8 ? "PgDn" : "Home", script);
    }

    int walk(int distance, const char* back, const char* ahead, std::string& script)
    {
        int n = 0;
        const char* direction = distance < 0 ? back : ahead;
        int left = std::abs(distance);
        for (int size : {32, 8, 1}) {
            if (left >= size)
                n += step(size, script);
            for (; left >= size; left -= size)
                n += key(direction, script);
        }
        return n;
    }

    int go_to(Spot to, std::string& script)
    {
        to = {std::clamp(to.x, 0, 639), std::clamp(to.y, 0, 479)};
        int n = 0;
        if (lost_) {
            n += walk(-640, "Left", "Right", script) + walk(-480, "Up", "Down", script);
            at_ = {0, 0};
            lost_ = false;
        }
        n += walk(to.x - at_.x, "Left", "Right", script) + walk(to.y - at_.y, "Up", "Down", script);
        at_ = to;
        return n;
    }

    std::mt19937 random_;
    Spot at_{319, 239};
    int step_ = 8;
    bool lost_ = false;
};

std::string keyboard_script(uint32_t seed, int events)
{
    KeyboardUser user(seed);
    std::string script;
    for (int n = 0; n < events;)
        n += user.action(script);
    return script;
}

struct MonkeyCase {
    uint32_t seed;
    int events;
    bool keyboard_only;
};

class Monkey : public ::testing::TestWithParam<MonkeyCase> {};

TEST_P(Monkey, EndsWithoutCrashOrSanitizerReport)
{
    const MonkeyCase& c = GetParam();
    ProgramDirectory dir;
    const std::string script = c.keyboard_only ? keyboard_script(c.seed, c.events) : monkey_script(c.seed, c.events);
    ProgramRun run = dir.run(script, c.keyboard_only ? "--no-mouse" : "", 120);
    EXPECT_NE(run.status, 124) << "the program hung";
    EXPECT_EQ(run.status, 0) << run.err.substr(0, 4000);
    EXPECT_NE(run.out.find("Design complete"), std::string::npos) << "the session completed no design";
    for (const char* report : {"AddressSanitizer", "LeakSanitizer", "runtime error", "UndefinedBehavior"})
        EXPECT_EQ(run.err.find(report), std::string::npos) << run.err.substr(0, 4000);
}

INSTANTIATE_TEST_SUITE_P(Users, Monkey,
                         ::testing::Values(MonkeyCase{1, 20000, false}, MonkeyCase{2, 20000, false},
                                           MonkeyCase{3, 20000, true}),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name(p.keyboard_only ? "Keyboard" : "Mouse", "Seed", p.seed);
                         });

}  // namespace
