// The copy engine through program paths only, so that the same cases run
// against the POSIX engine and, in the Windows build, the Win32 one.
#include "platform/copyengine.h"
#include "platform/fileread.h"
#include "platform/filesystem.h"
#include "tests/support/programfolder.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace platform::test {
namespace {

class Client final : public CopyClient {
public:
    Replace answer = Replace::No;
    bool cancelAtStart = false;
    std::vector<std::pair<FileFacts, FileFacts>> asked; // existing, incoming
    std::vector<CopyError> errors;
    std::vector<std::string> copied;

    void starting(std::size_t) override { m_started = true; }
    bool cancelled() override { return cancelAtStart && m_started; }
    void finished(const CopyJob& job) override { copied.push_back(job.name); }
    Replace replace(const CopyJob&, const FileFacts& existing, const FileFacts& incoming,
                    bool) override {
        asked.emplace_back(existing, incoming);
        return answer;
    }
    OnError failed(const CopyJob&, const CopyError& error) override {
        errors.push_back(error);
        return OnError::Skip;
    }

private:
    bool m_started = false;
};

class CopyCases : public ::testing::Test {
protected:
    CopyCases() {
        folder.folder("\\SRC\\SUB");
        folder.folder("\\DST");
        folder.file("\\SRC\\A.NC", "O1000\r\n");
        folder.file("\\SRC\\b.nc", "O2000\r\n");
        folder.file("\\SRC\\SUB\\C.NC", "O3000\r\n");
    }
    bool copy(std::vector<std::string> sources, Client& client, const char* to = "\\DST") {
        for (std::string& source : sources)
            source = folder / source;
        return RunCopy(sources, folder / to, client);
    }
    std::string contents(const char* relative) const {
        return ReadFileStart(folder / relative).value_or("<missing>");
    }
    // The names in DST: a temporary left behind shows here.
    std::vector<std::string> destination() const {
        std::vector<std::string> names;
        for (const FoundEntry& entry : FindAllEntries(folder / "\\DST\\*"))
            names.push_back(entry.name);
        std::sort(names.begin(), names.end());
        return names;
    }
    ProgramFolder folder;
};

TEST_F(CopyCases, CopiesFilesWholeUnderTheirNamesWithTheirTimes) {
    Client first;
    EXPECT_FALSE(copy({"\\SRC\\A.NC", "\\SRC\\B.NC"}, first));
    EXPECT_EQ(contents("\\DST\\A.NC"), "O1000\r\n");
    EXPECT_EQ(contents("\\DST\\B.NC"), "O2000\r\n");
    EXPECT_EQ(destination(), (std::vector<std::string>{"A.NC", "b.nc"}));
    EXPECT_EQ(first.copied.size(), 2u);
    EXPECT_TRUE(first.asked.empty());
    // Copied again, the question shows the copy and its source alike.
    Client second;
    EXPECT_TRUE(copy({"\\SRC\\A.NC"}, second));
    ASSERT_EQ(second.asked.size(), 1u);
    const auto& [existing, incoming] = second.asked.front();
    EXPECT_EQ(existing.size, incoming.size);
    EXPECT_EQ(existing.modified, incoming.modified);
}

TEST_F(CopyCases, ReplacesOnlyWhenTheQuestionSaysYes) {
    folder.file("\\DST\\a.NC", "old");
    Client no;
    EXPECT_TRUE(copy({"\\SRC\\A.NC"}, no));
    EXPECT_EQ(no.asked.size(), 1u);
    EXPECT_EQ(contents("\\DST\\A.NC"), "old");
    Client yes;
    yes.answer = CopyClient::Replace::Yes;
    EXPECT_FALSE(copy({"\\SRC\\A.NC"}, yes));
    EXPECT_EQ(contents("\\DST\\A.NC"), "O1000\r\n");
    EXPECT_EQ(destination(), std::vector<std::string>{"a.NC"}); // the entry keeps its name
}

TEST_F(CopyCases, EachFailureIsItsFilesOwnAndTheOthersCopy) {
    Client client;
    EXPECT_TRUE(copy({"\\SRC\\NONE.NC", "\\SRC\\A.NC", "\\SRC\\A.NC\\"}, client));
    ASSERT_EQ(client.errors.size(), 2u);
    EXPECT_EQ(client.errors[0].kind, CopyError::Kind::Read);
    EXPECT_EQ(client.errors[1].kind, CopyError::Kind::Read);
    EXPECT_EQ(destination(), std::vector<std::string>{"A.NC"});

    Client onto;
    onto.answer = CopyClient::Replace::Yes;
    EXPECT_TRUE(copy({"\\SRC\\A.NC"}, onto, "\\SRC"));
    ASSERT_EQ(onto.errors.size(), 1u);
    EXPECT_EQ(onto.errors[0].kind, CopyError::Kind::SameFile);
    EXPECT_EQ(contents("\\SRC\\A.NC"), "O1000\r\n");

    Client nowhere;
    EXPECT_TRUE(copy({"\\SRC\\A.NC"}, nowhere, "\\NONE\\DST"));
    ASSERT_EQ(nowhere.errors.size(), 1u);
    EXPECT_EQ(nowhere.errors[0].kind, CopyError::Kind::Write);
}

TEST_F(CopyCases, CopiesAFolderWithItsContentsAndMatchesWildcards) {
    Client client;
    EXPECT_FALSE(copy({"\\SRC\\SUB", "\\SRC\\?.NC"}, client));
    EXPECT_EQ(contents("\\DST\\SUB\\C.NC"), "O3000\r\n");
    EXPECT_EQ(destination(), (std::vector<std::string>{"A.NC", "SUB", "b.nc"}));
}

TEST_F(CopyCases, ACancelLeavesNothing) {
    Client client;
    client.cancelAtStart = true;
    EXPECT_TRUE(copy({"\\SRC\\A.NC", "\\SRC\\B.NC"}, client));
    EXPECT_EQ(destination(), std::vector<std::string>{});
}

} // namespace
} // namespace platform::test
