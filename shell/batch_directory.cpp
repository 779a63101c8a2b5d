#include "shell/batch_directory.h"

#include <filesystem>
#include <system_error>

#include "messages/messages.h"
#include "messages/refusals.h"

namespace shell {

bool make_save_directory(const std::string& directory)
{
    std::error_code error;
    if (std::filesystem::is_directory(directory, error))
        return true;
    std::filesystem::create_directories(directory, error);
    if (!error && std::filesystem::is_directory(directory, error))
        return true;
    messages::XREFUSE("Cannot create the directory %s: %s\n", directory.c_str(),
            error ? error.message().c_str() : "a file of that name is in the way");
    return false;
}

}  // namespace shell
