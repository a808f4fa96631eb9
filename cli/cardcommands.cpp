#include "cli/cardcommands.h"

#include "cli/comparewords.h"
#include "cli/consoletext.h"
#include "compare/cardjob.h"
#include "compare/programdiff.h"
#include "core/apperror.h"
#include "platform/filesystem.h"
#include "platform/lookupscope.h"

namespace cli {

namespace {

// The job's files as the list gave them, and the job against the card.
struct ListedCardJob {
    job::ListedFiles files;
    compare::CardJob card;
};

// The list's missing and unresolved lines go to `listOut`.
ListedCardJob ReadCardJob(const Arguments& args, const Context& context, std::ostream& listOut,
                          compare::RecordUse use = compare::RecordUse::Judge) {
    job::ListedFiles files = JobFiles(args, context.settings, listOut);
    compare::CardJob card = compare::OpenCardJob(
        files.found, platform::ProgramPathOfArgument(args.destination), context.recordFile, use);
    if (card.recordDamage)
        Warn(context.console.err, {ProblemWords(*card.recordDamage)});
    return {std::move(files), std::move(card)};
}

compare::Rewrites RewritesOf(const Arguments& args) {
    return {args.ignoreComments, args.ignoreSequenceNumbers};
}

bool IsAlike(compare::State state) {
    return state == compare::State::Same || state == compare::State::Equivalent;
}

// The program `given` (UTF-8 or CP932); throws AppError when the job has none.
const compare::Pairing& ProgramNamed(const compare::CardJob& job, const std::string& given) {
    const std::string name = platform::ProgramTextOf(given);
    const compare::Pairing* program = compare::FindProgram(job, name);
    if (program == nullptr)
        throw AppError(name + " is no program of the job (--with-calls adds the called ones)");
    return *program;
}

// One program taken back; false with a message when it is refused or fails.
bool TakeBackOne(const Arguments& args, const Context& context, compare::CardJob& job,
                 const std::string& given) {
    try {
        const compare::Pairing& program = ProgramNamed(job, given);
        const compare::TakeBackOutcome outcome = compare::TakeBackProgram(
            job, program, RewritesOf(args),
            {context.settings.historyFolder, platform::ProgramTextOf(args.note), args.force});
        if (outcome.problem)
            throw AppError(ProgramProblemWords(*outcome.problem, program.name));
        if (!outcome.taken->logged)
            Warn(context.console.err,
                 {"the log in the history folder of " + program.library + " could not be written"});
        context.console.out << "taken\t" << ConsoleText(program.name) << '\t'
                            << ConsoleText(outcome.taken->kept) << '\n';
        return true;
    } catch (const AppError& error) {
        context.console.err << "tessivar-cli: " << ConsoleText(error.what()) << '\n';
        return false;
    }
}

} // namespace

int Compare(const Arguments& args, const Context& context) {
    const platform::LookupScope scope;
    std::ostream& out = context.console.out;
    const ListedCardJob job = ReadCardJob(args, context, out);
    const compare::FolderPairing& pairing = job.card.pairing;
    bool alike = job.files.complete && pairing.extras.empty();
    for (const compare::Pairing& program : pairing.programs) {
        const compare::ProgramState state =
            compare::CompareProgram(program, pairing.folder, job.card.record, RewritesOf(args));
        out << StateWord(state.state) << '\t' << ConsoleText(program.name);
        if (state.problem)
            out << '\t' << ConsoleText(ProblemWords(*state.problem));
        out << '\n';
        alike = alike && IsAlike(state.state);
    }
    for (const std::string& extra : pairing.extras)
        Print(out, "extra", extra);
    return alike ? kAllWell : kProblems;
}

int Diff(const Arguments& args, const Context& context) {
    const platform::LookupScope scope;
    // Alike or not, the exit status, needs no record: only the choice between
    // two programs of one name does.
    const ListedCardJob job =
        ReadCardJob(args, context, context.console.err, compare::RecordUse::Pick);
    const compare::Pairing& program = ProgramNamed(job.card, args.names.front());
    const compare::CardProgram read = compare::ReadCardProgram(job.card, program, RewritesOf(args));
    if (read.problem)
        throw AppError(ProgramProblemWords(*read.problem, program.name));
    context.console.out << ConsoleText(compare::UnifiedDiff(
        read.state.library, read.state.card, program.library, *program.card, RewritesOf(args)));
    return IsAlike(read.state.state) ? kAllWell : kProblems;
}

int TakeBack(const Arguments& args, const Context& context) {
    const platform::LookupScope scope;
    ListedCardJob job = ReadCardJob(args, context, context.console.err);
    bool allTaken = true;
    for (const std::string& name : args.names)
        allTaken = TakeBackOne(args, context, job.card, name) && allTaken;
    if (const std::optional<compare::Problem> failed =
            compare::SaveRecord(context.recordFile, job.card.record))
        Warn(context.console.err, {ProblemWords(*failed)});
    return allTaken ? kAllWell : kProblems;
}

} // namespace cli
