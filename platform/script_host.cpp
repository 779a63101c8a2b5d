#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/escaped.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "platform/script.h"
#include "platform/script_parser.h"

namespace platform {

namespace {

// Polls a step may wait to be seen before the script goes on without it: enough for
// any loop that reads the input it waits for, few enough to finish at once where the
// program waits for something else (a key typed while a button is held).
constexpr int kStallPolls = 1000;

class ScriptHost final : public Host {
public:
    ScriptHost(std::string text, void (*at_end)()) : text_(std::move(text)), at_end_(at_end) {}

    void keep(std::unique_ptr<Host> display) { display_ = std::move(display); }

    // While the program does not watch the pointer, steps are given only where it waits
    // for input (the line editor): a poll made by a procedure still at work would take a
    // step the program is not ready for, and a press would be dropped.
    bool poll(bool may_wait) override
    {
        if (display_) display_->show();
        if (ended_) return false;
        if (!may_wait && !pointer_watched()) return true;
        if (waiting_ && !seen() && ++stalled_ < kStallPolls) return true;
        waiting_ = false;
        const script::Step* step = nullptr;
        while (!waiting_ && (step = next_step())) apply(*step);
        if (!waiting_ && !step) end();
        return !ended_;
    }

    void show() override
    {
        if (display_) display_->show();
    }

    void beep(int frequency_hz, int duration_ms) override
    {
        if (display_) display_->beep(frequency_hz, duration_ms);
    }

private:
    // A pointer step is seen once the driver has been read after it, a key once it has
    // left the buffer (read by the program or dropped by the emulation). Without a driver
    // nobody reads the pointer, and its steps pass at once; so do they while the program
    // does not watch it (a button pressed then is dropped).
    bool seen() const
    {
        if (awaiting_key_) return keys_removed() >= key_serial_;
        return !mouse_driver_installed() || !pointer_watched() || mouse_status_reads() > reads_at_apply_;
    }

    // The steps of one line at a time, and of a typed text one key at a time.
    const script::Step* next_step()
    {
        while (true) {
            if (in_line_ < line_.size()) {
                const script::Step& step = line_[in_line_];
                if (step.action != script::Action::Type) {
                    ++in_line_;
                    return &step;
                }
                if (typed_ < step.text.size()) {
                    key_ = script::key_step(step.text[typed_++]);
                    return &key_;
                }
                ++in_line_;
                typed_ = 0;
                continue;
            }
            line_.clear();
            in_line_ = 0;
            if (!script::next_line(text_, offset_, &line_)) return nullptr;
        }
    }

    void wait_for_pointer()
    {
        waiting_ = true;
        awaiting_key_ = false;
        reads_at_apply_ = mouse_status_reads();
        stalled_ = 0;
    }

    void apply(const script::Step& step)
    {
        switch (step.action) {
        case script::Action::Move:
            feed_pointer(step.x, step.y);
            wait_for_pointer();
            break;
        case script::Action::Press:
            buttons_ |= step.buttons;
            feed_buttons(filter_.change(buttons_));
            wait_for_pointer();
            break;
        case script::Action::Release:
            buttons_ = 0;
            feed_buttons(filter_.change(0));
            wait_for_pointer();
            break;
        case script::Action::Key:
            if (feed_key(step.scan, step.character)) {
                waiting_ = awaiting_key_ = true;
                key_serial_ = keys_fed();
                stalled_ = 0;
            }
            break;
        case script::Action::Flag: feed_shift_flag(step.flag, step.on); break;
        case script::Action::Snapshot: snapshot(step.text.c_str()); break;
        case script::Action::Type: break;
        // The program takes the file before it next reads the pointer.
        case script::Action::Open:
            request_open(step.text);
            wait_for_pointer();
            break;
        }
    }

    // A snapshot that could not be written fails the whole run, after the script has
    // gone on to its end.
    void snapshot(const char* path)
    {
        std::string failure;
        if (write_screen_png(path, failure))
            return;
        std::fprintf(stderr, "* %s\n", failure.c_str());
        snapshot_failed_ = true;
    }

    void end()
    {
        ended_ = true;
        if (!at_end_) {
            std::fflush(nullptr);
            std::exit(snapshot_failed_ ? 1 : 0);
        }
        at_end_();
    }

    std::string text_;
    std::size_t offset_ = 0;            // where the lines not yet played start
    std::vector<script::Step> line_;    // the steps of the line being played
    std::size_t in_line_ = 0, typed_ = 0;
    script::Step key_;                  // the key of a typed text being given
    void (*at_end_)();
    std::unique_ptr<Host> display_;
    bool waiting_ = false, awaiting_key_ = false, ended_ = false, snapshot_failed_ = false;
    int stalled_ = 0;
    int buttons_ = 0;
    ButtonFilter filter_;
    std::uint64_t reads_at_apply_ = 0;
    std::uint64_t key_serial_ = 0;   // keys are removed in the order fed: this one is removed
                                     // once as many have been removed
};

// A script is a text file of moderate size: a device, a FIFO or a directory named as one
// would be read for ever, or not at all.
constexpr off_t kLargestScript = 16 << 20;

bool read_script(const char* path, std::string& text, std::string& failure)
{
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat status;
    if (fd < 0 || fstat(fd, &status) != 0) {
        failure = std::strerror(errno);
        if (fd >= 0) close(fd);
        return false;
    }
    if (!S_ISREG(status.st_mode))
        failure = "it is not a regular file";
    else if (status.st_size > kLargestScript)
        failure = "it is larger than 16 MiB";
    else
        text.reserve(static_cast<std::size_t>(status.st_size));
    char block[65536];
    ssize_t n = 0;
    while (failure.empty() && (n = read(fd, block, sizeof block)) != 0) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failure = std::strerror(errno);
        else if (text.size() + static_cast<std::size_t>(n) > static_cast<std::size_t>(kLargestScript))
            failure = "it is larger than 16 MiB";
        else text.append(block, static_cast<std::size_t>(n));
    }
    close(fd);
    return failure.empty();
}

bool install(std::string text, const char* name, void (*at_end)())
{
    if (!script::check(text, name)) return false;
    auto* script_host = new ScriptHost(std::move(text), at_end);
    script_host->keep(set_host(std::unique_ptr<Host>(script_host)));
    return true;
}

}  // namespace

bool use_script_host(const char* path)
{
    std::string text, failure;
    if (!read_script(path, text, failure)) {
        const std::string shown = *path ? escaped(path) : "''";
        std::fprintf(stderr, "* Cannot read the script %s: %s\n", shown.c_str(), failure.c_str());
        return false;
    }
    return install(std::move(text), path, nullptr);
}

bool use_script_text(std::string_view text, const char* name, void (*at_end)())
{
    return install(std::string(text), name, at_end);
}

}  // namespace platform
