#include "platform/launcher.h"

#include "platform/win32/hostfile.h"

#include <shellapi.h>

namespace platform {

namespace {

// A web address without its scheme ("www.example.com/x") is an http address,
// as browsers take it; one with a scheme ("mailto:", "https://") stays.
std::string WithScheme(const std::string& address) {
    const std::size_t colon = address.find(':');
    const bool hasScheme = colon != std::string::npos && colon > 1 &&
                           address.find_first_of("/.") > colon;
    return hasScheme ? address : "http://" + address;
}

class ShellLauncher final : public Launcher {
public:
    void openFile(const std::string& programPath) override { open(programPath); }
    void openAddress(const std::string& address) override { open(WithScheme(address)); }

private:
    static void open(const std::string& what) {
        ShellExecuteA(nullptr, "open", what.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    }
};

} // namespace

Launcher& DesktopLauncher() {
    static ShellLauncher launcher;
    return launcher;
}

} // namespace platform
