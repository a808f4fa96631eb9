#include "cli/consoletext.h"

#include "text/cp932_codec.h"

namespace cli {

std::string ConsoleText(const std::string& cp932) {
#ifdef _WIN32
    return cp932;
#else
    return text::Cp932ToUtf8(cp932);
#endif
}

} // namespace cli
