#pragma once
// The settings file's cases, with what the Windows profile functions answer:
// the codec's tests run them, and on Windows the same cases run through
// GetPrivateProfileStringA and WritePrivateProfileStringA.

#include <optional>
#include <string>
#include <string_view>

namespace profilecases {

using namespace std::string_literals;

struct ReadCase {
    const char* file;
    const char* section;
    const char* key;
    std::optional<std::string> value;
};

inline const ReadCase kReadCases[] = {
    {"[Main]\r\nLeft=5\r\n", "Main", "Left", "5"},
    {"[ main ]\nLEFT = 5 \t\n", "Main", "left", "5"}, // names trimmed, any case
    {"[Main]\rA=\"  x \"\rB=1", "Main", "A", "  x "}, // lone CR; quotes keep blanks
    {"[Main]\nA='y'\n", "Main", "A", "y"},
    {"[Main]\nA=\"y'\n", "Main", "A", "\"y'"}, // unmatched quotes stay
    {"[Main]\nA=\n", "Main", "A", ""},
    {"[Main]\nA=x=y\n", "Main", "A", "x=y"},
    {"[Main]\nno equals sign\nA=1\n", "Main", "no equals sign", std::nullopt},
    {"A=1\n[Main]\n", "Main", "A", std::nullopt}, // before any section
    {"[Main]\nA=1\n[Other]\nB=2\n", "Main", "B", std::nullopt},
    {"[Main]\nA=1\n[Main]\nA=2\n", "Main", "A", "1"}, // the first section counts
    {"[Main]\nA=1\nA=2\n", "Main", "A", "1"},
    {"[Main]\nA=1\n", "Mai", "A", std::nullopt},
    {"[\x83\x5D-]\nA=1\n", "\x83\x5D-", "A", "1"}, // "]" as a trail byte
    {"", "Main", "A", std::nullopt},
};

struct WriteCase {
    std::string file;
    const char* section;
    const char* key;
    const char* value;
    std::string written;
    // Why Win32 as Wine implements it writes otherwise, where it does; the
    // program follows Windows there.
    const char* wineDiffers = nullptr;
};

inline const WriteCase kWriteCases[] = {
    {"[Main]\r\nleft=1\r\n", "Main", "Left", "5", "[Main]\r\nleft=5\r\n"}, // spelling kept
    {"[Main]\r\nA=1\r\n", "New", "B", "2", "[Main]\r\nA=1\r\n[New]\r\nB=2\r\n"},
    {"[Main]\r\nA=1\r\n[X]\r\nB=2\r\n", "Main", "C", "3",
     "[Main]\r\nA=1\r\nC=3\r\n[X]\r\nB=2\r\n"},
    {"[Main]\r\nA=1\r\n", "main", "a", "", "[Main]\r\nA=\r\n"},
    {"[Main]\r\nA=1\r\n\r\n[X]\r\nB=2\r\n", "Main", "C", "3",
     "[Main]\r\nA=1\r\nC=3\r\n\r\n[X]\r\nB=2\r\n",
     "Wine drops blank lines when it rewrites a file; Windows keeps them"},
    {"[Main]\r\nA=a\0b\r\n[S]\r\nB=1\r\n"s, "S", "B", "2",
     "[Main]\r\nA=a\0b\r\n[S]\r\nB=2\r\n"s,
     "Wine cuts a value at a NUL and loses the rest on a rewrite; the program keeps every byte"},
};

} // namespace profilecases
