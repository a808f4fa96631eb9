// The copy onto a real FAT32 card (an image mounted through fusefat): what it
// wrote is read back after the card was taken out and put in again.

#include "platform/atomicfile.h"
#include "platform/copyengine.h"
#include "platform/drives.h"
#include "platform/pendingfile.h"
#include "tests/platform/childprocess.h"
#include "tests/platform/copyfixture.h"
#include "tests/platform/scriptedcopyclient.h"
#include "tests/support/fatmedium.h"

#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

using Names = std::vector<std::string>;
using OnError = CopyClient::OnError;
using Replace = CopyClient::Replace;

// Bytes that tell every position apart, so that a misplaced block shows.
std::string Pattern(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 2654435761u + seed) >> 13);
    return bytes;
}

class FatCopyTest : public test::CopyTest {
protected:
    FatCopyTest() { mkdir((card / "JOB1").c_str(), 0777); }

    bool copy(const Names& sources) { return RunCopy(sources, "E:\\JOB1", client); }

    test::FatMedium card;
    const DrivesInForce cardDrive{'E', card.root()};
    test::ScriptedCopyClient client;
};

// Read back or not: the driver answers a handle that was opened on an empty
// file from what it knew then, so a small file read back through the
// handle that wrote it would seem lost.
TEST_F(FatCopyTest, EveryFileReachesTheCardWhole) {
    const std::map<std::string, std::string> files = {{"A.NC", "%\nO0001\nM30\n%\n"},
                                                      {"BIG.NC", Pattern(3 << 20, 7)},
                                                      {"Long Program Name.nc", ""}};
    for (const auto& [name, bytes] : files)
        setModified(c.file("SRC/" + name, bytes), {1600000000, 0});
    for (const bool verify : {false, true}) {
        const std::string folder = verify ? "VERIFIED" : "JOB1";
        mkdir((card / folder).c_str(), 0777);
        EXPECT_FALSE(RunCopy({"C:\\SRC\\*"}, "E:\\" + folder, client, {verify})) << verify;
        EXPECT_TRUE(client.failures.empty()) << verify;
        card.remount();
        EXPECT_EQ(entries(card / folder), (Names{"A.NC", "BIG.NC", "Long Program Name.nc"}));
        for (const auto& [name, bytes] : files) {
            EXPECT_EQ(contents(card / (folder + '/' + name)), bytes) << name << verify;
            EXPECT_EQ(modified(card / (folder + '/' + name)).tv_sec, 1600000000) << name << verify;
        }
    }
}

TEST_F(FatCopyTest, AFullCardFailsThatFileAndKeepsEveryEarlierOne) {
    card.fillLeaving(400 << 10);
    c.file("SRC/1.NC", Pattern(100 << 10, 1));
    c.file("SRC/2.NC", Pattern(2 << 20, 2));
    c.file("SRC/3.NC", Pattern(50 << 10, 3));
    client.onErrors = {OnError::Skip};
    EXPECT_TRUE(copy({"C:\\SRC\\1.NC", "C:\\SRC\\2.NC", "C:\\SRC\\3.NC"}));
    ASSERT_EQ(client.failures.size(), 1u);
    EXPECT_EQ(client.failures[0].name, "2.NC");
    EXPECT_EQ(client.failures[0].error.kind, CopyError::Kind::Write);
    EXPECT_EQ(client.failures[0].error.code, ENOSPC);
    card.remount();
    EXPECT_EQ(entries(card / "JOB1"), (Names{"1.NC", "3.NC"}));
    EXPECT_EQ(contents(card / "JOB1/1.NC"), Pattern(100 << 10, 1));
    EXPECT_EQ(contents(card / "JOB1/3.NC"), Pattern(50 << 10, 3));
}

// The card ignores case: two sources that differ only in case are one name
// there, and the second meets the question instead of replacing the first.
TEST_F(FatCopyTest, NamesDifferingInCaseMeetTheQuestion) {
    c.file("SRC/A.NC", "upper");
    c.file("OTHER/a.nc", "lower");
    client.replies = {Replace::No};
    EXPECT_TRUE(copy({"C:\\SRC\\A.NC", "C:\\OTHER\\a.nc"}));
    ASSERT_EQ(client.asked.size(), 1u);
    card.remount();
    EXPECT_EQ(entries(card / "JOB1"), Names{"A.NC"});
    EXPECT_EQ(contents(card / "JOB1/A.NC"), "upper");
}

// A name this card's driver would take but Windows could not open, and one
// that the driver refuses (it writes ASCII long names only), are errors of
// their own files, named as such.
TEST_F(FatCopyTest, ANameTheCardCannotHoldIsThatFilesError) {
    c.file("SRC/IN/END.", "period");
    c.file("SRC/IN/\xE3\x82\xBD\xE3\x83\x95\xE3\x83\x88.NC", "japanese"); // ソフト.NC
    c.file("SRC/IN/OK.NC", "ok");
    client.onErrors = {OnError::Skip, OnError::Skip};
    EXPECT_TRUE(copy({"C:\\SRC\\IN\\*"}));
    ASSERT_EQ(client.failures.size(), 2u);
    EXPECT_EQ(client.failures[0].error.name, NameFault::Ending);
    EXPECT_EQ(client.failures[1].error.name, NameFault::Refused);
    card.remount();
    EXPECT_EQ(entries(card / "JOB1"), Names{"OK.NC"});
}

// FAT has no unnamed files: a copy killed mid-file leaves its named
// temporary, which the next copy into that folder removes.
TEST_F(FatCopyTest, TheTemporaryOfAKilledCopyGoesWithTheNextCopy) {
    const int status = test::RunInChild([&] {
        PendingFile file(card / "JOB1", 0644);
        if (!file.valid() || !file.write("part"))
            return 1;
        raise(SIGKILL);
        return 2;
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    ASSERT_EQ(entries(card / "JOB1").size(), 1u);
    c.file("SRC/A.NC", "a");
    EXPECT_FALSE(copy({"C:\\SRC\\A.NC"}));
    card.remount();
    EXPECT_EQ(entries(card / "JOB1"), Names{"A.NC"});
}

// FAT keeps no permissions: replacing a file there must not depend on them.
TEST_F(FatCopyTest, TheSettingsFileIsReplacedOnACard) {
    const std::string settings = card / "tessivar.INI";
    ASSERT_TRUE(ReplaceHostFile(settings, "[Main]\r\nLeft=1\r\n"));
    ASSERT_TRUE(ReplaceHostFile(settings, "[Main]\r\nLeft=2\r\n"));
    card.remount();
    EXPECT_EQ(contents(settings), "[Main]\r\nLeft=2\r\n");
    EXPECT_EQ(entries(card.root()), (Names{"JOB1", "tessivar.INI"}));
}

} // namespace
} // namespace platform
