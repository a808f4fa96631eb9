#pragma once
// Running tessivar-cli's commands in place; on POSIX drive C: on a temporary library.

#include "cli/commands.h"
#include "platform/filesystem.h"
#include "platform/settingsfile.h"
#include "tests/support/programfolder.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include "tests/support/tempfolder.h"
#endif

#include <sstream>
#include <string>
#include <vector>

namespace cli::test {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs the command line in place, with `input` as its standard input.
inline Outcome RunCli(const std::vector<std::string>& args, const std::string& input = {},
                      bool progress = false) {
    std::istringstream in(input);
    std::ostringstream out, err;
    Console console{in, out, err, progress};
    const int status = cli::Run(args, console);
    return {status, out.str(), err.str()};
}

// A test folder named by a program path on every host, with the settings
// file that the commands read in it.
class ProgramFolderTest : public ::testing::Test {
protected:
    platform::test::ProgramFolder folder;

private:
    platform::SettingsFile m_settings{*platform::HostPath(folder / "\\tessivar.INI")};
    platform::Override<platform::SettingsFile> m_override{m_settings};
};

#ifndef _WIN32
class CliTest : public platform::test::DriveCTest {
protected:
    Outcome run(const std::vector<std::string>& args, const std::string& input = {},
                bool progress = false) {
        return RunCli(args, input, progress);
    }

    // The settings file that the commands read the drive table from.
    platform::SettingsFile settings{c / "settings/tessivar.INI"};

private:
    platform::Override<platform::SettingsFile> m_settings{settings};
};
#endif

} // namespace cli::test
