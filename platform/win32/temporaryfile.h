#pragma once
// A new file under a temporary name of ours in a folder, that takes its real
// name only when whole; removed when it is never committed. The copy and the
// settings file both write through it.

#include "platform/win32/hostfile.h"

#include <string>

namespace platform::win32 {

class TemporaryFile {
public:
    // Creates the file under a free name in `folder`, open for writing;
    // handle() is invalid (GetLastError() set) on failure.
    explicit TemporaryFile(const std::string& folder);
    // Removes the file unless it was committed.
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    HANDLE handle() const { return m_file.get(); }
    // Closes the file under its temporary name, for a writer that opens it itself.
    void close() { m_file.reset(); }
    bool valid() const { return m_file.valid(); }
    const std::string& path() const { return m_path; }

    // Closes the file, gives it the name `target` and writes the change
    // through; ERROR_SUCCESS, or the error. Without `replace` a name that is
    // taken is kept (MoveFileEx refuses it atomically) and the answer is
    // ERROR_ALREADY_EXISTS.
    DWORD commit(const std::string& target, bool replace);

private:
    std::string m_path;
    Handle m_file;
    bool m_committed = false;
};

// Removes from `folder` the temporaries that a process of this machine left
// behind when it was killed: files whose name is one TemporaryFile gives,
// naming this machine and a process that no longer runs. Nothing else is touched.
void RemoveStaleTemporaries(const std::string& folder);

// The name of a temporary of the process `pid` on this machine (for tests).
std::string TemporaryNameOf(unsigned long pid, unsigned serial);

// Writes all of `bytes` to the open file; false on an error.
bool WriteAll(HANDLE file, std::string_view bytes);

} // namespace platform::win32
