#pragma once
// What the file writer keeps of each file of a set between staging and commit.
#include <sys/types.h>

#include <memory>
#include <string>

#include "platform/file_set.h"

namespace platform {

struct FileSet::Staged {
    std::string target;
    std::unique_ptr<char[]> temporary;   // null for a node written in place, or once renamed
    std::unique_ptr<char[]> kept;        // the old file, beside it while the set is committed
    bool existed = false;                // there was a file to replace
    bool may_link = true;                // a hard link to it is one this process can remove
    int fd = -1;                         // the node written in place
    std::string bytes;                   // what goes to that node on commit
};

// The hidden names a target's temporaries and kept files start with: ".NAME." beside it
// (NAME shortened where the whole would pass NAME_MAX), followed by "PID.XXXXXX".
std::string hidden_prefix(const std::string& target);
std::unique_ptr<char[]> hidden_template(const std::string& target);

// The directory that holds path, as open() takes it.
std::string directory_of(const std::string& path);

// The fault the test hook names for this step, or 0.
int injected_fault(FaultPoint point, const std::string& target);

}  // namespace platform
