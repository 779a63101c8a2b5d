// The program itself replaying scripts headless: its first screen, its command line,
// saving and "Quit?" answered both ways.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "program_run.h"

namespace {

using testing_support::ProgramDirectory;
using testing_support::ProgramRun;

// A decoded picture: rows from the top, three bytes per pixel, no padding between rows.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    uint32_t at(int x, int y) const
    {
        // In a picture 640 wide, pixel (2, 1) starts at byte 3 * (640 + 2) = 1926. Both
        // coordinates must lie inside the picture. The cast makes the product a size_t rather than
        // an int.
        const uint8_t* p = &rgb[3 * (static_cast<size_t>(y) * width + x)];
        return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }
};

// Reads a PNG file with libpng's simplified interface and returns false if the header or the
// pixels cannot be read. The picture's contents count only when it returns true.
bool load(const std::string& path, Picture& picture)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return false;
    // Must be set before the buffer is sized, because PNG_IMAGE_SIZE depends on the format: three
    // bytes per pixel give 640 * 480 * 3 = 921600. A row stride of 0 below asks for rows without
    // gaps.
    image.format = PNG_FORMAT_RGB;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgb.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) != 0;
}

// Written as 0xRRGGBB, the form Picture::at returns.
constexpr uint32_t kGreen = 0x00AA00, kGrey = 0xAAAAAA;

struct PixelCase {
    int x, y;
    uint32_t rgb;
    const char* what;
};

TEST(Program, FirstScreenShowsTheStartUpWindows)
{
    ProgramDirectory dir;
    ProgramRun run = dir.run("snapshot first.png\n");
    ASSERT_EQ(run.status, 0) << run.err;
    // rfind with position 0 matches only at the very start of the output. The amount of free
    // memory differs between runs, so the text before and after it is checked separately.
    EXPECT_EQ(run.out.rfind("Vorin\nVersion " VORIN_VERSION "\nFree memory: ", 0), 0u) << run.out;
    EXPECT_NE(run.out.find(" bytes\nMaximum number of designs: 4\n"), std::string::npos) << run.out;
    Picture picture;
    ASSERT_TRUE(load((dir.path() / "first.png").string(), picture));
    // The size is checked fatally because the probes below index the pixels without looking at it.
    ASSERT_EQ(picture.width, 640);
    ASSERT_EQ(picture.height, 480);
    const PixelCase pixels[] = {
        {600, 8, kGreen, "title bar of the main frame"},
        {14, 32, kGreen, "title bar of Approximation"},
        {340, 248, kGreen, "title bar of Messages"},
        {15, 210, kGreen, "title bar of the low-pass limits"},
        {106, 47, kGreen, "low-pass chosen"},
        {176, 47, kGrey, "high-pass not chosen"},
        {122, 62, kGreen, "Butterworth chosen"},
        {230, 62, kGrey, "Chebyshev not chosen"},
        {106, 122, kGreen, "Continuous chosen"},
    };
    for (const PixelCase& p : pixels)
        EXPECT_EQ(picture.at(p.x, p.y), p.rgb) << p.what;
}

// The notice is centred: "yes" at (284..312, 242..254), "no " at (326..354, 242..254).
// A right press on the Approximation window's empty part pops the menu up at the pointer.
const std::string kQuit = "move 400 62\npress right\nrelease\nmove 420 177\npress left\nrelease\nmove 320 300\n";

// In kQuit the menu opens at (400, 62), and item n is hit 20 right and 8 * n + 11 down. "quit" is
// item 13, hence y 62 + 104 + 11 = 177. Both answers end with status 0, since the script also runs
// out after "no"; only the snapshot after the answer tells them apart.
TEST(Program, QuitAnsweredNoGoesOnAndYesEndsTheProgram)
{
    ProgramDirectory dir;
    ProgramRun no = dir.run(kQuit + "click 340 248 left\nsnapshot after.png\n");
    EXPECT_EQ(no.status, 0) << no.err;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "after.png")) << "the program ended on no";

    // The second run uses the same directory, so the first picture must go or the last check would
    // find it.
    std::filesystem::remove(dir.path() / "after.png");
    ProgramRun yes = dir.run(kQuit + "click 298 248 left\nsnapshot after.png\n");
    EXPECT_EQ(yes.status, 0) << yes.err;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "after.png")) << "the program went on after yes";
}

// Middle presses on the title bars close the three windows over the main frame; the
// main frame itself refuses to close, since nothing would open it again.
TEST(Program, MainFrameCannotBeClosedByTheUser)
{
    ProgramDirectory dir;
    ProgramRun run = dir.run("click 400 62 middle\nclick 480 248 middle\nclick 100 210 middle\n"
                             "click 500 8 middle\nmove 320 300\nsnapshot after.png\n");
    ASSERT_EQ(run.status, 0) << run.err;
    Picture after;
    ASSERT_TRUE(load((dir.path() / "after.png").string(), after));
    EXPECT_EQ(after.at(600, 8), kGreen) << "the main frame was closed";
    EXPECT_NE(after.at(14, 32), kGreen) << "the Approximation window was not closed";
    // A notice of minimum width starts at (230, 220), so (240, 228) would lie in its green title
    // bar.
    EXPECT_NE(after.at(240, 228), kGreen) << "a Quit? notice came up";
}

