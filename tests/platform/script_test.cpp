#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "device_fixture.h"
#include "platform/console.h"
#include "platform/keys.h"
#include "platform/script.h"
#include "platform/script_parser.h"
#include "tests/support/case_name.h"

using namespace platform;
using script::Action;

namespace {

struct ParseCase {
    const char* text;
    const char* actions;   // one letter a step: m move, p press, r release, k key, f flag, s snapshot, t type
    const char* fault;     // the message, or "" when the script is good
};

std::string letters(const std::vector<script::Step>& steps)
{
    std::string s;
    for (const auto& step : steps) s += "mprkfst"[static_cast<int>(step.action)];
    return s;
}

class Parse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(Parse, Script)
{
    const ParseCase& c = GetParam();
    std::vector<script::Step> steps;
    testing::internal::CaptureStderr();
    const bool ok = script::parse(c.text, "t.vs", &steps);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ok, *c.fault == '\0');
    EXPECT_EQ(err, c.fault);
    if (ok) {
        EXPECT_EQ(letters(steps), c.actions);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Parse,
    ::testing::Values(
        ParseCase{"", "", ""}, ParseCase{"# only a comment\n\n   \n", "", ""},
        ParseCase{"move 10 20\n", "m", ""}, ParseCase{"click 5 6\n", "mpr", ""},
        ParseCase{"click 5 6 right\r\n", "mpr", ""}, ParseCase{"press middle\nrelease", "pr", ""},
        ParseCase{"press\n", "p", ""}, ParseCase{"key Enter\nkey #\nkey F10\n", "kkk", ""},
        ParseCase{"type \"a \\\"b\\\\\"\n", "t", ""}, ParseCase{"type \"\"\n", "", ""},
        ParseCase{"shift on\ncapslock off\nscrolllock on\n", "fff", ""},
        ParseCase{"  snapshot out.png  \n", "s", ""},
        ParseCase{"move 10\n", "", "* Script t.vs, line 1: expected X and Y\n"},
        ParseCase{"move 1 2\nmove x 2\n", "", "* Script t.vs, line 2: expected X and Y\n"},
        ParseCase{"click 1 2 up\n", "", "* Script t.vs, line 1: expected left, right or middle\n"},
        ParseCase{"\n\nkey Return\n", "", "* Script t.vs, line 3: unknown key name\n"},
        ParseCase{"type \"open\n", "", "* Script t.vs, line 1: expected a text in double quotes\n"},
        ParseCase{"type \"\t\"\n", "", "* Script t.vs, line 1: type takes printable characters only\n"},
        ParseCase{"shift maybe\n", "", "* Script t.vs, line 1: expected on or off\n"},
        ParseCase{"snapshot\n", "", "* Script t.vs, line 1: expected a file name\n"},
        ParseCase{"release now\n", "", "* Script t.vs, line 1: unexpected text after the command\n"},
        ParseCase{"jump 1 2\n", "", "* Script t.vs, line 1: unknown command\n"}),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name(p.text);
                         });

TEST(ParseDetail, TypeGivesEachCharacterWithItsKey)
{
    std::vector<script::Step> steps;
    ASSERT_TRUE(script::parse("type \"Hi 2\"\nclick 3 4 right\nshift on\n", "t", &steps));
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0].text, "Hi 2");
    EXPECT_EQ(script::key_step('H').scan, 35);
    EXPECT_EQ(script::key_step('H').character, 'H');
    EXPECT_EQ(script::key_step(' ').scan, SCAN_SPACE);
    EXPECT_EQ(script::key_step('2').scan, 3);
    EXPECT_EQ(steps[1].x, 3);
    EXPECT_EQ(steps[1].y, 4);
    EXPECT_EQ(steps[2].buttons, 2);
    EXPECT_EQ(steps[4].flag, LEFT_SHIFT_FLAG);
    EXPECT_TRUE(steps[4].on);
}

int ends = 0;
void count_end() { ++ends; }

using ScriptHost = Device;

// Each step is seen at the program's next look: a pointer step by the next driver read,
// a key once it has been read; so a click is never lost between two reads.
TEST_F(ScriptHost, StepsWaitUntilTheProgramHasSeenThem)
{
    ends = 0;
    ASSERT_TRUE(use_script_text("press left\nkey a\nrelease\n", "t", count_end));
    int b, x, y;
    EXPECT_FALSE(kbhit());   // the press is out; no key yet
    mouse_status(&b, &x, &y);
    EXPECT_EQ(b, 1);
    EXPECT_TRUE(kbhit());
    EXPECT_EQ(getch(), 'a');
    mouse_status(&b, &x, &y);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(ends, 0);
    kbhit();   // the program asks again with nothing left: the run is over
    EXPECT_EQ(ends, 1);
}

