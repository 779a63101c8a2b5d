#pragma once
// One `vorin design` run inside the test program, on the run its fixture started.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "shell/batch_options.h"
#include "shell/batch_run.h"
#include "started_program.h"

namespace testing_support {

struct BatchResult {
    int status = -1;
    std::string messages;
};

// Exit statuses of a completed design: 0, or 3 when it misses its mask, as designs on the
// limits windows' default stopband borders mostly do.
inline bool completed(int status) { return status == 0 || status == 3; }

inline std::vector<std::string> split_words(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

inline BatchResult run_design(const std::vector<std::string>& args)
{
    std::vector<const char*> argv{"design"};
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    shell::BatchOptions options;
    std::string error;
    BatchResult result;
    if (!shell::parse_batch_options(static_cast<int>(argv.size()), argv.data(), options, error)) {
        ADD_FAILURE() << error;
        return result;
    }
    result.status = shell::run_batch(options, [&](std::string_view text) { result.messages.append(text); });
    return result;
}

}  // namespace testing_support
