#include "platform/fileread.h"

#include "platform/win32/hostfile.h"

namespace platform {

std::optional<std::string> ReadFileStart(std::string_view programPath, std::size_t limit) {
    if (programPath.empty())
        return std::nullopt;
    return win32::ReadHostFile(std::string(programPath), limit);
}

} // namespace platform
