#include "platform/windowsname.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(WindowsNameFault, TellsWhatKeepsANameOffAWindowsMedium) {
    const struct {
        std::string name;
        NameFault fault;
    } cases[] = {
        {"O1234.NC", NameFault::None},
        {"\x83\x5C\x83\x74\x83\x67.NC", NameFault::None}, // ソフト.NC stored in CP932
        {"\x83\x5C:.NC", NameFault::Character},
        {"\xE3\x82\xBD\xE3\x83\x95\xE3\x83\x88.NC", NameFault::None}, // ソフト.NC
        {".tessivar-host-1-2.tmp", NameFault::None},
        {"A B.NC", NameFault::None},
        {"CONSOLE.NC", NameFault::None},
        {"COM0", NameFault::None},
        {"A:B.NC", NameFault::Character},
        {"A*", NameFault::Character},
        {"Q\".NC", NameFault::Character},
        {"A\\B", NameFault::Character},
        {"TAB\t.NC", NameFault::Character},
        {"END.", NameFault::Ending},
        {"END ", NameFault::Ending},
        {"con", NameFault::Device},
        {"Nul.txt", NameFault::Device},
        {"LPT9.NC", NameFault::Device},
        {"COM1 .NC", NameFault::Device},
        {std::string(255, 'A'), NameFault::None},
        {std::string(256, 'A'), NameFault::Length},
        // 200 three-byte characters: 600 bytes, yet only 200 UTF-16 units.
        {[] {
             std::string name;
             for (int i = 0; i < 200; ++i)
                 name += "\xE3\x82\xBD";
             return name;
         }(),
         NameFault::None},
        // A character above U+FFFF takes two units.
        {std::string(253, 'A') + "\xF0\x9F\x98\x80", NameFault::None},
        {std::string(254, 'A') + "\xF0\x9F\x98\x80", NameFault::Length},
    };
    for (const auto& [name, fault] : cases)
        EXPECT_EQ(WindowsNameFault(name), fault) << name;
}

} // namespace
} // namespace platform
