#include "core/linkfilereader.h"

#include "core/apperror.h"
#include "core/linkfile.h"
#include "platform/fileread.h"

std::vector<std::string> ReadLinkFile(const std::string& path) {
    const auto bytes = platform::ReadFileStart(path);
    if (!bytes)
        throw CannotOpenError(path);
    return SplitLinkFileLines(*bytes);
}
