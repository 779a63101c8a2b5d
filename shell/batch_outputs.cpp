#include "shell/batch_outputs.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace shell {

namespace {

namespace fs = std::filesystem;

struct TitleFile {
    const char* option;
    std::string path;
};

// The files the main menu's commands write for the design's title.
std::vector<TitleFile> title_files(const BatchOptions& o)
{
    std::vector<TitleFile> files;
    const std::string base = (o.dir == "." ? std::string() : o.dir + "/") + o.title + ".";
    if (o.save) {
        for (const char* extension : o.time == 1 ? std::vector<const char*>{"ps", "es", "rps", "res"}
                                                 : std::vector<const char*>{"pz", "ez", "rpz", "rez"})
            files.push_back({"--save", base + extension});
        if (o.biquads || o.multipliers)
            files.push_back({"--save", base + "biq"});
    }
    if (o.multipliers)
        files.push_back({"--multipliers", base + "mul"});
    return files;
}

// Where a name leads once its directories' links are followed, the last part's too
// where it exists.
fs::path resolved(const std::string& name)
{
    std::error_code failure;
    const fs::path whole = fs::absolute(name, failure);
    const fs::path real = fs::weakly_canonical(whole, failure);
    return failure ? whole.lexically_normal() : real.lexically_normal();
}

}  // namespace

bool same_file(const std::string& a, const std::string& b)
{
    std::error_code failure;
    return fs::equivalent(a, b, failure) || resolved(a) == resolved(b);
}

const char* title_file_option(const BatchOptions& options, const std::string& path)
{
    for (const TitleFile& file : title_files(options))
        if (same_file(path, file.path))
            return file.option;
    return nullptr;
}

}  // namespace shell
