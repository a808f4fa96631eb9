#pragma once
// A fresh folder for a test, named by a program path on every host: on POSIX
// drive C: mapped onto a temporary folder, on Windows a new folder in the
// system's temporary folder. Files are made through the program's own
// services, so the same test runs against either implementation.

#include <memory>
#include <string>
#include <string_view>

namespace platform::test {

class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    // The folder as a program path without a closing separator ("C:" on POSIX).
    const std::string& root() const { return m_root; }
    // root() + `relative` ("\NC\A.NC").
    std::string operator/(std::string_view relative) const;
    // Makes the folders of `relative` ("\NC\SUB"), one level at a time.
    void folder(std::string_view relative) const;
    // Writes a file, making its folders first.
    void file(std::string_view relative, std::string_view bytes = {}) const;

private:
    struct Host;
    std::unique_ptr<Host> m_host;
    std::string m_root;
};

} // namespace platform::test
