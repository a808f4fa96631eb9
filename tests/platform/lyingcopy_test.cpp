// The copy onto a medium that keeps something other than what was written (a
// bit flipped in one file, the last write of another lost): unverified, the
// copy reports every file copied; verified, each file the medium kept wrong
// fails and no copy of it stands under its name.

#include "platform/copyengine.h"
#include "platform/drives.h"
#include "tests/platform/copyfixture.h"
#include "tests/platform/scriptedcopyclient.h"
#include "tests/support/lyingmedium.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace platform {
namespace {

using Names = std::vector<std::string>;
using Kind = CopyError::Kind;

// A program whose number is its mark, longer than one write of the medium.
std::string Program(const std::string& number, std::size_t size) {
    std::string bytes = "%\n" + number + "\n";
    while (bytes.size() < size)
        bytes += "G01 X" + std::to_string(bytes.size()) + "\n";
    return bytes;
}

class LyingCopyTest : public test::CopyTest {
protected:
    LyingCopyTest() {
        mkdir((medium / "JOB1").c_str(), 0777);
        for (const auto& [name, bytes] : kFiles)
            c.file("SRC/" + name, bytes);
    }

    bool copy(bool verify) { return RunCopy({"C:\\SRC\\*"}, "E:\\JOB1", client, {verify}); }

    // C.NC is too large for its bytes to be kept: its source is read again.
    const std::map<std::string, std::string> kFiles = {{"A.NC", Program("O1000", 300 << 10)},
                                                       {"B.NC", Program("O1001", 200 << 10)},
                                                       {"C.NC", Program("O1002", 9 << 20)},
                                                       {"D.NC", Program("O1003", 10 << 10)}};
    test::LyingMedium medium{{.flip = "O1001", .drop = "O1002"}};
    const DrivesInForce mediumDrive{'E', medium.root()};
    test::ScriptedCopyClient client;
};

TEST_F(LyingCopyTest, UnverifiedTheLiesPassUnseen) {
    EXPECT_FALSE(copy(false));
    EXPECT_TRUE(client.failures.empty());
    EXPECT_EQ(client.placed, (Names{"A.NC", "B.NC", "C.NC", "D.NC"}));
    EXPECT_EQ(medium.stored("JOB1/A.NC"), kFiles.at("A.NC"));
    EXPECT_NE(medium.stored("JOB1/B.NC"), kFiles.at("B.NC"));
    EXPECT_EQ(medium.stored("JOB1/B.NC").size(), kFiles.at("B.NC").size());
    EXPECT_LT(medium.stored("JOB1/C.NC").size(), kFiles.at("C.NC").size());
}

TEST_F(LyingCopyTest, VerifiedEachFileKeptWrongFailsAndIsGone) {
    client.onErrors = {CopyClient::OnError::Skip, CopyClient::OnError::Skip};
    EXPECT_TRUE(copy(true));
    ASSERT_EQ(client.failures.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(client.failures[i].name, i == 0 ? "B.NC" : "C.NC");
        EXPECT_EQ(client.failures[i].error.kind, Kind::Verify);
        EXPECT_EQ(client.failures[i].error.code, 0);
    }
    EXPECT_EQ(client.placed, (Names{"A.NC", "D.NC"}));
    EXPECT_EQ(entries(medium / "JOB1"), (Names{"A.NC", "D.NC"}));
    EXPECT_EQ(medium.stored("JOB1/A.NC"), kFiles.at("A.NC"));
    EXPECT_EQ(medium.stored("JOB1/D.NC"), kFiles.at("D.NC"));
}

} // namespace
} // namespace platform
