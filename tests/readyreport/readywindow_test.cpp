#include "readyreport/readyform.h"
#include "tests/support/modalwatcher.h"
#include "tests/support/tempfolder.h"
#include "text/cp932_codec.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

using machine::Finding;
using machine::Problem;
using machine::Severity;

QStringList Row(const QTableWidget* grid, int r) {
    QStringList cells;
    for (int column = 0; column < grid->columnCount(); ++column)
        cells << grid->item(r, column)->text();
    return cells;
}

// A missing file, a dropped character and a line without its "%".
ReadyCheck ThreeFindings() {
    return {
        "CARD",
        {{"C:\\NC\\GONE.NC", Finding{Severity::Fault, 0, 0, "Missing", Problem::Missing}},
         {"C:\\NC\\A.NC",
          Finding{Severity::Warning, 2, 8, "Dropped", Problem::Dropped, "'d' (0x64)"}},
         {"C:\\NC\\A.NC", Finding{Severity::Fault, 14, 0, "Percent", Problem::NoClosingPercent}}},
        {{"C:\\NC\\B.NC"}, 2}};
}

TEST(ReadyWindow, OneRowPerFindingWithTheFaultsStandingOut) {
    const TReadyForm report(ThreeFindings(), ReadyOffer::Close);
    const QTableWidget* grid = report.FindingGrid;
    EXPECT_EQ(report.windowTitle(), u"機械ﾁｪｯｸ"_qs);
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(Row(grid, 0), (QStringList{u"C:\\NC\\GONE.NC"_qs, QString(), u"Missing"_qs,
                                         u"ﾌｧｲﾙが有りません"_qs, u"ｴﾗｰ"_qs}));
    EXPECT_EQ(Row(grid, 1), (QStringList{u"C:\\NC\\A.NC"_qs, u"2:8"_qs, u"Dropped"_qs,
                                         u"'d' (0x64) はNC装置が読み捨てます"_qs, u"警告"_qs}));
    EXPECT_EQ(Row(grid, 2), (QStringList{u"C:\\NC\\A.NC"_qs, u"14"_qs, u"Percent"_qs,
                                         u"ﾌｧｲﾙが % で終わっていません"_qs, u"ｴﾗｰ"_qs}));
    for (int column = 0; column < grid->columnCount(); ++column) {
        EXPECT_TRUE(grid->item(0, column)->font().bold());
        EXPECT_FALSE(grid->item(1, column)->font().bold());
        EXPECT_NE(grid->item(1, column)->background(), grid->item(2, column)->background());
    }
    EXPECT_EQ(report.Summary->text(), u"機械 CARD: ｴﾗｰ 2件, 警告 1件, 準備完了のﾌﾟﾛｸﾞﾗﾑ 1件"_qs);
}

// A long detail is cut to the window, not the kind pushed out of sight.
TEST(ReadyWindow, TheKindStaysInSightBesideALongDetail) {
    ReadyCheck check = ThreeFindings();
    check.rows[0].finding = {Severity::Fault,      0, 0, "Names", Problem::NotShortName,
                             std::string(400, 'x')};
    TReadyForm report(std::move(check), ReadyOffer::Close);
    report.resize(860, 420);
    report.show();
    const QTableWidget* grid = report.FindingGrid;
    const int kind = grid->columnCount() - 1;
    EXPECT_LE(grid->columnViewportPosition(kind) + grid->columnWidth(kind),
              grid->viewport()->width());
    EXPECT_TRUE(grid->item(0, 3)->toolTip().contains(QString(400, u'x')));
}

TEST(ReadyWindow, AJobWithoutFindingsIsReadyAsAWhole) {
    const ReadyCheck check{text::Utf8ToCp932("旋盤"), {}, {{"C:\\A.NC", "C:\\B.NC"}, 0}};
    EXPECT_EQ(ReadySummary(check), u"機械 旋盤: 全ﾌﾟﾛｸﾞﾗﾑ準備完了 (2件)"_qs);
}

// What each offer shows, and what pressing each button returns.
TEST(ReadyWindow, TheCopyIsOfferedOrTheReportJustCloses) {
    const struct {
        ReadyOffer offer;
        QStringList shown;
        QString press;
        int result;
    } cases[] = {
        {ReadyOffer::Copy,
         {u"それでもｺﾋﾟｰ"_qs, u"ｷｬﾝｾﾙ"_qs},
         u"それでもｺﾋﾟｰ"_qs,
         QDialog::Accepted},
        {ReadyOffer::Copy, {u"それでもｺﾋﾟｰ"_qs, u"ｷｬﾝｾﾙ"_qs}, u"ｷｬﾝｾﾙ"_qs, QDialog::Rejected},
        {ReadyOffer::Close, {u"閉じる"_qs}, u"閉じる"_qs, QDialog::Rejected},
    };
    for (const auto& [offer, shown, press, result] : cases) {
        TReadyForm report(ThreeFindings(), offer);
        QStringList buttons;
        for (const QPushButton* button :
             {report.CopyButton, report.CancelButton, report.CloseButton}) {
            if (!button->isHidden())
                buttons << button->text();
        }
        EXPECT_EQ(buttons, shown);
        ModalAnswerer answerer(QStringList{press});
        EXPECT_EQ(report.exec(), result) << press.toStdString();
        EXPECT_EQ(answerer.seen().size(), 1u);
    }
}

class ReadyCheckOfAJob : public platform::test::DriveCTest {};

TEST_F(ReadyCheckOfAJob, KeepsEveryFindingOfTheListedFiles) {
    c.file("NC/A.NC", "%\r\nO1000\r\n%\r\n");
    c.file("NC/B.NC", "O1001\r\n%\r\n");
    machine::Rules rules;
    rules.machine = "CARD";
    rules.percent = true;
    const ReadyCheck check =
        CheckReady({"FILE=C:\\NC\\A.NC", "FILE=C:\\NC\\B.NC", "FILE=C:\\NC\\GONE.NC"}, rules, {});
    EXPECT_EQ(check.machine, "CARD");
    ASSERT_EQ(check.rows.size(), 2u);
    EXPECT_EQ(check.rows[0].file, "C:\\NC\\GONE.NC");
    EXPECT_EQ(check.rows[0].finding.rule, "Missing");
    EXPECT_EQ(check.rows[1].file, "C:\\NC\\B.NC");
    EXPECT_EQ(check.rows[1].finding.rule, "Percent");
    EXPECT_EQ(check.readiness.ready, std::vector<std::string>{"C:\\NC\\A.NC"});
    EXPECT_EQ(check.readiness.faults, 2u);
}

} // namespace
