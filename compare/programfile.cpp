/*
 * Reads a program file whole and names why a read failed.
 */
#include "compare/programfile.h"

#include "platform/fileread.h"
#include "platform/filesystem.h"

namespace compare {

ProgramFile ReadProgramFile(const std::string& path) {
    // Asking for one byte past the limit separates a file of exactly kProgramLimit bytes from a
    // larger one.
    std::optional<std::string> bytes = platform::ReadFileStart(path, kProgramLimit + 1);
    if (!bytes) {
        return {std::nullopt, platform::FileExists(path) ? Problem::Kind::FileNotRegular
                                                         : Problem::Kind::FileNotFound};
    }
    if (bytes->size() > kProgramLimit)
        return {std::nullopt, Problem::Kind::FileTooLarge};
    return {std::move(bytes)};
}

} // namespace compare
