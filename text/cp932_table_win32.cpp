#include "text/cp932_table.h"

#include <windows.h>

namespace text::detail {

char16_t DecodeWithHost(const unsigned char* bytes, int length) {
    // MB_ERR_INVALID_CHARS: a sequence that is no character fails rather than
    // becoming the default character.
    wchar_t output[2];
    const int written = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS,
                                            reinterpret_cast<const char*>(bytes), length,
                                            output, 2);
    return written == 1 ? static_cast<char16_t>(output[0]) : 0;
}

} // namespace text::detail
