#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "shell/batch_run.h"
#include "shell/startup.h"

namespace shell {

namespace {

// The first failure of the stream the messages go to, which is then reported once.
int message_failure = 0;

void print_to(std::FILE* stream, std::string_view text)
{
    if (std::fwrite(text.data(), 1, text.size(), stream) != text.size() && message_failure == 0)
        message_failure = errno != 0 ? errno : EIO;
}

// A full or closed standard output is an output that was not written.
int with_output_checked(int status)
{
    if (std::fflush(stdout) != 0 && message_failure == 0)
        message_failure = errno;
    if (message_failure == 0 && !std::ferror(stdout))
        return status;
    std::fprintf(stderr, "* Cannot write standard output: %s\n", std::strerror(message_failure ? message_failure : EIO));
    // A design that only misses its mask has still lost its output.
    return status == 0 || status == 3 ? 1 : status;
}

}  // namespace

int batch_main(int argc, const char* const* argv)
{
    BatchOptions options;
    std::string error;
    if (!preload_design_file(argc, argv, options, error)) {
        std::fprintf(stdout, "%s\n", error.c_str());
        return with_output_checked(1);
    }
    if (!parse_batch_options(argc, argv, options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        print_to(stdout, batch_help());
        return with_output_checked(0);
    }
    // The start-up text belongs to the interactive screen; only the design's own
    // messages are printed.
    if (!start_up(false))
        return 1;
    // A file written to standard output keeps it to itself.
    std::FILE* messages = writes_standard_output(options) ? stderr : stdout;
    return with_output_checked(run_batch(options, [messages](std::string_view text) { print_to(messages, text); }));
}

}  // namespace shell
