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
    if (file.path().empty())
        return false;
    {
        const win32::Handle out(CreateFileA(file.path().c_str(), GENERIC_WRITE, 0, nullptr,
                                            TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!out.valid() || !win32::WriteAll(out.get(), bytes) || !FlushFileBuffers(out.get()))
            return false;
    }
    return file.commit(hostPath, true) == ERROR_SUCCESS;
}

} // namespace platform
