#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/window_host.h"
#include "shell/batch_run.h"
#include "shell/options.h"
#include "shell/startup.h"

namespace {

// What --help and --version print is an output like any other: lost, it fails the run.
int printed(int status)
{
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return status;
    std::fprintf(stderr, "* Cannot write standard output: %s\n", std::strerror(errno));
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    // A reader that went away is an output that could not be written, reported as such,
    // not the end of the program with its temporaries left behind.
    std::signal(SIGPIPE, SIG_IGN);
    if (argc > 1 && std::strcmp(argv[1], "design") == 0)
        return shell::batch_main(argc - 1, argv + 1);
    shell::Options options;
    std::string error;
    if (!shell::parse_options(argc, argv, options, error)) {
        std::fprintf(stderr, "%s\n%s\n", error.c_str(), shell::kUsage);
        return 2;
    }
    if (options.help) {
        std::fputs(shell::kHelp, stdout);
        return printed(0);
    }
    if (options.version) {
        std::printf("Vorin %s\n", VORIN_VERSION);
        return printed(0);
    }
    const bool scripted = options.scripted;
    // A script without its window runs on the headless device; a failed window leaves a
    // script running headless, and the interactive program with nothing to show ends.
    if ((!scripted || options.window) && !platform::use_window_host(options.scale) && !scripted)
        return 1;
    return shell::run_interactive(options);
}
