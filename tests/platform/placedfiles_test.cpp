#include "platform/placedfiles.h"
#include "tests/platform/copyfixture.h"
#include "tests/platform/scriptedcopyclient.h"

#include <gtest/gtest.h>

namespace platform::test {
namespace {

using PlacedFilesTest = CopyTest;

std::vector<std::string> Sources(const std::vector<CopyJob>& jobs) {
    std::vector<std::string> sources;
    for (const CopyJob& job : jobs)
        sources.push_back(job.sourceFolder + '\\' + job.name + " > " + job.targetFolder);
    return sources;
}

// A file kept at the replace question and one whose source cannot be read
// are not in place; the client still hears and answers everything.
TEST_F(PlacedFilesTest, KeepsTheFilesPutInPlaceAndPassesEverythingOn) {
    c.file("SRC/A.NC", "new A");
    c.file("SRC/B.NC", "new B");
    c.file("DST/B.NC", "old B");
    ScriptedCopyClient client;
    client.replies = {CopyClient::Replace::No};
    client.onErrors = {CopyClient::OnError::Skip};
    PlacedFiles placed(client);
    EXPECT_TRUE(
        RunCopy({"C:\\SRC\\A.NC", "C:\\SRC\\B.NC", "C:\\SRC\\GONE.NC"}, "C:\\DST\\", placed));
    EXPECT_EQ(Sources(placed.files()), std::vector<std::string>{"C:\\SRC\\A.NC > C:\\DST"});
    EXPECT_EQ(client.placed, std::vector<std::string>{"A.NC"});
    EXPECT_EQ(client.asked.size(), 1u);
    EXPECT_EQ(client.failures.size(), 1u);
}

TEST_F(PlacedFilesTest, AFailedFlushLeavesNoFileTrusted) {
    ScriptedCopyClient client;
    client.onErrors = {CopyClient::OnError::Skip};
    PlacedFiles placed(client);
    CopyJob file;
    file.name = "A.NC";
    placed.finished(file);
    ASSERT_EQ(placed.files().size(), 1u);
    CopyJob folder;
    folder.name = "DST";
    folder.isFolder = true;
    EXPECT_EQ(placed.failed(folder, CopyError{CopyError::Kind::Flush, 5}),
              CopyClient::OnError::Skip);
    EXPECT_TRUE(placed.files().empty());
    EXPECT_EQ(client.failures.size(), 1u);
}

} // namespace
} // namespace platform::test
