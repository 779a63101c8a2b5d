#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/web_host.h"
#include "shell/options.h"
#include "shell/startup.h"
#include "shell/web_link.h"

namespace {

int run(int argc, char** argv)
{
    // The page's file system would otherwise make every saved file unreadable (mode 000).
    umask(022);
    // The files the program writes are offered as downloads from here, apart from the
    // pictures it ships.
    setenv("BMP", "/vorin", 0);
    chdir("/home/web_user");
    shell::Options options;
    std::string error;
    if (!shell::parse_options(argc, argv, options, error)) {
        std::fprintf(stderr, "%s\n%s\n", error.c_str(), shell::kUsage);
        return 2;
    }
    // The page shows what the desktop program prints for these, and that the run ended.
    if (options.help) {
        std::fputs(shell::kHelp, stdout);
        return 0;
    }
    if (options.version) {
        std::printf("Vorin %s\n", VORIN_VERSION);
        return 0;
    }
    options.echo_messages = true;
    platform::use_web_host();
    platform::set_web_idle_proc(shell::share_design_with_page);
    return shell::run_interactive(options);
}

}  // namespace

// The program in a web page. The page passes the words of its address's query as
// arguments, so "?--no-mouse" works as on the command line; a script chosen on the page
// plays there. A return from main after the program has waited for the page would not
// end the run: the exit is explicit, and the page says the program has ended.
int main(int argc, char** argv) { std::exit(run(argc, argv)); }
