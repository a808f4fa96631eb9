#pragma once
// The freedesktop desktop entry that stands for a shortcut on this host: the
// file that desktops and file managers read to show and start a program.

#include <string>
#include <string_view>

namespace platform::posix {

struct DesktopEntry {
    std::string name;          // UTF-8, as the desktop shows it
    std::string executable;    // host path
    std::string workingFolder; // host path
    std::string icon;          // an icon theme name
};

// The entry's text (UTF-8). The program is started with the file that it is
// given (a file handed to it through "Open with") as its first argument.
std::string FormatDesktopEntry(const DesktopEntry& entry);

// One argument of an Exec value, before the string escapes: in double quotes
// when it holds a reserved character, with `"`, `` ` ``, `$` and `\` escaped
// inside them; every literal "%" doubled.
std::string ExecArgument(std::string_view argument);

// A string value's escapes: backslash, newline, tab and carriage return.
std::string EscapeStringValue(std::string_view value);

} // namespace platform::posix
