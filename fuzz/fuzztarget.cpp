// One libFuzzer target: the check that TESSIVAR_FUZZ_CHECK names, on every
// input; a broken property is reported and ends the run like a crash.
#include "fuzz/checks.h"

#include <cstdio>
#include <cstdlib>

namespace {

const fuzz::Check& TheCheck() {
    static const fuzz::Check* check = fuzz::FindCheck(TESSIVAR_FUZZ_CHECK);
    if (check == nullptr) {
        std::fprintf(stderr, "no check named %s\n", TESSIVAR_FUZZ_CHECK);
        std::abort();
    }
    return *check;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const fuzz::Finding finding = TheCheck().run(bytes)) {
        std::fprintf(stderr, "%s: %s\n", TESSIVAR_FUZZ_CHECK, finding->c_str());
        std::abort();
    }
    return 0;
}
