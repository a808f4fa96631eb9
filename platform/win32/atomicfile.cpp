#include "platform/atomicfile.h"

#include "platform/win32/temporaryfile.h"

namespace platform {

// Windows has no execute permission to give, so `permissions` changes nothing
// here; a read-only file is not replaced, as on POSIX a file the process may
// not write.
bool ReplaceHostFile(const std::string& hostPath, std::string_view bytes, Permissions) {
    const DWORD old = GetFileAttributesA(hostPath.c_str());
    if (old != INVALID_FILE_ATTRIBUTES && (old & FILE_ATTRIBUTE_READONLY) != 0)
        return false;
    win32::TemporaryFile file(win32::FolderOf(hostPath));
    return file.valid() && win32::WriteAll(file.handle(), bytes) &&
           FlushFileBuffers(file.handle()) && file.commit(hostPath, true) == ERROR_SUCCESS;
}

} // namespace platform
