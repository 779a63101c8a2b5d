#pragma once
// Start-up of the interactive program, split so that tests can build the same first
// screen on the headless device and drive it from there.
namespace shell {

struct Options;

// Prepares the design table, starts the toolkit, creates every object, connects the
// hooks, opens the first windows, prints the start-up text and loads design 1.
// echo_messages: messages also go to stdout. False, with one "* " line on stderr and
// nothing started, when not even one design's buffers can be obtained.
bool start_up(bool echo_messages = false);

// Runs the event loop on the Approximation window until the user confirms "Quit?",
// then leaves graphics mode.
void run_until_quit();

// Once the display host is chosen: the script host when a script is given, the pointer
// as the options say, the start-up and the event loop. The exit status of the program.
int run_interactive(const Options& options);

}  // namespace shell
