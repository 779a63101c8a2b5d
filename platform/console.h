#pragma once
// The console key functions of the run-time library, on the BIOS keyboard buffer.
namespace platform {

// Nonzero when a key is waiting (or the second half of an extended key).
int kbhit();

// Reads a key without echo, waiting for one. An extended key reads as 0, and the next
// call gives its scan code.
int getch();

}  // namespace platform
