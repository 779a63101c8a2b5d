#pragma once
// `vorin design`: one design without a window, driven through the panel controls, the
// "Design" button and the main menu exactly as a user would drive them.
#include "design/design.h"
#include "messages/messages.h"
#include "shell/batch_options.h"

namespace shell {

// Runs one design on the program start_up has built, from a fresh design table, and
// hands every message to print; the message sink, the save directory and the response
// repaint are the program's own again afterwards. The result is the exit status, from the
// outcomes of the design and of each output: 0 when the design
// completed and every requested output was written, 3 when all that holds but the design misses
// its mask, a coefficient was saturated or the simulated filter misses the mask, 1 otherwise.
int run_batch(const BatchOptions& options, messages::MessageSink print);

// The whole command: argv[0] is "design". Messages go to stdout, refusals of the
// command line to stderr; the result is the exit status (2 for a bad argument). It runs
// in an Application of its own, so every call starts from the start-up values.
int batch_main(int argc, const char* const* argv);

}  // namespace shell
