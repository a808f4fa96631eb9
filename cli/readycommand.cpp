#include "cli/readycommand.h"

#include "cli/consoletext.h"
#include "core/linkfilereader.h"
#include "machine/findingtext.h"
#include "machine/jobcheck.h"
#include "platform/filesystem.h"

namespace cli {

int Ready(const Arguments& args, const Context& context) {
    const machine::Rules rules =
        machine::ReadRules(context.profile, platform::ProgramTextOf(args.machine));
    const std::vector<std::string> lines =
        ReadLinkFile(platform::ProgramPathOfArgument(args.linkFile));
    std::ostream& out = context.console.out;
    const machine::JobReadiness readiness = machine::CheckJob(
        lines, rules, context.settings.scanRules, args.withCalls,
        [&out](const std::string& file, const machine::Finding& finding) {
            out << (finding.severity == machine::Severity::Fault ? "fault\t" : "warning\t")
                << ConsoleText(file) << '\t' << finding.line << ':' << finding.column << '\t'
                << finding.rule << '\t'
                << ConsoleText(machine::Detail(finding, machine::Wording::English)) << '\n';
        });
    for (const std::string& file : readiness.ready)
        out << "ready\t" << ConsoleText(file) << '\n';
    return readiness.faults == 0 ? kAllWell : kProblems;
}

} // namespace cli
