#pragma once
// The copy that the windows run: several sources copied into one folder by the
// copy engine, with a progress window, replace questions and error reports of
// its own, the same on every host. Tests put a double in its place.

#include "platform/serviceoverride.h"
#include "shellcopy/copytypes.h"

#include <string>
#include <vector>

class QWidget;

namespace shellcopy {

struct CopyOutcome {
    // The user cancelled, or kept a file from being copied at a question or an error.
    bool aborted = false;
    // The files in place under their target names (platform::PlacedFiles).
    std::vector<CopyJob> placed;
};

class ShellCopy {
public:
    virtual ~ShellCopy() = default;
    // Copies every source into `destination`, each file under its own name: a
    // source with "*" or "?" in its final segment copies every match, a folder
    // is copied with its contents. Paths are in the program's form; the
    // destination may end in "\". The windows it shows belong to `owner`.
    // With `options.verify` each file is read back from the medium and one
    // that differs is an error of its own ("[Copy] Verify" of the settings).
    virtual CopyOutcome copy(QWidget* owner, const std::vector<std::string>& sources,
                             const std::string& destination, CopyOptions options = {}) = 0;
};

// The copy with its windows.
ShellCopy& WindowedShellCopy();
// The shell copy in use: the windowed one, unless an Override<ShellCopy> lives.
inline ShellCopy& CurrentShellCopy() {
    return platform::Override<ShellCopy>::current(WindowedShellCopy());
}

} // namespace shellcopy