// A key given while the program only watches the pointer (a held button) does not
// hang the script: after a while it goes on, and the key stays for later.
TEST_F(ScriptHost, UnreadStepDoesNotStallTheScript)
{
    ends = 0;
    ASSERT_TRUE(use_script_text("press left\nkey x\nrelease\n", "t", count_end));
    int b = 1, x, y;
    int reads = 0;
    for (; b != 0 && reads < 100000; ++reads) mouse_status(&b, &x, &y);
    EXPECT_EQ(b, 0);
    EXPECT_LT(reads, 100000);
    EXPECT_EQ(getch(), 'x');
}

TEST_F(ScriptHost, WithoutAMouseDriverPointerStepsPassAtOnce)
{
    ends = 0;
    set_mouse_driver_installed(false);
    ASSERT_TRUE(use_script_text("click 10 10\nkey a\n", "t", count_end));
    int looks = 1;
    while (!kbhit() && looks < 5000) ++looks;
    EXPECT_LE(looks, 4);   // one look for each step, not a stall for each
    EXPECT_EQ(getch(), 'a');
    set_mouse_driver_installed(true);
}

TEST_F(ScriptHost, SnapshotWritesThePicture)
{
    const std::string path = testing::TempDir() + "vorin_script_snapshot.png";
    std::remove(path.c_str());
    const std::string text = "snapshot " + path + "\nkey a\n";
    ASSERT_TRUE(use_script_text(text, "t", count_end));
    EXPECT_EQ(getch(), 'a');
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    std::remove(path.c_str());
}

// The name as given, its control characters spelt out: the refusal stays one line.
TEST_F(ScriptHost, MissingFileIsRefused)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/nonexistent/dir/s.vs", "/nonexistent/dir/s.vs"},
        {"/nonexistent/s\n* forged\x1b[2J.vs", "/nonexistent/s\\x0a* forged\\x1b[2J.vs"},
        {"", "''"},
    };
    for (const auto& [path, shown] : cases) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(use_script_host(path));
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("* Cannot read the script ") + shown + ": No such file or directory\n");
    }
}

// A device or a FIFO would be read for ever, a directory not at all.
TEST_F(ScriptHost, OnlyARegularFileOfModerateSizeIsAScript)
{
    const std::string fifo = testing::TempDir() + "vorin_script_fifo";
    std::remove(fifo.c_str());
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string large = testing::TempDir() + "vorin_script_large.vs";
    std::FILE* f = std::fopen(large.c_str(), "w");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(ftruncate(fileno(f), (16 << 20) + 1), 0);
    std::fclose(f);
    const std::pair<std::string, const char*> cases[] = {
        {"/dev/zero", "it is not a regular file"},
        {testing::TempDir(), "it is not a regular file"},
        {fifo, "it is not a regular file"},
        {large, "it is larger than 16 MiB"},
    };
    for (const auto& [path, reason] : cases) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(use_script_host(path.c_str())) << path;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "* Cannot read the script " + path + ": " + reason + "\n");
    }
    std::remove(fifo.c_str());
    std::remove(large.c_str());
}

TEST(ScriptRun, UsedUpScriptEndsTheRunWhereverTheProgramWaits)
{
    const std::string path = testing::TempDir() + "vorin_end.vs";
    std::FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("type \"q\"\n", f);
    std::fclose(f);
    EXPECT_EXIT(
        {
            use_script_host(path.c_str());
            getch();
            getch();   // waits for a key that will never come
        },
        ::testing::ExitedWithCode(0), "");
    std::remove(path.c_str());
}

// The script goes on to its end; the run then fails, having said which picture it lost.
TEST(ScriptRun, SnapshotNotWrittenFailsTheRun)
{
    const std::string path = testing::TempDir() + "vorin_lost_snapshot.vs";
    std::FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("snapshot /nonexistent/dir/x.png\ntype \"q\"\n", f);
    std::fclose(f);
    EXPECT_EXIT(
        {
            use_script_host(path.c_str());
            getch();
            getch();
        },
        ::testing::ExitedWithCode(1), "\\* Cannot write file /nonexistent/dir/x.png: No such file or directory\n");
    std::remove(path.c_str());
}

TEST(ScriptRun, HeadlessWaitWithNoInputEndsWithAFault)
{
    EXPECT_EXIT(
        {
            use_headless_host();
            reset_input();
            getch();
        },
        ::testing::ExitedWithCode(1), "No input is left");
}

}  // namespace
