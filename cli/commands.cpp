#include "cli/commands.h"

#include "calls/callcheck.h"
#include "calls/programnumber.h"
#include "cli/arguments.h"
#include "cli/cardcommands.h"
#include "cli/commandcontext.h"
#include "cli/comparewords.h"
#include "cli/consoletext.h"
#include "cli/copyreport.h"
#include "cli/readycommand.h"
#include "compare/copyrecord.h"
#include "core/apperror.h"
#include "core/linkfile.h"
#include "core/linkfilereader.h"
#include "core/version.h"
#include "job/jobfiles.h"
#include "job/jobsettings.h"
#include "platform/drives.h"
#include "platform/filesystem.h"
#include "platform/lookupscope.h"
#include "platform/placedfiles.h"
#include "platform/settingsfile.h"
#include "resolve/entryline.h"

#include <filesystem>
#include <iterator>
#include <set>

namespace cli {

namespace {

// The drive table that the settings give, then the command line's drives.
// Windows names its own drives: there a drive given is a usage error.
platform::DriveTable DrivesOf(const job::JobSettings& settings,
                              const std::vector<DriveOption>& options) {
#ifdef _WIN32
    if (!options.empty())
        throw UsageError("--drive maps drives onto host folders on POSIX hosts; "
                         "Windows names its own drives");
#endif
    platform::DriveTable drives = settings.drives;
    for (const DriveOption& drive : options)
        drives.set(drive.letter, std::filesystem::absolute(drive.hostFolder).string());
    return drives;
}

// The files that the search before a copy finds, in list order. Lines that
// name a missing file or an unresolved library program are printed; found
// ones too when `printFound`.
job::ListedFiles Collect(const std::vector<std::string>& lines, std::ostream& out,
                         bool printFound) {
    job::ListedFiles files = job::FindListedFiles(lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const search::LineResult& result = files.lines[i];
        if (result.outcome == search::Outcome::Found && printFound)
            Print(out, "found", result.path);
        else if (result.outcome == search::Outcome::Missing)
            Print(out, "missing", result.path);
        else if (result.outcome == search::Outcome::Unresolved)
            Print(out, "unresolved", DisplayLine(lines[i]));
    }
    return files;
}

// Each command is one operation: every folder is read at most once.
int Check(const Arguments& args, Console& console) {
    const std::string path = platform::ProgramPathOfArgument(args.linkFile);
    return Collect(ReadLinkFile(path), console.out, true).complete ? kAllWell : kProblems;
}

// One line for each program a caller calls (and each unchecked call as
// written); missing ones only, unless `all`.
void PrintCalls(std::ostream& out, const calls::CallCheck& check, bool all) {
    std::set<std::string> printed;
    for (const calls::CallRow& row : check.rows) {
        const std::string caller = ConsoleText(row.caller) + '\t';
        std::string line;
        if (row.where == calls::Where::Missing)
            line = "missing-call\t" + caller + calls::ProgramName(row.call.program);
        else if (!all)
            continue;
        else if (row.where == calls::Where::Unchecked)
            line = "unchecked-call\t" + caller + ConsoleText(row.call.written);
        else
            line = "call\t" + caller + calls::ProgramName(row.call.program) + '\t' +
                   ConsoleText(row.callee);
        if (printed.insert(line).second)
            out << line << '\n';
    }
}

void PrintDuplicates(std::ostream& out, const calls::CallCheck& check) {
    for (const calls::Duplicate& duplicate : check.duplicates) {
        out << "duplicate\t" << calls::ProgramName(duplicate.program);
        for (const std::string& path : duplicate.paths)
            out << '\t' << ConsoleText(path);
        out << '\n';
    }
}

void WarnUnreadable(std::ostream& err, const calls::CallCheck& check) {
    for (const std::string& path : check.unreadable)
        err << "tessivar-cli: cannot read " << ConsoleText(path) << '\n';
}

int Calls(const Arguments& args, const job::JobSettings& settings, Console& console) {
    const calls::CallCheck check = calls::CheckCalls(
        ReadLinkFile(platform::ProgramPathOfArgument(args.linkFile)), settings.scanRules);
    PrintCalls(console.out, check, true);
    PrintDuplicates(console.out, check);
    WarnUnreadable(console.err, check);
    return check.complete() ? kAllWell : kProblems;
}

} // namespace

void Print(std::ostream& out, const char* outcome, const std::string& cp932) {
    out << outcome << '\t' << ConsoleText(cp932) << '\n';
}

void Warn(std::ostream& err, const std::vector<std::string>& messages) {
    for (const std::string& message : messages)
        err << "tessivar-cli: warning: " << ConsoleText(message) << '\n';
}

job::ListedFiles JobFiles(const Arguments& args, const job::JobSettings& settings,
                          std::ostream& out) {
    const std::vector<std::string> lines =
        ReadLinkFile(platform::ProgramPathOfArgument(args.linkFile));
    job::ListedFiles files = Collect(lines, out, false);
    if (args.withCalls) {
        const calls::CallCheck check = calls::CheckCalls(lines, settings.scanRules);
        PrintCalls(out, check, false);
        files.found = job::FilesWithCalls(check);
        files.complete = files.complete && check.count(calls::Where::Missing) == 0;
    }
    return files;
}

namespace {

int Copy(const Arguments& args, const Context& context) {
    const platform::LookupScope scope; // the search, the call check and the plan share it
    Console& console = context.console;
    const std::string destination = platform::ProgramPathOfArgument(args.destination);
    const job::ListedFiles collection = JobFiles(args, context.settings, console.out);
    if (!platform::DirectoryExists(destination) && !platform::CreateFolder(destination)) {
        console.err << "tessivar-cli: cannot create the folder " << ConsoleText(destination)
                    << '\n';
        return kProblems;
    }
    CopyReport report(console.out, console.progress ? &console.err : nullptr, args.overwrite);
    platform::PlacedFiles placed(report);
    if (!collection.found.empty())
        platform::RunCopy(collection.found, destination + "\\", placed, {args.verify});
    for (const compare::Problem& problem : compare::RecordCopy(placed.files(), context.recordFile))
        Warn(console.err, {ProblemWords(problem)});
    return collection.complete && report.allPlaced() ? kAllWell : kProblems;
}

// Every line of standard input, read as a link file's lines.
int Resolve(Console& console) {
    const std::string input{std::istreambuf_iterator<char>(console.in), {}};
    for (const std::string& line : SplitLinkFileLines(input))
        console.out << ConsoleText(EditPathOf(DisplayLine(line)).value_or(std::string())) << '\n';
    return kAllWell;
}

int RunCommand(const Arguments& args, const Context& context) {
    Console& console = context.console;
    switch (args.command) {
    case Arguments::Command::Help:
        console.out << kUsageText;
        return kAllWell;
    case Arguments::Command::Version:
        console.out << kVersionText << '\n';
        return kAllWell;
    case Arguments::Command::Check:
        return Check(args, console);
    case Arguments::Command::Calls:
        return Calls(args, context.settings, console);
    case Arguments::Command::Copy:
        return Copy(args, context);
    case Arguments::Command::Ready:
        return Ready(args, context);
    case Arguments::Command::Compare:
        return Compare(args, context);
    case Arguments::Command::Diff:
        return Diff(args, context);
    case Arguments::Command::TakeBack:
        return TakeBack(args, context);
    case Arguments::Command::Resolve:
        break;
    }
    return Resolve(console);
}

} // namespace

int Run(const std::vector<std::string>& argv, Console& console,
        const platform::SettingsFile& settings) {
    try {
        const Arguments args = ParseArguments(argv);
        const Profile profile = job::ReadProfile(settings);
        const job::JobSettings jobSettings = job::ReadJobSettings(profile);
        const platform::DrivesInForce drives(DrivesOf(jobSettings, args.drives));
        return RunCommand(args, {console, profile, jobSettings, compare::RecordFileOf(settings)});
    } catch (const UsageError& error) {
        console.err << "tessivar-cli: " << error.what() << "\nTry 'tessivar-cli --help'.\n";
    } catch (const AppError& error) {
        console.err << "tessivar-cli: " << ConsoleText(error.what()) << '\n';
    } catch (const compare::ProblemError& error) {
        console.err << "tessivar-cli: " << ConsoleText(ProblemWords(error.problem)) << '\n';
    }
    return kUsage;
}

} // namespace cli
