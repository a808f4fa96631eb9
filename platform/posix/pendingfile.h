#pragma once
// A new file being written in a folder, that takes its real name only when
// whole: the copy and the settings file both write through it. Flushing is the
// caller's choice (the settings file flushes each write, the copy flushes the
// medium once at the end).

#include <string>
#include <sys/types.h>

namespace platform::posix {

enum class Temporary {
    Unnamed, // O_TMPFILE, linked in when whole: a killed process leaves nothing
    Named,   // a hidden name of ours, renamed when whole
};

// Unnamed where the host can link an open file in (/proc mounted), else Named.
// A folder whose file system has no unnamed files falls back to Named.
Temporary HostTemporary();

class PendingFile {
public:
    // Opens the new file in `folder`; fd() is -1 (with errno set) on failure.
    PendingFile(const std::string& folder, mode_t mode, Temporary kind = HostTemporary());
    // Closes the file and removes it unless it was committed.
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    int fd() const { return m_fd; }
    // True while the file has a temporary name of ours (it is renamed when committed).
    bool named() const { return !m_name.empty(); }

    // Gives the whole file the host path `target` (in the same folder) and
    // closes it; 0, or the errno of the failure. Without `replace` a name that
    // is taken is kept and the answer is EEXIST.
    int commit(const std::string& target, bool replace);

private:
    int createNamed(mode_t mode);
    bool linkUnder(const std::string& name);
    bool moveTo(const std::string& target, bool replace) const;
    std::string nextName() const;

    std::string m_folder;
    std::string m_name; // of a named temporary; empty for an unnamed one
    int m_fd = -1;
};

// Removes from `folder` the named temporaries that a process of this machine
// left behind when it was killed: files whose name is one PendingFile gives,
// naming this host and a process that no longer runs. Nothing else is touched.
void RemoveStaleTemporaries(const std::string& folder);

// The name of a temporary of the process `pid` on this host (for tests).
std::string TemporaryNameOf(int pid, unsigned serial);

} // namespace platform::posix
