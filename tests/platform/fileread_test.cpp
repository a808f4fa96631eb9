#include "platform/fileread.h"
#include "platform/filesystem.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace platform::test {
namespace {

class FileRead : public DriveCTest {};

TEST_F(FileRead, GivesTheFileUpToItsLimit) {
    for (const std::size_t size : {0u, 1u, 4095u, 4096u, 4097u, (1u << 20) + 3}) {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>(i * 7 % 251);
        c.file("F.NC", bytes);
        EXPECT_EQ(ReadFileStart("C:\\F.NC"), bytes) << size;
        for (const std::size_t limit : {std::size_t{0}, std::size_t{10}, size, size + 1})
            EXPECT_EQ(ReadFileStart("C:\\F.NC", limit), bytes.substr(0, limit)) << size;
    }
}

TEST_F(FileRead, ReadsAFileWhoseSizeTheSystemDoesNotTell) {
    const std::optional<std::string> status = ReadFileStart("Z:\\proc\\self\\status");
    ASSERT_TRUE(status);
    EXPECT_NE(status->find("Name:"), std::string::npos);
}

TEST_F(FileRead, NothingForAFolderAFifoOrNoFile) {
    c.folder("DIR");
    ASSERT_EQ(mkfifo((c / "PIPE").c_str(), 0600), 0);
    for (const char* path : {"C:\\DIR", "C:\\PIPE", "C:\\GONE.NC"})
        EXPECT_FALSE(ReadFileStart(path)) << path;
}

} // namespace
} // namespace platform::test
