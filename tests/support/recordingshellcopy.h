#pragma once
// A shell copy that copies nothing: it records each request and answers with
// a set aborted flag and no file placed; it is in use for as long as it lives.

#include "shellcopy/shellcopy.h"

#include <string>
#include <vector>

namespace shellcopy::test {

class RecordingShellCopy final : public ShellCopy {
public:
    struct Request {
        std::vector<std::string> sources;
        std::string destination;
        CopyOptions options;
    };

    RecordingShellCopy() : m_override(*this) {}
    CopyOutcome copy(QWidget*, const std::vector<std::string>& sources,
                     const std::string& destination, CopyOptions options) override {
        requests.push_back({sources, destination, options});
        return {aborted, {}};
    }

    std::vector<Request> requests;
    bool aborted = false;

private:
    platform::Override<ShellCopy> m_override;
};

} // namespace shellcopy::test
