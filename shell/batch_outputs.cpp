#include "shell/batch_outputs.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/escaped.h"

namespace shell {

namespace {

namespace fs = std::filesystem;

struct Output {
    const char* option;
    std::string path;
};

std::vector<Output> named_outputs(const BatchOptions& o)
{
    const std::pair<const char*, const std::string*> outputs[] = {
        {"--response", &o.response}, {"--plot", &o.plot},     {"--roots", &o.roots},
        {"--sos", &o.sos},           {"--matlab", &o.matlab}, {"--c-header", &o.c_header}};
    std::vector<Output> named;
    for (const auto& [option, path] : outputs)
        if (!path->empty() && *path != "-")
            named.push_back({option, *path});
    return named;
}

// The files the main menu's commands write for the design's title.
std::vector<Output> title_files(const BatchOptions& o)
{
    std::vector<Output> files;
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

// Where a name leads once its directories' links are followed; the last part too where
// it exists.
fs::path resolved(const std::string& name)
{
    std::error_code failure;
    const fs::path whole = fs::absolute(name, failure);
    const fs::path real = fs::weakly_canonical(whole, failure);
    return failure ? whole.lexically_normal() : real.lexically_normal();
}

bool same_file(const std::string& a, const std::string& b)
{
    std::error_code failure;
    return fs::equivalent(a, b, failure) || resolved(a) == resolved(b);
}

}  // namespace

std::string output_named_twice(const BatchOptions& o)
{
    const std::vector<Output> named = named_outputs(o);
    std::vector<Output> others = named;
    const std::vector<Output> titled = title_files(o);
    others.insert(others.end(), titled.begin(), titled.end());
    for (std::size_t i = 0; i < named.size(); ++i)
        for (std::size_t j = i + 1; j < others.size(); ++j)
            if (same_file(named[i].path, others[j].path))
                return std::string(named[i].option) + " and " + others[j].option + " name the same file " +
                       platform::escaped(others[j].path);
    return {};
}

}  // namespace shell
