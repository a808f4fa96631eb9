#include "platform/temporaryname.h"

#include <cctype>

namespace platform {

namespace {

constexpr std::string_view kPrefix = ".tessivar-";
constexpr std::string_view kSuffix = ".tmp";
constexpr std::size_t kTagLength = 32;
constexpr std::size_t kMostDigits = 9;

bool IsNumber(std::string_view text) {
    return !text.empty() && text.size() <= kMostDigits &&
           text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string Head(std::string_view hostTag) {
    return std::string(kPrefix) + std::string(hostTag) + '-';
}

} // namespace

std::string HostTagOf(std::string_view machineName) {
    std::string kept;
    for (const char c : machineName) {
        if (kept.size() == kTagLength)
            break;
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-')
            kept += c;
    }
    return kept.empty() ? std::string("host") : kept;
}

std::string TemporaryName(std::string_view hostTag, unsigned long pid, unsigned serial) {
    return Head(hostTag) + std::to_string(pid) + '-' + std::to_string(serial) +
           std::string(kSuffix);
}

unsigned long TemporaryOwner(std::string_view name, std::string_view hostTag) {
    const std::string head = Head(hostTag);
    if (!name.starts_with(head) || !name.ends_with(kSuffix) ||
        name.size() < head.size() + kSuffix.size())
        return 0;
    name = name.substr(head.size(), name.size() - head.size() - kSuffix.size());
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || !IsNumber(name.substr(0, dash)) ||
        !IsNumber(name.substr(dash + 1)))
        return 0;
    return std::stoul(std::string(name.substr(0, dash)));
}

} // namespace platform
