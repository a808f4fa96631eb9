#include <windows.h>

#include <gtest/gtest.h>

namespace {

// The Windows suites run as on a Japanese Windows, where the program's CP932
// text and the system's ANSI code page agree; in any other code page they
// would test something else.
TEST(WindowsCodePage, TheAnsiCodePageIsJapanese) {
    EXPECT_EQ(GetACP(), 932u);
}

} // namespace
