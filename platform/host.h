#pragma once
// The host the program runs on: where input comes from and where the picture and the
// beep go. Platform code knows only this interface; main chooses the backend at start.
#include <memory>
#include <string>

namespace platform {

class Host {
public:
    virtual ~Host() = default;
    // Delivers pending host input into the input model and shows the screen when it has
    // changed. may_wait: the caller is the one waiting point of a loop, so a poll that
    // finds nothing new may sleep until the next host event arrives.
    // The result is false when no more input can ever arrive.
    virtual bool poll(bool may_wait) = 0;
    // Shows the screen when it has changed, without taking input.
    virtual void show() = 0;
    // The program reads the pointer again after a stretch when it did not: input that
    // arrived meanwhile is taken now, while the pointer still counts as unwatched.
    virtual void pointer_read_resumes() {}
    // The program put the pointer somewhere (screen pixels): a host whose own pointer
    // gives the positions moves it there too, or the next event would take it back.
    virtual void warp_pointer(int /*x*/, int /*y*/) {}
    // A line of text is being edited in this screen rectangle (width 0: the edit is
    // over), so a host without a keyboard of its own can bring one up over it.
    virtual void text_entry(int /*x*/, int /*y*/, int /*width*/, int /*height*/) {}
    virtual void beep(int frequency_hz, int duration_ms) = 0;
};

// Installs a host; the previous one is returned so a wrapping host can keep it.
std::unique_ptr<Host> set_host(std::unique_ptr<Host> host);
Host& host();

// The default: no window, no input but what is fed, silent.
void use_headless_host();

// Closing the window asked the program to quit. The request is taken (and cleared) by
// the one who will ask the user, the way the menu's quit does.
void request_quit();
bool take_quit_request();

// A file handed to the program from outside (dropped on the web page or chosen with its
// "Open design..." button), to be opened as the menu would open it; taken like a quit.
void request_open(std::string path);
bool take_open_request(std::string& path);

// A read must wait for a key that no host can deliver any more (a headless run with its
// input used up): it would hang, so the run ends with exit status 1 and a "* " line.
[[noreturn]] void input_ended();

}  // namespace platform
