#include "fuzz/checks.h"

#include "calls/programnumber.h"
#include "calls/scanner.h"
#include "compare/programtext.h"
#include "core/apperror.h"
#include "core/linkfile.h"
#include "core/profile.h"
#include "core/settings.h"
#include "core/textpreview.h"
#include "fuzz/hostfixture.h"
#include "machine/findingtext.h"
#include "machine/programcheck.h"
#include "platform/filesystem.h"
#include "platform/pathmap.h"
#include "resolve/entryline.h"
#include "resolve/resolve.h"
#include "text/cp932.h"
#include "text/programpath.h"
#include "text/qt/qtext.h"

#include <algorithm>

namespace fuzz {
namespace {

// The link file's text as its lines must give it back: up to the first NUL,
// each line end one "\n", no line end after the last line.
std::string ExpectedLines(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find('\0'));
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;
        text += bytes[i] == '\r' ? '\n' : bytes[i];
    }
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

Finding CheckShownLine(const std::string& line) {
    const std::string display = DisplayLine(line);
    if (text::Contains(display, "\t") || (!text::Contains(line, "\t") && display != line))
        return "tabs not expanded, or a line without tabs changed";
    const std::size_t shown = ShownLength(display);
    if (shown > std::min(display.size(), kShownLineBytes))
        return "the shown part is longer than the line or the limit";
    if (shown < display.size() && text::IsTrailPosition(display, shown))
        return "the shown part ends inside a double-byte character";
    if (!display.starts_with(EntryLabel(display)) || !display.starts_with(text::FolderOf(display)))
        return "the label or the folder is not the start of the line";
    if (!EntryLabel(display).empty() && !text::Contains(display, "FILE="))
        return "a line without \"FILE=\" has a label";
    text::ToQString(ShownPart(display));
    return std::nullopt;
}

Finding CheckLinkFile(std::string_view bytes) {
    const std::vector<std::string> lines = SplitLinkFileLines(bytes);
    std::string joined;
    for (const std::string& line : lines) {
        if (line.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
            return "a line holds a line break or a NUL";
        joined += (&line == &lines.front() ? "" : "\n") + line;
        if (Finding finding = CheckShownLine(line))
            return finding;
    }
    if (joined != ExpectedLines(bytes))
        return "the lines do not give back the text";
    return std::nullopt;
}

// Bytes 0 and 1 give the lengths of the old and the new text, which follow
// them; the rest is the text to replace in.
Finding CheckReplaceAll(std::string_view bytes) {
    if (bytes.size() < 2)
        return std::nullopt;
    const std::size_t oldLength = 1 + static_cast<unsigned char>(bytes[0]) % 6;
    const std::size_t newLength = static_cast<unsigned char>(bytes[1]) % 6;
    bytes.remove_prefix(2);
    const std::string oldText(bytes.substr(0, oldLength));
    bytes.remove_prefix(oldText.size());
    const std::string newText(bytes.substr(0, newLength));
    bytes.remove_prefix(newText.size());
    const std::string text(bytes);
    if (ReplaceAll(text, oldText, oldText) != text)
        return "replacing a text by itself changed it";
    const std::string replaced = ReplaceAll(text, oldText, newText);
    if (text::FindDbcs(text, oldText) == std::string::npos && replaced != text)
        return "a text without an occurrence changed";
    const long grown = static_cast<long>(replaced.size()) - static_cast<long>(text.size());
    const long step = static_cast<long>(newText.size()) - static_cast<long>(oldText.size());
    if (step == 0 ? grown != 0 : (grown % step != 0 || grown / step < 0))
        return "the length changed by no whole number of replacements";
    return std::nullopt;
}

Finding CheckResolve(std::string_view bytes) {
    if (Finding finding = CheckReplaceAll(bytes))
        return finding;
    const std::string line(bytes);
    ResolveEntryPath(text::AnsiUpper(CutComment(line)));
    if (const std::optional<std::string> edit = EditPathOf(line)) {
        if (text::FindDbcs(*edit, " ") != std::string::npos ||
            text::FindDbcs(*edit, "\t") != std::string::npos)
            return "the edit path keeps a blank";
    }
    SearchTargetOf(line);
    return std::nullopt;
}

// The settings that a profile holds, as the window would save them.
std::string SavedSettings(const Profile& profile) {
    Profile saved;
    WriteSettings(ReadSettings(profile), saved);
    return saved.text();
}

Finding CheckProfile(std::string_view bytes) {
    Profile profile = Profile::Parse(bytes);
    const Profile again = Profile::Parse(profile.text());
    if (again.text() != profile.text())
        return "a written profile reads back as another";
    for (const std::string_view section : {"Main", "Recent File List", "Setting", "Drives"}) {
        if (again.entries(section) != profile.entries(section))
            return "a section reads differently after writing";
    }
    if (SavedSettings(again) != SavedSettings(profile))
        return "the settings read differently after writing";
    const std::string value(bytes.substr(bytes.size() - std::min<std::size_t>(bytes.size(), 40)));
    if (Profile::CanHold(value)) {
        profile.setValue("Fuzz", "Key", value);
        if (Profile::Parse(profile.text()).value("Fuzz", "Key") != value)
            return "a value set reads back as another";
    }
    return std::nullopt;
}

Finding CheckHostPath(std::string_view bytes) {
    const HostFixture& fixture = HostFixture::Instance();
    if (const auto path = platform::NormalisePath(bytes, "C:\\WORK")) {
        const std::string formatted = platform::FormatProgramPath(*path);
        const auto again = platform::NormalisePath(formatted, "C:\\WORK");
        if (!again || *again != *path)
            return "a normalised path normalises to another";
    }
    if (const std::optional<std::string> host = platform::HostPath(bytes)) {
        if (!host->starts_with(fixture.root()) || host->find('\0') != std::string::npos)
            return "a host path lies outside its drive or holds a NUL";
        platform::ProgramPathOf(*host);
    }
    return std::nullopt;
}

Finding CheckPreview(std::string_view bytes) {
    const auto length = static_cast<std::int32_t>(std::min<std::size_t>(bytes.size(), 1 << 30));
    const std::string_view probe = bytes.substr(0, static_cast<std::size_t>(kTextProbeLength));
    if (IsTextFile(bytes.data(), length) != (probe.find('\0') == std::string_view::npos))
        return "the text test disagrees with the NULs of the first bytes";
    const std::string preview = PreviewText(bytes);
    if (preview.find_first_of(std::string_view("\r\0", 2)) != std::string::npos)
        return "the preview holds a CR or a NUL";
    if (preview.size() > bytes.size())
        return "the preview is longer than the file";
    text::ToQString(preview);
    return std::nullopt;
}

bool IsCanonicalNumber(const std::string& number) {
    return !number.empty() && number.find_first_not_of("0123456789") == std::string::npos &&
           (number == "0" || number.front() != '0');
}

Finding CheckCallList(std::string_view bytes, const std::vector<calls::Call>& found) {
    for (const calls::Call& call : found) {
        const std::string_view written = call.written;
        if (written.empty() || written.size() > calls::kWrittenLimit + 3)
            return "a call is written empty or longer than its limit";
        if (!written.ends_with("...") && bytes.find(written) == std::string_view::npos)
            return "a call as written is not in the program";
        if (!call.program.empty() && !IsCanonicalNumber(call.program))
            return "a program number is not digits without leading zeros";
    }
    return std::nullopt;
}

// Blocks are lines: the calls of the whole are those of its lines in order.
Finding CheckCalls(std::string_view bytes) {
    calls::ScanRules rules;
    rules.codes = {{'G', "100", "9010"}, {'M', "60", "9020"}};
    for (const std::size_t digits : {std::size_t{4}, std::size_t{8}}) {
        rules.programDigits = digits;
        const std::vector<calls::Call> whole = calls::ScanCalls(bytes, rules);
        std::vector<calls::Call> byLine;
        for (std::size_t start = 0; start <= bytes.size();) {
            const std::size_t end = std::min(bytes.find_first_of("\r\n", start), bytes.size());
            for (calls::Call& call : calls::ScanCalls(bytes.substr(start, end - start), rules))
                byLine.push_back(std::move(call));
            start = end + 1;
        }
        const auto same = [](const calls::Call& a, const calls::Call& b) {
            return a.written == b.written && a.program == b.program;
        };
        if (!std::equal(whole.begin(), whole.end(), byLine.begin(), byLine.end(), same))
            return "the calls of the whole differ from those of its lines";
        if (Finding finding = CheckCallList(bytes, whole))
            return finding;
    }
    for (const auto& number :
         {calls::ProgramNumberOfText(bytes), calls::ProgramNumberOfName(bytes)}) {
        if (number && !IsCanonicalNumber(*number))
            return "a program's own number is not digits without leading zeros";
    }
    return std::nullopt;
}

// Every machine of a settings file is read, or refused with a message that
// names its section; a character list is read, or refused in words.
Finding CheckMachineProfile(std::string_view bytes) {
    const Profile profile = Profile::Parse(bytes);
    for (const std::string& name : machine::MachineNames(profile)) {
        try {
            machine::ReadRules(profile, name);
        } catch (const AppError& error) {
            if (!std::string_view(error.what()).starts_with("[Machine." + name + "] "))
                return "a profile error does not name its section";
        }
    }
    const std::string_view list =
        bytes.substr(bytes.size() - std::min<std::size_t>(bytes.size(), 40));
    try {
        const machine::CharacterSet set = machine::CharacterSet::Parse(list);
        const machine::CharAt first = machine::CharacterAt(list, 0);
        if (first.length == 0 || !set.contains(first.code))
            return "a character list read leaves out its first character";
    } catch (const std::invalid_argument& error) {
        if (std::string_view(error.what()).empty())
            return "a character list is refused without a word";
    }
    return std::nullopt;
}

std::vector<std::string> ProgramFindings(std::string_view bytes, const machine::Rules& rules,
                                         std::size_t piece) {
    std::vector<std::string> found;
    machine::ProgramChecker checker(rules, [&](const machine::Finding& finding) {
        found.push_back(std::to_string(finding.line) + ':' + std::to_string(finding.column) + ' ' +
                        std::string(finding.rule) + ' ' +
                        machine::Detail(finding, machine::Wording::English));
    });
    for (std::size_t at = 0; at < bytes.size(); at += piece)
        checker.feed(bytes.substr(at, piece));
    checker.finish();
    return found;
}

// The findings of a program do not depend on the pieces its bytes come in;
// without rules only bytes that are no character are found; no finding lies
// past the program's lines.
Finding CheckReady(std::string_view bytes) {
    static const machine::Rules strict = machine::ReadRules(
        Profile::Parse("[Machine.F]\nCharacters=\" A-Z0-9.+/*=#[]()%:-\"\n"
                       "CommentCharacters=\" -~\"\nDropped=a-z$!\nLineEnd=LF\nPercent=1\n"
                       "ProgramDigits=4\nMaxBlock=16\nTVCheck=1\n"),
        "F");
    const std::vector<std::string> whole = ProgramFindings(bytes, strict, bytes.size() + 1);
    if (ProgramFindings(bytes, strict, 1) != whole || ProgramFindings(bytes, strict, 3) != whole)
        return "the findings depend on the pieces the bytes come in";
    const auto lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n') +
                                                std::count(bytes.begin(), bytes.end(), '\r') + 1);
    for (const std::string& finding : whole) {
        if (std::stoul(finding) > lines)
            return "a finding lies past the program's lines";
    }
    for (const std::string& finding : ProgramFindings(bytes, machine::Rules{}, bytes.size() + 1)) {
        if (finding.find(" Bytes ") == std::string::npos)
            return "a program is faulted without rules";
    }
    return std::nullopt;
}

Finding CheckProgramLines(std::string_view bytes, const compare::Rewrites& rewrites) {
    std::size_t last = 0;
    for (const compare::ProgramLine& line : compare::ReadProgramLines(bytes, rewrites).lines) {
        if (line.number <= last || line.key.empty() || line.key.find('\n') != std::string::npos)
            return "lines out of order, or a key empty or holding a line break";
        if (bytes.find(line.text) == std::string_view::npos || line.text.ends_with(' '))
            return "a line's text is not in the program or ends in a blank";
        last = line.number;
    }
    return std::nullopt;
}

// The program as a control writes it out: "%" lines around it, every line
// ended by blanks and CR LF.
std::string RewrittenByControl(std::string_view bytes) {
    std::string rewritten = "%\r\n";
    for (const compare::ProgramLine& line : compare::ReadProgramLines(bytes, {}).lines)
        rewritten.append(line.text).append(" \r\n\r\n");
    return rewritten + "%\r\n";
}

// What a control rewrites never counts, and the reading reads its own text
// as it stands.
Finding CheckProgramText(std::string_view bytes) {
    for (const compare::Rewrites rewrites :
         {compare::Rewrites{}, compare::Rewrites{true, false}, compare::Rewrites{false, true}}) {
        if (Finding finding = CheckProgramLines(bytes, rewrites))
            return finding;
    }
    if (!compare::Equivalent(bytes, RewrittenByControl(bytes), {}))
        return "the program as a control rewrites it is not equivalent";
    for (const compare::Rewrites rewrites : {compare::Rewrites{}, compare::Rewrites{true, false}}) {
        const std::string once = compare::ProgramText(bytes, rewrites);
        if (compare::ProgramText(once, rewrites) != once)
            return "the program's text reads as another text";
    }
    return std::nullopt;
}

} // namespace

const std::vector<Check>& Checks() {
    static const std::vector<Check> checks = {
        {"linkfile", CheckLinkFile},       {"resolve", CheckResolve},
        {"profile", CheckProfile},         {"hostpath", CheckHostPath},
        {"preview", CheckPreview},         {"calls", CheckCalls},
        {"machine", CheckMachineProfile},  {"ready", CheckReady},
        {"programtext", CheckProgramText},
    };
    return checks;
}

const Check* FindCheck(std::string_view name) {
    const auto& checks = Checks();
    const auto found = std::find_if(checks.begin(), checks.end(),
                                    [&](const Check& check) { return check.name == name; });
    return found == checks.end() ? nullptr : &*found;
}

} // namespace fuzz
