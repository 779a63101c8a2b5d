#include <cstdio>
#include <cstring>
#include <string>

#include "platform/window_host.h"
#include "shell/batch_run.h"
#include "shell/options.h"
#include "shell/startup.h"

int main(int argc, char** argv)
{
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
        return 0;
    }
    if (options.version) {
        std::printf("Vorin %s\n", VORIN_VERSION);
        return 0;
    }
    const bool scripted = !options.script.empty();
    // A script without its window runs on the headless device; a failed window leaves a
    // script running headless, and the interactive program with nothing to show ends.
    if ((!scripted || options.window) && !platform::use_window_host(options.scale) && !scripted)
        return 1;
    return shell::run_interactive(options);
}
