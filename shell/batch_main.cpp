#include <cstdio>
#include <string>
#include <string_view>

#include "shell/batch_run.h"
#include "shell/startup.h"

namespace shell {

int batch_main(int argc, const char* const* argv)
{
    BatchOptions options;
    std::string error;
    if (!parse_batch_options(argc, argv, options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(batch_help(), stdout);
        return 0;
    }
    // The start-up text belongs to the interactive screen; only the design's own
    // messages are printed.
    if (!start_up(false))
        return 1;
    return run_batch(options, [](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); });
}

}  // namespace shell
