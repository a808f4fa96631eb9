#include "calls/callsettings.h"

#include "calls/programnumber.h"

namespace calls {

namespace {

std::optional<CallCode> ParseCallCode(const std::string& key, const std::string& value) {
    const char letter = static_cast<char>(key.empty() ? 0 : key[0] & ~0x20);
    if (key.size() < 2 || letter < 'A' || letter > 'Z')
        return std::nullopt;
    const std::string code = CodeValue(std::string_view(key).substr(1));
    const auto program = ProgramNumberOfName(value);
    if (code.empty() || !program || value.find('.') != std::string::npos)
        return std::nullopt;
    return CallCode{letter, code, *program};
}

} // namespace

ScanRules ReadScanRules(const Profile& profile) {
    ScanRules rules;
    const auto digits = profile.value("Calls", "ProgramDigits");
    if (digits == "4" || digits == "5" || digits == "8")
        rules.programDigits = static_cast<std::size_t>(std::stoi(*digits));
    for (const auto& [key, value] : profile.entries("CallCodes")) {
        if (auto code = ParseCallCode(key, value))
            rules.codes.push_back(std::move(*code));
    }
    return rules;
}

} // namespace calls
