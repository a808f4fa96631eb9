#include "text/cp932_table.h"

#include <windows.h>

namespace text::detail {

namespace {

// Windows gives the single bytes 0x80 and 0xA0 and 0xFD-0xFF characters of
// their own (U+0080 and private-use ones) that no Japanese font shows and no
// CP932 text means; the program reads them as no character, as iconv does,
// so that one text converts alike on every host.
bool IsUnassignedSingleByte(const unsigned char* bytes, int length) {
    return length == 1 && (bytes[0] == 0x80 || bytes[0] == 0xA0 || bytes[0] >= 0xFD);
}

} // namespace

char16_t DecodeWithHost(const unsigned char* bytes, int length) {
    if (IsUnassignedSingleByte(bytes, length))
        return 0;
    // MB_ERR_INVALID_CHARS: a sequence that is no character fails rather than
    // becoming the default character.
    wchar_t output[2];
    const int written = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS,
                                            reinterpret_cast<const char*>(bytes), length,
                                            output, 2);
    return written == 1 ? static_cast<char16_t>(output[0]) : 0;
}

} // namespace text::detail
