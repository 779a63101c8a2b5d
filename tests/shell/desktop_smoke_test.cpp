// Starts the real program in its SDL window on a virtual X server: presses "Design" and
// checks that the program is alive and drew its frames, clicks and moves away at once,
// and looks where the window is placed. Skipped, with the reason, where Xvfb or xdotool
// cannot run.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

bool on_path(const char* program)
{
    std::string command = std::string("command -v ") + program + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

pid_t spawn(const std::vector<std::string>& args, const std::string& display, const std::string& errors = "/dev/null")
{
    pid_t pid = fork();
    if (pid == 0) {
        if (!display.empty()) {
            setenv("DISPLAY", display.c_str(), 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            // The X and D-Bus client libraries keep blocks to the end of a run; under the
            // sanitizer build those would read as leaks of the program. Memory errors are
            // still reported.
            setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        }
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        freopen("/dev/null", "w", stdout);
        freopen(errors.c_str(), "w", stderr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

bool alive(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == 0; }

void stop(pid_t pid, int signal_number = SIGKILL)
{
    if (pid <= 0)
        return;
    kill(pid, signal_number);
    waitpid(pid, nullptr, 0);
}

// The display number the server writes to the pipe once it accepts connections; -1 when
// it ended or said nothing in time. The server picks the number itself, so two tests
// starting servers at once never share one.
int announced_display(int fd)
{
    std::string text;
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (text.find('\n') == std::string::npos && std::chrono::steady_clock::now() < end) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0)
            continue;
        char buffer[32];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0)
            return -1;
        text.append(buffer, static_cast<size_t>(got));
    }
    return text.find('\n') == std::string::npos ? -1 : std::atoi(text.c_str());
}

std::string output_of(const std::string& command)
{
    std::string text;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, p))
            text += buffer;
        pclose(p);
    }
    return text;
}

