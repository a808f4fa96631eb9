#include "machine/names.h"

#include "text/cp932.h"

namespace machine {

namespace {

struct Parts {
    std::string_view stem;
    std::string_view extension; // after the last period; empty without one
    bool period = false;
};

Parts Split(std::string_view name) {
    const std::size_t dot = text::FindLastOfDbcs(name, ".");
    if (dot == std::string_view::npos)
        return {name, {}, false};
    return {name.substr(0, dot), name.substr(dot + 1), true};
}

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Up to eight bytes, a period and up to three, none of them a blank, a
// control character or one that short names cannot hold.
bool IsShortName(std::string_view name) {
    const Parts parts = Split(name);
    if (parts.stem.empty() || parts.stem.size() > 8 || parts.extension.size() > 3 ||
        (parts.period && parts.extension.empty()) ||
        text::FindDbcs(parts.stem, ".") != std::string_view::npos)
        return false;
    for (std::size_t i = 0; i < name.size(); i += text::CharLength(name, i)) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if (byte <= ' ' || byte == 0x7F ||
            std::string_view("\"*+,/:;<=>?[\\]|").find(static_cast<char>(byte)) !=
                std::string_view::npos)
            return false;
    }
    return true;
}

bool IsONumberName(std::string_view name) {
    const std::string_view stem = Split(name).stem;
    return stem.size() > 1 && (stem.front() == 'O' || stem.front() == 'o') &&
           AllDigits(stem.substr(1));
}

bool IsNumberNcName(std::string_view name) {
    const Parts parts = Split(name);
    return AllDigits(parts.stem) && text::AnsiUpper(parts.extension) == "NC";
}

} // namespace

std::optional<Problem> NameProblem(Names names, std::string_view fileName) {
    switch (names) {
    case Names::Any:
        return std::nullopt;
    case Names::Short:
        if (IsShortName(fileName))
            return std::nullopt;
        return Problem::NotShortName;
    case Names::ONumber:
        if (IsONumberName(fileName))
            return std::nullopt;
        return Problem::NotONumberName;
    case Names::NumberNc:
        break;
    }
    if (IsNumberNcName(fileName))
        return std::nullopt;
    return Problem::NotNumberNcName;
}

} // namespace machine