TEST(Program, SaveWritesTheFilesInTheCurrentDirectory)
{
    ProgramDirectory dir;
    // "save" is item 5: 62 + 40 + 11 = 113.
    const std::string save = "move 400 62\npress right\nrelease\nmove 420 113\npress left\nrelease\n";
    // The click hits the Design button, which starts at (12, 181); saving needs the design made
    // first.
    ProgramRun run = dir.run("click 38 187 left\n" + save);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Design complete\n"), std::string::npos);
    for (const char* name : {"filter1.ps", "filter1.es", "filter1.rps", "filter1.res"})
        EXPECT_TRUE(std::filesystem::exists(dir.path() / name)) << name << "\n" << run.out;
}

// Menu item 14, after "quit", exports the cascade; a continuous design has no C header.
TEST(Program, ExportCascadeWritesTheFilesForOtherTools)
{
    ProgramDirectory dir;
    // Item 14 is hit at 62 + 112 + 11 = 185.
    const std::string export_cascade = "move 400 62\npress right\nrelease\nmove 420 185\npress left\nrelease\n";
    ProgramRun run = dir.run("click 38 187 left\n" + export_cascade);
    ASSERT_EQ(run.status, 0) << run.err;
    // Searched as one string, so the two lines must follow each other directly.
    EXPECT_NE(run.out.find("Cascade for scipy saved in file filter1.sos.csv\n"
                           "Cascade for MATLAB/Octave saved in file filter1.m\n"),
              std::string::npos)
        << run.out;
    for (const char* name : {"filter1.sos.csv", "filter1.m"})
        EXPECT_TRUE(std::filesystem::exists(dir.path() / name)) << name << "\n" << run.out;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "filter1.h"));
}

// Menu item 12 shows the shipped picture at the window's client origin (5, 22): its first
// integrator box is drawn in green.
TEST(Program, BiquadStructureShowsTheShippedPicture)
{
    ProgramDirectory dir;
    // Item 12 is hit at 62 + 96 + 11 = 169. The pointer then moves to (600, 400), away from the
    // pixels probed below.
    const std::string structure = "move 400 62\npress right\nrelease\nmove 420 169\npress left\nrelease\n";
    ProgramRun run = dir.run(structure + "move 600 400\nsnapshot structure.png\n", "", 120);
    ASSERT_EQ(run.status, 0) << run.err;
    Picture picture;
    ASSERT_TRUE(load((dir.path() / "structure.png").string(), picture));
    // Fatal checks come first, so a failed run or an unreadable snapshot is reported as such and
    // not as wrong colours.
    EXPECT_EQ(picture.at(14, 10), kGreen) << "no title bar where the window opens";
    EXPECT_EQ(picture.at(5 + 150, 22 + 30), kGreen) << "the integrator box of the picture is not there";
    EXPECT_EQ(picture.at(5 + 300, 22 + 5), 0xFFFFFFu) << "the picture's white ground is not there";
}

struct ArgumentCase {
    const char* arguments;
    int status;
    const char* message;
};

TEST(Program, BadArgumentsAreRefusedWithTheUsage)
{
    const ArgumentCase cases[] = {
        {"--scale 0", 2, "* The scale must be a whole number from 1 to 8: 0\n"},
        {"--scale x", 2, "* The scale must be a whole number from 1 to 8: x\n"},
        {"--frobnicate", 2, "* Unknown argument: --frobnicate\n"},
        {"--scale", 2, "* --scale needs a value\n"},
        {"\"$(printf -- '--x\\n* forged')\"", 2, "* Unknown argument: --x\\x0a* forged\n"},
        {"--scale \"$(printf '\\033[2J')\"", 2, "* The scale must be a whole number from 1 to 8: \\x1b[2J\n"},
    };
    ProgramDirectory dir;
    for (const ArgumentCase& c : cases) {
        ProgramRun run = dir.run("", c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << c.arguments << ": " << run.err;
        EXPECT_NE(run.err.find("usage: vorin"), std::string::npos);
    }
}

TEST(Program, MissingScriptIsReported)
{
    ProgramDirectory dir;
    // Built by hand because run() writes the script file itself before starting the program, so it
    // cannot show a missing one. Only the error text is kept.
    std::string command = std::string("cd '") + dir.path().string() + "' && '" + VORIN_BINARY +
                          "' --script nowhere.txt >/dev/null 2>err.txt";
    int raw = std::system(command.c_str());
    // A script that cannot be opened gives status 1, unlike the 2 for bad arguments.
    EXPECT_EQ(WEXITSTATUS(raw), 1);
    EXPECT_EQ(ProgramDirectory::read(dir.path() / "err.txt").rfind("* ", 0), 0u);
}

// An empty name is a script that cannot be read, not the interactive program.
TEST(Program, EmptyScriptNameIsReported)
{
    ProgramDirectory dir;
    const std::string command = "cd '" + dir.path().string() + "' && timeout 60 '" + VORIN_BINARY +
                                "' --script '' >/dev/null 2>err.txt";
    const int raw = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 1);
    EXPECT_EQ(ProgramDirectory::read(dir.path() / "err.txt"),
              "* Cannot read the script '': No such file or directory\n");
}

}  // namespace
