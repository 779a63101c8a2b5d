#include "platform/host.h"

#include <cstdio>
#include <cstdlib>

#include "platform/machine.h"

namespace platform {

namespace {

class HeadlessHost final : public Host {
public:
    bool poll(bool) override { return false; }
    void show() override {}
    void beep(int, int) override {}
};

std::unique_ptr<Host>& current()
{
    static std::unique_ptr<Host> host = std::make_unique<HeadlessHost>();
    return host;
}

}  // namespace

std::unique_ptr<Host> set_host(std::unique_ptr<Host> host)
{
    // The caller now owns the old host; dropping the result destroys it and leaves earlier
    // references from host() dangling.
    std::unique_ptr<Host> previous = std::move(current());
    current() = std::move(host);
    return previous;
}

Host& host() { return *current(); }

void use_headless_host() { set_host(std::make_unique<HeadlessHost>()); }

void request_quit() { machine().quit_requested = true; }

bool take_quit_request()
{
    Machine& m = machine();
    const bool requested = m.quit_requested;
    m.quit_requested = false;
    return requested;
}

void request_open(std::string path) { machine().open_requested = std::move(path); }

bool take_open_request(std::string& path)
{
    Machine& m = machine();
    if (m.open_requested.empty())
        return false;
    path = std::move(m.open_requested);
    m.open_requested.clear();
    return true;
}

void input_ended()
{
    std::fflush(stdout);
    std::fputs("* No input is left to wait for: the run ends\n", stderr);
    std::exit(1);
}

}  // namespace platform
