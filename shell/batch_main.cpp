#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "shell/application.h"
#include "shell/batch_run.h"
#include "shell/startup.h"

namespace shell {

namespace {

// The first failure of the stream the messages go to, which is then reported once.
struct Output {
    int failure = 0;

    void print(std::FILE* stream, std::string_view text)
    {
        if (std::fwrite(text.data(), 1, text.size(), stream) != text.size() && failure == 0)
            failure = errno != 0 ? errno : EIO;
    }

    // A full or closed standard output is an output that was not written.
    int checked(int status)
    {
        if (std::fflush(stdout) != 0 && failure == 0)
            failure = errno;
        if (failure == 0 && !std::ferror(stdout))
            return status;
        std::fprintf(stderr, "* Cannot write standard output: %s\n", std::strerror(failure ? failure : EIO));
        // A design that only misses its mask has still lost its output.
        return status == 0 || status == 3 ? 1 : status;
    }
};

}  // namespace

int batch_main(int argc, const char* const* argv)
{
    Application application;
    Output output;
    BatchOptions options;
    std::string error;
    if (!preload_design_file(argc, argv, options, error)) {
        std::fprintf(stdout, "%s\n", error.c_str());
        return output.checked(1);
    }
    if (!parse_batch_options(argc, argv, options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        output.print(stdout, batch_help());
        return output.checked(0);
    }
    // The start-up text belongs to the interactive screen; only the design's own
    // messages are printed.
    if (!start_up(false))
        return 1;
    // A file written to standard output keeps it to itself.
    std::FILE* messages = writes_standard_output(options) ? stderr : stdout;
    return output.checked(run_batch(options, [&](std::string_view text) { output.print(messages, text); }));
}

}  // namespace shell
