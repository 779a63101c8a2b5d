#include "shell/options.h"

#include <cstdlib>
#include <cstring>

#include "platform/escaped.h"

namespace shell {

namespace {

constexpr int kLargestScale = 8;

bool parse_scale(const char* text, int& scale)
{
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    // end == text catches "" and "abc", *end catches "2x". A number too long for long comes back
    // as LONG_MAX or LONG_MIN and fails the range test.
    if (end == text || *end != '\0' || value < 1 || value > kLargestScale)
        return false;
    scale = static_cast<int>(value);
    return true;
}

}  // namespace

bool parse_options(int argc, const char* const* argv, Options& options, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        bool takes_value = std::strcmp(arg, "--script") == 0 || std::strcmp(arg, "--scale") == 0;
        if (takes_value && i + 1 >= argc) {
            error = std::string("* ") + arg + " needs a value";
            return false;
        }
        if (std::strcmp(arg, "--script") == 0) {
            options.script = argv[++i];
            options.scripted = true;
        } else if (std::strcmp(arg, "--window") == 0) {
            options.window = true;
        } else if (std::strcmp(arg, "--help") == 0) {
            options.help = true;
        } else if (std::strcmp(arg, "--version") == 0) {
            options.version = true;
        } else if (std::strcmp(arg, "--no-mouse") == 0) {
            options.no_mouse = true;
        } else if (std::strcmp(arg, "--scale") == 0) {
            if (!parse_scale(argv[++i], options.scale)) {
                error = std::string("* The scale must be a whole number from 1 to 8: ") + platform::escaped(argv[i]);
                return false;
            }
        } else {
            error = std::string("* Unknown argument: ") + platform::escaped(arg);
            return false;
        }
    }
    return true;
}

}  // namespace shell
