#include "compare/copyrecord.h"
#include "compare/programtext.h"
#include "platform/filesystem.h"
#include "tests/support/programfolder.h"

#include <gtest/gtest.h>

namespace compare {
namespace {

CopiedFile Copied(const std::string& folder, const std::string& name, std::int64_t time = 1) {
    return {folder, name, "C:\\NC\\" + name, 0x0123456789abcdefull, time};
}

TEST(CopyRecord, ReadsBackWhatItWrites) {
    CopyRecord record;
    record.add(Copied("E:\\Job1\\", "O1000.NC"));
    record.add(Copied("E:\\JOB2", "O2000.NC"));
    const LoadedRecord loaded = ParseRecord(record.text());
    ASSERT_FALSE(loaded.damage);
    const CopiedFile* found = loaded.record.find("e:\\job1", "o1000.nc", "C:\\NC\\O1000.NC");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->folder, "E:\\JOB1");
    EXPECT_EQ(found->textHash, 0x0123456789abcdefull);
    EXPECT_NE(loaded.record.find("E:\\JOB2", "O2000.NC", "C:\\NC\\O2000.NC"), nullptr);
    EXPECT_EQ(loaded.record.find("E:\\JOB2", "O2000.NC", "C:\\OTHER\\O2000.NC"), nullptr);
    EXPECT_EQ(loaded.record.find("E:\\JOB1", "O2000.NC", "C:\\NC\\O2000.NC"), nullptr);
}

TEST(CopyRecord, KnowsAFileAsWindowsReadsItsPath) {
    CopyRecord record;
    CopiedFile listed = Copied("E:\\JOB1", "O1000.NC   ");
    listed.source = "C:\\NC\\O1000.NC   ";
    record.add(listed);
    EXPECT_NE(record.find("E:\\JOB1", "O1000.NC", "C:\\NC\\O1000.NC"), nullptr);
    EXPECT_NE(record.find("E:\\JOB1\\", "o1000.nc.", "c:\\nc\\o1000.nc "), nullptr);
}

TEST(CopyRecord, ANewCopyOfANameReplacesTheOld) {
    CopyRecord record;
    record.add(Copied("E:", "O1000.NC", 1));
    CopiedFile again = Copied("E:", "o1000.nc", 2);
    again.source = "C:\\LIB\\O1000.NC";
    record.add(again);
    EXPECT_EQ(record.find("E:", "O1000.NC", "C:\\NC\\O1000.NC"), nullptr);
    EXPECT_NE(record.find("E:", "O1000.NC", "C:\\LIB\\O1000.NC"), nullptr);
}

TEST(CopyRecord, ADamagedRecordIsNotTrusted) {
    CopyRecord record;
    record.add(Copied("E:", "O1000.NC"));
    const std::string good = record.text();
    const std::string entry = "E:\tO1000.NC\tC:\\NC\\O1000.NC\t";
    std::string altered = good;
    altered.replace(altered.find("0123"), 4, "9999");
    using Kind = Problem::Kind;
    Problem badEntry(Kind::RecordBadEntry);
    badEntry.line = 2;
    const std::pair<std::string, Problem> cases[] = {
        {"", Problem(Kind::RecordNotARecord)},
        {"tessivar copy record 1\nend 0 0\n", Problem(Kind::RecordOtherVersion)},
        {good.substr(0, good.size() - 5), Problem(Kind::RecordCutShort)},
        {good.substr(0, good.find("end ")), Problem(Kind::RecordCutShort)},
        {altered, Problem(Kind::RecordWrongClosing)},
        {"tessivar copy record 2\n" + entry + "12\n" + good.substr(good.find("end ")), badEntry},
        {"tessivar copy record 2\nnot an entry\nend 1 0\n", badEntry},
    };
    for (const auto& [bytes, damage] : cases) {
        const LoadedRecord loaded = ParseRecord(bytes);
        EXPECT_EQ(loaded.damage, damage) << bytes;
        EXPECT_EQ(loaded.record.find("E:", "O1000.NC", "C:\\NC\\O1000.NC"), nullptr);
    }
}

TEST(CopyRecord, KeepsTheNewestFoldersAndFiles) {
    CopyRecord folders, files;
    for (std::size_t i = 0; i <= kRecordFolders; ++i)
        folders.add(Copied("E:\\F" + std::to_string(i), "A.NC", static_cast<std::int64_t>(i)));
    for (std::size_t i = 0; i <= kRecordFiles; ++i)
        files.add(Copied("E:", std::to_string(i) + ".NC", static_cast<std::int64_t>(i)));
    const CopyRecord keptFolders = ParseRecord(folders.text()).record;
    EXPECT_EQ(keptFolders.find("E:\\F0", "A.NC", "C:\\NC\\A.NC"), nullptr);
    EXPECT_NE(keptFolders.find("E:\\F1", "A.NC", "C:\\NC\\A.NC"), nullptr);
    const CopyRecord keptFiles = ParseRecord(files.text()).record;
    EXPECT_EQ(keptFiles.find("E:", "0.NC", "C:\\NC\\0.NC"), nullptr);
    EXPECT_NE(keptFiles.find("E:", "1.NC", "C:\\NC\\1.NC"), nullptr);
}

// The job of a file the copy put in place.
platform::CopyJob Placed(const std::string& sourceFolder, const std::string& name,
                         const std::string& targetFolder) {
    platform::CopyJob job;
    job.sourceFolder = sourceFolder;
    job.name = name;
    job.targetFolder = targetFolder;
    return job;
}

class RecordCopyTest : public ::testing::Test {
protected:
    platform::test::ProgramFolder folder;
    platform::SettingsFile settings{*platform::HostPath(folder / "\\tessivar.INI")};
};

// Each placed file is recorded by its source's text; a source gone since
// the copy is not.
TEST_F(RecordCopyTest, RecordsThePlacedFilesByTheirSources) {
    folder.file("\\NC\\A.NC", "%\r\nO1\r\n%\r\n");
    const std::string card = folder / "\\CARD";
    const platform::SettingsFile recordFile = RecordFileOf(settings);
    EXPECT_TRUE(recordFile.hostPath().ends_with("tessivar.copies")) << recordFile.hostPath();
    EXPECT_TRUE(RecordCopy({Placed(folder / "\\NC", "A.NC", card + "\\"),
                            Placed(folder / "\\NC", "C.NC", card)},
                           recordFile)
                    .empty());
    const LoadedRecord loaded = LoadRecord(recordFile);
    ASSERT_FALSE(loaded.damage);
    const CopiedFile* a = loaded.record.find(card, "a.nc", folder / "\\NC\\A.NC");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->textHash, ProgramTextHash("O1\n"));
    EXPECT_EQ(loaded.record.find(card, "C.NC", folder / "\\NC\\C.NC"), nullptr);
}

TEST_F(RecordCopyTest, RebuildsADamagedRecord) {
    folder.file("\\NC\\A.NC", "O1\r\n");
    const platform::SettingsFile recordFile = RecordFileOf(settings);
    ASSERT_TRUE(recordFile.write("tessivar copy record 2\ngarbage"));
    EXPECT_EQ(RecordCopy({Placed(folder / "\\NC", "A.NC", folder / "\\CARD")}, recordFile),
              std::vector{Problem(Problem::Kind::RecordCutShort, recordFile.programPath())});
    const LoadedRecord loaded = LoadRecord(recordFile);
    EXPECT_FALSE(loaded.damage);
    EXPECT_NE(loaded.record.find(folder / "\\CARD", "A.NC", folder / "\\NC\\A.NC"), nullptr);
}

} // namespace
} // namespace compare