template <typename Condition>
bool wait_for(Condition condition, std::chrono::milliseconds limit)
{
    auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (condition())
            return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

uint32_t big_endian(const std::vector<unsigned char>& b, size_t at)
{
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// The colour of one pixel of the X server's screen, which Xvfb keeps as an XWD file;
// -1 when the file cannot be read.
long pixel_at(const std::string& xwd_path, uint32_t x, uint32_t y)
{
    std::ifstream in(xwd_path, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 100)
        return -1;
    uint32_t header = big_endian(b, 0), width = big_endian(b, 16), height = big_endian(b, 20);
    uint32_t byte_order = big_endian(b, 28), bits = big_endian(b, 44), line = big_endian(b, 48);
    uint32_t colours = big_endian(b, 76);
    size_t at = header + 12 * size_t(colours) + size_t(y) * line + 4 * size_t(x);
    if (bits != 32 || x >= width || y >= height || at + 4 > b.size())
        return -1;
    return byte_order == 0 ? (long(b[at + 2]) << 16 | long(b[at + 1]) << 8 | b[at])
                           : (long(b[at + 1]) << 16 | long(b[at + 2]) << 8 | b[at + 3]);
}

// Where the window's picture begins on the X screen.
bool window_origin(const std::string& xdotool, const std::string& window, int& x, int& y)
{
    std::string geometry = output_of(xdotool + "getwindowgeometry " + window);
    size_t at = geometry.find("Position: ");
    return at != std::string::npos && std::sscanf(geometry.c_str() + at, "Position: %d,%d", &x, &y) == 2;
}

bool window_size(const std::string& xdotool, const std::string& window, int& width, int& height)
{
    std::string geometry = output_of(xdotool + "getwindowgeometry " + window);
    size_t at = geometry.find("Geometry: ");
    return at != std::string::npos && std::sscanf(geometry.c_str() + at, "Geometry: %dx%d", &width, &height) == 2;
}

// A virtual X server for the test, and the programs started on it, ended whatever the
// outcome of the test.
class DesktopSmoke : public ::testing::Test {
protected:
    void SetUp() override { start_server("1300x1000x24"); }

    void start_server(const std::string& screen_size)
    {
        if (!on_path("Xvfb") || !on_path("xdotool"))
            GTEST_SKIP() << "Xvfb or xdotool is not installed: the desktop smoke test cannot run here";
        char dir_template[] = "/tmp/vorin-xvfb-XXXXXX";
        fbdir_ = mkdtemp(dir_template);
        int announce[2];
        ASSERT_EQ(pipe(announce), 0);
        // Without -noreset the server resets when its last client leaves, and a client that
        // connects meanwhile (the program, or a polling xdotool) is refused.
        server_ = spawn({"Xvfb", "-noreset", "-displayfd", std::to_string(announce[1]), "-screen", "0", screen_size,
                         "-fbdir", fbdir_, "-nolisten", "tcp"},
                        "");
        close(announce[1]);
        const int number = announced_display(announce[0]);
        close(announce[0]);
        if (number < 0 || !alive(server_))
            GTEST_SKIP() << "Xvfb cannot run here: no X server came up";
        display_ = ":" + std::to_string(number);
        xdotool_ = "DISPLAY=" + display_ + " xdotool ";
    }

    void TearDown() override
    {
        stop(program_);
        // A terminated server removes its lock and socket, so the display is free again.
        stop(server_, SIGTERM);
        if (!fbdir_.empty()) {
            std::remove((fbdir_ + "/Xvfb_screen0").c_str());
            std::remove(errors_.c_str());
            rmdir(fbdir_.c_str());
        }
    }

    // Starts the program with its standard error kept, so that a failure can show it.
    void start_program(const std::vector<std::string>& arguments)
    {
        errors_ = fbdir_ + "/errors.txt";
        program_ = spawn(arguments, display_, errors_);
    }

    std::string program_errors() const
    {
        std::ifstream in(errors_);
        return "the program's standard error:\n" +
               std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // The id of the program's window once it is shown, or "" when it did not appear.
    std::string program_window()
    {
        std::string window;
        wait_for([&] {
            window = output_of(xdotool_ + "search --onlyvisible --name '^Vorin$' 2>/dev/null");
            return !window.empty() || !alive(program_);
        }, 15000ms);
        return alive(program_) ? window.substr(0, window.find('\n')) : "";
    }

    std::string display_, fbdir_, xdotool_, errors_;
    pid_t server_ = -1, program_ = -1;
};

TEST_F(DesktopSmoke, RealWindowDesignsAndStaysAlive)
{
    start_program({VORIN_BINARY});
    const std::string window = program_window();
    ASSERT_FALSE(window.empty()) << "the Vorin window did not appear; " << program_errors();

    int left = 0, top = 0;
    ASSERT_TRUE(window_origin(xdotool_, window, left, top));
    const std::string screen = fbdir_ + "/Xvfb_screen0";
    // (300, 110) of the 640 x 480 picture, drawn twice as large, lies on the Approximation
    // window's light grey face until a design closes the windows over the plot.
    const uint32_t probe_x = left + 600, probe_y = top + 220;
    bool drawn = wait_for([&] { return pixel_at(screen, probe_x, probe_y) == 0xAAAAAA; }, 15000ms);
    EXPECT_TRUE(drawn) << "the Approximation window is not on the screen: " << pixel_at(screen, probe_x, probe_y);

    // "Design" lies at (12..64, 181..193) of the picture. The button is held a moment, as
    // a hand holds it.
    std::system((xdotool_ + "mousemove --window " + window + " 76 374 mousedown 1 sleep 0.2 mouseup 1").c_str());
    bool designed = wait_for([&] { return pixel_at(screen, probe_x, probe_y) != 0xAAAAAA; }, 10000ms);
    EXPECT_TRUE(designed) << "pressing Design did not bring the plot forward";
    EXPECT_TRUE(alive(program_)) << "the program ended after Design was pressed";
}

// The X server goes away under the window: the program ends at once with one line, and
// does not hang in its exit talking to the display it lost.
TEST_F(DesktopSmoke, LostDisplayEndsTheProgramWithOneLine)
{
    start_program({VORIN_BINARY});
    ASSERT_FALSE(program_window().empty()) << "the Vorin window did not appear; " << program_errors();
    stop(server_, SIGKILL);
    server_ = -1;
    int status = -1;
    const bool ended = wait_for([&] { return waitpid(program_, &status, WNOHANG) == program_; }, 10000ms);
    if (ended)
        program_ = -1;
    std::ifstream in(errors_);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string number = display_.substr(1);
    std::remove(("/tmp/.X" + number + "-lock").c_str());
    std::remove(("/tmp/.X11-unix/X" + number).c_str());
    ASSERT_TRUE(ended) << "the program outlived its display";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    EXPECT_EQ(text, "* The display connection was lost\n");
}

// A click followed at once by a move selects what was clicked, every time: "Chebyshev" at
// (213..290, 61..) of the picture and "Butterworth" at (120..212, 61..), each clicked and
// left at once for the other.
TEST_F(DesktopSmoke, ClickFollowedAtOnceByAMoveActsWhereItWasMade)
{
    start_program({VORIN_BINARY});
    const std::string window = program_window();
    ASSERT_FALSE(window.empty()) << "the Vorin window did not appear; " << program_errors();
    int left = 0, top = 0;
    ASSERT_TRUE(window_origin(xdotool_, window, left, top));
    const std::string screen = fbdir_ + "/Xvfb_screen0";
    const uint32_t chebyshev_x = left + 2 * 230, butterworth_x = left + 2 * 122, box_y = top + 2 * 62;
    ASSERT_TRUE(wait_for([&] { return pixel_at(screen, butterworth_x, box_y) == 0x00AA00; }, 15000ms));
    struct Target {
        int x;
        uint32_t chosen_x, other_x;
    };
    const Target targets[] = {{250, chebyshev_x, butterworth_x}, {150, butterworth_x, chebyshev_x}};
    for (int i = 0; i < 6; ++i) {
        const Target& t = targets[i % 2];
        const int away = t.x == 250 ? 150 : 250;
        std::system((xdotool_ + "mousemove --window " + window + " " + std::to_string(2 * t.x) + " 126 click 1 " +
                     "mousemove --window " + window + " " + std::to_string(2 * away) + " 126")
                        .c_str());
        EXPECT_TRUE(wait_for([&] { return pixel_at(screen, t.chosen_x, box_y) == 0x00AA00; }, 10000ms))
            << "click " << i + 1 << " at x " << t.x << " did not choose what it was made on";
        EXPECT_NE(pixel_at(screen, t.other_x, box_y), 0x00AA00) << "click " << i + 1;
    }
}

// By default the largest whole scale that fits, centred on the screen; a forced scale
// too large for it starts at the top left, so the panels are on the screen.
TEST_F(DesktopSmoke, WindowIsPlacedOnTheScreen)
{
    struct PlaceCase {
        std::vector<std::string> arguments;
        int x, y, width, height;
    };
    const PlaceCase cases[] = {
        {{VORIN_BINARY}, 10, 20, 1280, 960},
        {{VORIN_BINARY, "--scale", "1"}, 330, 260, 640, 480},
        {{VORIN_BINARY, "--scale", "3"}, 0, 0, 1920, 1440},
    };
    for (const PlaceCase& c : cases) {
        std::string invocation;
        for (const std::string& a : c.arguments)
            invocation += " " + a;
        SCOPED_TRACE("case:" + invocation);
        start_program(c.arguments);
        const std::string window = program_window();
        ASSERT_FALSE(window.empty()) << "the Vorin window did not appear; " << program_errors();
        int x = -1, y = -1, width = 0, height = 0;
        ASSERT_TRUE(window_origin(xdotool_, window, x, y));
        ASSERT_TRUE(window_size(xdotool_, window, width, height));
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        stop(program_);
        program_ = -1;
    }
}

// A script replayed with its window shown ends by itself when it is used up.
TEST_F(DesktopSmoke, ScriptWithItsWindowEndsWhenUsedUp)
{
    char dir_template[] = "/tmp/vorin-window-XXXXXX";
    const std::string dir = mkdtemp(dir_template);
    std::ofstream(dir + "/session.txt") << "click 38 187 left\nsnapshot " << dir << "/after.png\n";
    start_program({VORIN_BINARY, "--script", dir + "/session.txt", "--window", "--scale", "1"});
    int status = -1;
    bool ended = wait_for([&] { return waitpid(program_, &status, WNOHANG) == program_; }, 30000ms);
    if (ended)
        program_ = -1;
    EXPECT_TRUE(ended) << "the replay did not end";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << program_errors();
    struct stat st;
    EXPECT_EQ(stat((dir + "/after.png").c_str(), &st), 0) << "the snapshot was not written";
    std::remove((dir + "/after.png").c_str());
    std::remove((dir + "/session.txt").c_str());
    rmdir(dir.c_str());
}

}  // namespace
