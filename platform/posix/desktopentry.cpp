#include "platform/posix/desktopentry.h"

namespace platform::posix {

namespace {

// Characters that the shell would read: an argument holding one is quoted.
constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
// Characters that keep their meaning inside double quotes.
constexpr std::string_view kEscapedInQuotes = "\"`$\\";

std::string DoublePercents(std::string_view text) {
    std::string doubled;
    for (const char c : text) {
        if (c == '%')
            doubled += '%';
        doubled += c;
    }
    return doubled;
}

std::string Quoted(std::string_view argument) {
    std::string quoted = "\"";
    for (const char c : argument) {
        if (kEscapedInQuotes.find(c) != std::string_view::npos)
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace

std::string ExecArgument(std::string_view argument) {
    const bool reserved = argument.find_first_of(kReserved) != std::string_view::npos;
    return DoublePercents(reserved ? Quoted(argument) : std::string(argument));
}

std::string EscapeStringValue(std::string_view value) {
    std::string escaped;
    for (const char c : value) {
        switch (c) {
        case '\\':
            escaped += "\\\\";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\t':
            escaped += "\\t";
            break;
        case '\r':
            escaped += "\\r";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string FormatDesktopEntry(const DesktopEntry& entry) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=" +
           EscapeStringValue(entry.name) +
           "\nExec=" + EscapeStringValue(ExecArgument(entry.executable) + " %f") +
           "\nIcon=" + EscapeStringValue(entry.icon) +
           "\nPath=" + EscapeStringValue(entry.workingFolder) + "\nTerminal=false\n";
}

} // namespace platform::posix
