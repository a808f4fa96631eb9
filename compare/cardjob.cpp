#include "compare/cardjob.h"

#include "text/cp932.h"

#include <algorithm>
#include <ctime>
#include <numeric>

namespace compare {

namespace {

bool WantsReview(State state) {
    return state == State::Changed || state == State::ChangedHere || state == State::Conflict ||
           state == State::Unreadable;
}

// The record says the card's file of the program's name was copied from it.
bool CopiedFrom(const CardJob& job, const Pairing& program) {
    return job.record.find(job.pairing.folder, program.name, program.library) != nullptr;
}

} // namespace

CardJob OpenCardJob(const std::vector<std::string>& files, const std::string& folder,
                    const platform::SettingsFile& recordFile, RecordUse use) {
    FolderPairing pairing = PairWithFolder(files, folder);
    const bool shared = std::any_of(pairing.programs.begin(), pairing.programs.end(),
                                    [](const Pairing& program) { return program.sharesName; });
    if (use == RecordUse::Pick && !shared)
        return {std::move(pairing), {}, std::nullopt};
    LoadedRecord loaded = LoadRecord(recordFile);
    return {std::move(pairing), std::move(loaded.record), std::move(loaded.damage)};
}

std::vector<std::size_t> ReviewOrder(const std::vector<State>& states) {
    std::vector<std::size_t> order(states.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_partition(order.begin(), order.end(),
                          [&states](std::size_t i) { return WantsReview(states[i]); });
    return order;
}

std::vector<ReviewRow> Review(const CardJob& job, const Rewrites& rewrites) {
    const std::vector<Pairing>& programs = job.pairing.programs;
    std::vector<State> states;
    std::vector<std::optional<Problem>> problems;
    for (const Pairing& program : programs) {
        ProgramState state = CompareProgram(program, job.pairing.folder, job.record, rewrites);
        states.push_back(state.state);
        problems.push_back(std::move(state.problem));
    }
    std::vector<ReviewRow> rows;
    for (const std::size_t i : ReviewOrder(states))
        rows.push_back({&programs[i], programs[i].name, states[i], problems[i]});
    for (const std::string& extra : job.pairing.extras)
        rows.push_back({nullptr, extra, State::NotOnCard, std::nullopt});
    return rows;
}

CardProgram ReadCardProgram(const CardJob& job, const Pairing& program, const Rewrites& rewrites) {
    if (!program.card)
        return {{}, Problem(Problem::Kind::NotOnCard)};
    CardProgram read{CompareProgram(program, job.pairing.folder, job.record, rewrites), {}};
    if (read.state.state == State::Unreadable) {
        read.problem = read.state.problem;
        return read;
    }
    read.problem = TextFault(read.state.library, Side::Library);
    if (!read.problem)
        read.problem = TextFault(read.state.card, Side::Card);
    return read;
}

const Pairing* FindProgram(const CardJob& job, std::string_view name) {
    const Pairing* first = FindProgram(job.pairing, name);
    if (first == nullptr || !first->sharesName)
        return first;
    const std::string upper = text::AnsiUpper(name);
    for (const Pairing& program : job.pairing.programs) {
        if (text::AnsiUpper(program.name) == upper && CopiedFrom(job, program))
            return &program;
    }
    return first;
}

TakeBackOutcome TakeBackProgram(CardJob& job, const Pairing& program, const Rewrites& rewrites,
                                const TakeBackChoice& choice) {
    const CardProgram read = ReadCardProgram(job, program, rewrites);
    if (read.problem)
        return {std::nullopt, read.problem};
    // Of two library files of one name, the card's file replaces only the one
    // the record says it was copied from, never a guess; not even when forced.
    if (program.sharesName && !CopiedFrom(job, program))
        return {std::nullopt, Problem(Problem::Kind::SharedName)};
    if (std::optional<Problem> refusal = TakeBackRefusal(read.state, choice.force))
        return {std::nullopt, std::move(refusal)};
    const ProgramState& state = read.state;
    const std::time_t now = std::time(nullptr);
    try {
        TakenBack taken = TakeBack({program.library, state.library, state.card,
                                    choice.historyFolder, PcUser(), choice.note, now});
        job.record.add(
            {job.pairing.folder, program.name, program.library, ProgramTextHash(state.card), now});
        return {std::move(taken), std::nullopt};
    } catch (const ProblemError& error) {
        return {std::nullopt, error.problem};
    }
}

} // namespace compare
