#pragma once
// Opening a file in the application that the desktop associates with its
// type, and an address in the program that handles it (web browser, mail
// program). Tests put a double in place of the desktop's launcher.

#include "platform/serviceoverride.h"

#include <string>

namespace platform {

class Launcher {
public:
    virtual ~Launcher() = default;
    // Hands the file at `programPath` to its application and does not wait;
    // whether an application opens it is not reported.
    virtual void openFile(const std::string& programPath) = 0;
    // Hands the address (CP932) to the program for its scheme, shown as it
    // shows itself, and does not wait; a bare host name and path
    // ("www.example.com/x") is a web address. Nothing is reported.
    virtual void openAddress(const std::string& address) = 0;
};

// The desktop's own launcher, from the host's folder of the platform layer.
Launcher& DesktopLauncher();
// The launcher in use: the desktop's, unless an Override<Launcher> lives.
inline Launcher& CurrentLauncher() {
    return Override<Launcher>::current(DesktopLauncher());
}

} // namespace platform
