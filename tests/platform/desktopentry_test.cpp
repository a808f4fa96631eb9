#include "platform/posix/desktopentry.h"

#include <gtest/gtest.h>

namespace platform::posix {
namespace {

TEST(DesktopEntry, ExecArgumentsAreQuotedOnlyWhenTheyHoldAReservedCharacter) {
    const std::pair<std::string, std::string> cases[] = {
        {"/opt/tessivar/tessivar", "/opt/tessivar/tessivar"},
        {"/opt/a-b_c.d,e=f+g@h/x", "/opt/a-b_c.d,e=f+g@h/x"},
        {"/home/a/my tools/x", "\"/home/a/my tools/x\""},
        {"/a/it's", "\"/a/it's\""},
        {"/a/\"q\"", "\"/a/\\\"q\\\"\""},
        {"/a/$HOME`x`", "\"/a/\\$HOME\\`x\\`\""},
        {"/a\\b", "\"/a\\\\b\""},
        {"/a/100%", "/a/100%%"},
        {"/a b/100%", "\"/a b/100%%\""},
        {"/a/x;y&z|w<v>u~t*s?r#q(p)", "\"/a/x;y&z|w<v>u~t*s?r#q(p)\""},
        {"/a/tab\there", "\"/a/tab\there\""},
        {"/a/\xEF\xBE\x83\xEF\xBD\xAF", "/a/\xEF\xBE\x83\xEF\xBD\xAF"}, // non-ASCII is no reason
    };
    for (const auto& [argument, expected] : cases)
        EXPECT_EQ(ExecArgument(argument), expected) << argument;
}

TEST(DesktopEntry, StringValuesEscapeBackslashAndControlCharacters) {
    EXPECT_EQ(EscapeStringValue("/plain/path"), "/plain/path");
    EXPECT_EQ(EscapeStringValue("a\\b\nc\td\re"), "a\\\\b\\nc\\td\\re");
    EXPECT_EQ(EscapeStringValue("%;= "), "%;= ");
}

TEST(DesktopEntry, FormatsEveryKeyWithItsEscapes) {
    const DesktopEntry entry{"\xEF\xBE\x83\xEF\xBD\xAF", "/home/a/my \\tools/x",
                             "/home/a/my \\tools", "tessivar"};
    EXPECT_EQ(FormatDesktopEntry(entry), "[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=\xEF\xBE\x83\xEF\xBD\xAF\n"
                                         "Exec=\"/home/a/my \\\\\\\\tools/x\" %f\n"
                                         "Icon=tessivar\n"
                                         "Path=/home/a/my \\\\tools\n"
                                         "Terminal=false\n");
}

} // namespace
} // namespace platform::posix
