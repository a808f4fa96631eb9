#include "machine/jobcheck.h"

#include "calls/callcheck.h"
#include "calls/programnumber.h"
#include "core/linkfile.h"
#include "job/jobfiles.h"
#include "machine/names.h"
#include "platform/fileread.h"
#include "platform/lookupscope.h"
#include "text/programpath.h"

#include <map>
#include <set>

namespace machine {

namespace {

Finding WholeFile(std::string_view rule, Problem problem, std::string subject = {},
                  std::string other = {}) {
    return Finding{Severity::Fault, 0, 0, rule, problem, std::move(subject), std::move(other)};
}

// The programs a caller calls that were found nowhere, once each.
std::map<std::string, std::vector<Finding>> MissingCalls(const calls::CallCheck& check) {
    std::map<std::string, std::vector<Finding>> missing;
    std::set<std::pair<std::string, std::string>> reported;
    for (const calls::CallRow& row : check.rows) {
        if (row.where == calls::Where::Missing &&
            reported.emplace(row.caller, row.call.program).second)
            missing[row.caller].push_back(
                WholeFile("Calls", Problem::CallNowhere, calls::ProgramName(row.call.program)));
    }
    return missing;
}

// Lines whose file is not there, or whose library program is in no row.
std::size_t ReportListProblems(const std::vector<std::string>& lines, const JobFindingSink& sink) {
    const job::ListedFiles listed = job::FindListedFiles(lines);
    std::size_t faults = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const search::LineResult& result = listed.lines[i];
        if (result.outcome == search::Outcome::Missing)
            sink(result.path, WholeFile("Missing", Problem::Missing));
        else if (result.outcome == search::Outcome::Unresolved)
            sink(DisplayLine(lines[i]), WholeFile("Unresolved", Problem::Unresolved));
        else
            continue;
        ++faults;
    }
    return faults;
}

struct CheckedFile {
    calls::NumberedFile numbered;
    std::size_t faults = 0;
};

// One program: what was known of it, its name, then its bytes. Its number
// is the one its text gives, else the one its name gives, as the call
// check numbers a file.
CheckedFile CheckFile(const std::string& path, const Rules& rules,
                      const std::vector<Finding>& known, const JobFindingSink& sink) {
    CheckedFile checked{{path, std::nullopt}, 0};
    const auto take = [&](const Finding& finding) {
        checked.faults += finding.severity == Severity::Fault ? 1 : 0;
        sink(path, finding);
    };
    for (const Finding& finding : known)
        take(finding);
    const std::string_view name = text::FileNameOf(path);
    if (const auto problem = NameProblem(rules.names, name))
        take(WholeFile("Names", *problem, std::string(name)));
    if (const auto bytes = platform::ReadFileStart(path)) {
        ProgramChecker checker(rules, take);
        checker.feed(*bytes);
        checker.finish();
        checked.numbered.number = checker.programNumber();
    } else {
        take(WholeFile("Read", Problem::Unreadable));
    }
    if (!checked.numbered.number)
        checked.numbered.number = calls::ProgramNumberOfName(name);
    return checked;
}

} // namespace

JobReadiness CheckJob(const std::vector<std::string>& lines, const Rules& rules,
                      const calls::ScanRules& scanRules, bool withCalls,
                      const JobFindingSink& sink) {
    const platform::LookupScope scope; // the searches read each folder once
    JobReadiness readiness;
    readiness.faults = ReportListProblems(lines, sink);
    std::vector<std::string> files;
    std::map<std::string, std::vector<Finding>> known;
    if (withCalls) {
        const calls::CallCheck check = calls::CheckCalls(lines, scanRules);
        files = job::FilesWithCalls(check);
        known = MissingCalls(check);
    } else {
        files = calls::ListedFiles(lines);
    }
    std::vector<calls::NumberedFile> numbered;
    std::map<std::string, std::size_t> faults;
    for (const std::string& path : files) {
        CheckedFile checked = CheckFile(path, rules, known[path], sink);
        numbered.push_back(std::move(checked.numbered));
        faults[path] = checked.faults;
    }
    // Two programs of one number: on the control one overwrites the other.
    for (const calls::Duplicate& duplicate : calls::FindDuplicates(numbered)) {
        for (const std::string& path : duplicate.paths) {
            std::string others;
            for (const std::string& other : duplicate.paths)
                others += &other == &path ? "" : (others.empty() ? "" : ", ") + other;
            sink(path, WholeFile("Duplicate", Problem::Duplicate,
                                 calls::ProgramName(duplicate.program), others));
            ++faults[path];
        }
    }
    for (const std::string& path : files) {
        readiness.faults += faults[path];
        if (faults[path] == 0)
            readiness.ready.push_back(path);
    }
    return readiness;
}

} // namespace machine
