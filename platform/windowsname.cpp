#include "platform/windowsname.h"

#include "text/cp932.h"
#include "text/cp932_codec.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace platform {

namespace {

constexpr std::size_t kMaxUtf16Units = 255;

bool Reserved(unsigned char c) {
    return c < 0x20 ||
           std::string_view(R"(\/:*?"<>|)").find(static_cast<char>(c)) != std::string_view::npos;
}

// UTF-16 units of a UTF-8 name: one per character, two above U+FFFF.
std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        units += (byte & 0xC0) == 0x80 ? 0 : (byte >= 0xF0 ? 2 : 1);
    }
    return units;
}

// CON, PRN, AUX, NUL, COM1-9 and LPT1-9 name devices, with any extension.
bool DeviceName(std::string_view name) {
    std::string_view stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ')
        stem.remove_suffix(1);
    const std::string upper = text::AnsiUpper(stem);
    static constexpr std::array<std::string_view, 4> kDevices = {"CON", "PRN", "AUX", "NUL"};
    if (std::find(kDevices.begin(), kDevices.end(), upper) != kDevices.end())
        return true;
    return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) &&
           upper[3] >= '1' && upper[3] <= '9';
}

} // namespace

NameFault WindowsNameFault(std::string_view hostName) {
    // A name stored in CP932 is checked in its own characters: a trail byte
    // may be 0x5C or 0x7C and stands for no "\" or "|" there.
    if (!text::IsValidUtf8(hostName))
        return WindowsNameFault(text::Cp932ToUtf8(hostName));
    const std::string_view utf8Name = hostName;
    if (std::any_of(utf8Name.begin(), utf8Name.end(),
                    [](char c) { return Reserved(static_cast<unsigned char>(c)); }))
        return NameFault::Character;
    if (!utf8Name.empty() && (utf8Name.back() == '.' || utf8Name.back() == ' '))
        return NameFault::Ending;
    if (DeviceName(utf8Name))
        return NameFault::Device;
    if (Utf16Length(utf8Name) > kMaxUtf16Units)
        return NameFault::Length;
    return NameFault::None;
}

} // namespace platform
