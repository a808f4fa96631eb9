// The comparison window over a library and a card in drive C:, the modal
// questions answered as a user would.
#include "compare/cardjob.h"
#include "comparereport/compareform.h"
#include "comparereport/sidebysidemodel.h"
#include "tests/support/modalwatcher.h"
#include "tests/support/tempfolder.h"

#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <fstream>
#include <gtest/gtest.h>

#ifndef _WIN32
#include "tests/support/fatmedium.h"
#endif

namespace {

using platform::test::ContentsOf;

const std::string kOld = "%\r\nO0001\r\nG1 X1.\r\nM30\r\n%\r\n";
const std::string kEdited = "%\r\nO0001\r\nG1 X1.5\r\nM30\r\n%\r\n";

// Library C:\NC, card C:\CARD: A.NC the same on both, B.NC edited on the
// card, C.NC not on the card, D.NC edited on both sides since the recorded
// copy, E.NC edited in the library since, NEW.NC only on the card.
class CompareWindow : public platform::test::DriveCTest {
protected:
    CompareWindow() {
        for (const char* name : {"A", "B", "C", "D", "E"})
            c.file(std::string("NC/") + name + ".NC", kOld);
        for (const char* name : {"A", "D", "E"})
            c.file(std::string("CARD/") + name + ".NC", kOld);
        c.file("CARD/B.NC", kEdited);
        c.file("CARD/NEW.NC", "O9\r\n");
        compare::CopyRecord record;
        for (const char* name : {"D.NC", "E.NC"})
            record.add({"C:\\CARD", name, std::string("C:\\NC\\") + name,
                        compare::ProgramTextHash(kOld), 1714545012});
        EXPECT_FALSE(compare::SaveRecord(recordFile, record));
        c.file("CARD/D.NC", "%\r\nO0001\r\nG1 X1.2\r\nM30\r\n%\r\n");
        c.file("NC/D.NC", "%\r\nO0001\r\nG1 X1.7\r\nM30\r\n%\r\n");
        c.file("NC/E.NC", "%\r\nO0001\r\nG1 X1.9\r\nM30\r\n%\r\n");
    }

    TCompareForm open() const {
        std::vector<std::string> files;
        for (const char* name : {"A", "B", "C", "D", "E"})
            files.push_back(std::string("C:\\NC\\") + name + ".NC");
        return TCompareForm(compare::OpenCardJob(files, "C:\\CARD", recordFile),
                            {"_old", recordFile});
    }

    platform::SettingsFile recordFile{c / "settings/tessivar.copies"};
};

QStringList Column(const QTableWidget* grid, int column) {
    QStringList cells;
    for (int r = 0; r < grid->rowCount(); ++r)
        cells << grid->item(r, column)->text();
    return cells;
}

int RowOf(const TCompareForm& window, const QString& name) {
    return static_cast<int>(Column(window.ProgramGrid, 0).indexOf(name));
}

void Select(TCompareForm& window, const QStringList& names) {
    window.ProgramGrid->clearSelection();
    for (const QString& name : names) {
        const QModelIndex row = window.ProgramGrid->model()->index(RowOf(window, name), 0);
        window.ProgramGrid->selectionModel()->select(row, QItemSelectionModel::Select |
                                                              QItemSelectionModel::Rows);
    }
}

// Presses "取り込み", gives the note, answers the questions after it with
// `answers` and returns the report's text.
QString TakeBack(TCompareForm& window, const QStringList& answers) {
    std::vector<ModalAnswerer::Handler> handlers{[](QWidget* dialog) {
        auto* note = qobject_cast<QInputDialog*>(dialog);
        ASSERT_NE(note, nullptr);
        note->setTextValue(u"送り修正"_qs);
        PressButton(dialog, u"取り込み"_qs);
    }};
    for (const QString& answer : answers)
        handlers.push_back([answer](QWidget* box) {
            if (!PressButton(box, answer))
                box->close();
        });
    ModalAnswerer answerer(std::move(handlers));
    window.TakeBackButton->click();
    EXPECT_EQ(answerer.unexpected(), 0);
    return answerer.seen().empty() ? QString() : answerer.seen().back().text;
}

TEST_F(CompareWindow, ListsWhatDiffersFirstInColour) {
    const TCompareForm window = open();
    const QTableWidget* grid = window.ProgramGrid;
    EXPECT_EQ(window.windowTitle(), u"ｶｰﾄﾞと比較"_qs);
    EXPECT_EQ(Column(grid, 0), (QStringList{u"B.NC"_qs, u"D.NC"_qs, u"E.NC"_qs, u"A.NC"_qs,
                                            u"C.NC"_qs, u"NEW.NC"_qs}));
    EXPECT_EQ(Column(grid, 1), (QStringList{u"ｶｰﾄﾞで変更"_qs, u"両方で変更"_qs, u"ﾗｲﾌﾞﾗﾘで変更"_qs,
                                            u"同じ"_qs, u"ｶｰﾄﾞに無し"_qs, u"ｶｰﾄﾞのみ"_qs}));
    const auto background = [grid](int r) { return grid->item(r, 1)->background(); };
    EXPECT_EQ(background(0), background(1));
    EXPECT_NE(background(0), background(2));
    EXPECT_EQ(background(3).style(), Qt::NoBrush);
    EXPECT_NE(background(0).style(), Qt::NoBrush);
    EXPECT_NE(background(2).style(), Qt::NoBrush);
    EXPECT_EQ(grid->item(4, 0)->foreground(), grid->item(5, 0)->foreground());
    EXPECT_NE(grid->item(4, 0)->foreground(), grid->item(3, 0)->foreground());
    EXPECT_EQ(window.Summary->text(),
              u"ｶｰﾄﾞ C:\\CARD: ｶｰﾄﾞで変更 1件, 両方で変更 1件, "
              "ﾗｲﾌﾞﾗﾘで変更 1件, 同じ 1件, ｶｰﾄﾞに無し 1件, ｶｰﾄﾞのみ 1件"_qs);
    EXPECT_TRUE(window.RecordNote->isHidden());
}

TEST_F(CompareWindow, ShowsTheCurrentProgramSideBySide) {
    TCompareForm window = open();
    const QAbstractItemModel* view = window.SideView->model();
    // The first changed program is shown from the start.
    ASSERT_EQ(window.ProgramGrid->currentRow(), 0);
    ASSERT_EQ(view->rowCount(), 3);
    const auto cell = [view](int r, int column) { return view->index(r, column).data(); };
    EXPECT_EQ(cell(1, SideBySideModel::LibraryText).toString(), u"G1 X1."_qs);
    EXPECT_EQ(cell(1, SideBySideModel::CardText).toString(), u"G1 X1.5"_qs);
    EXPECT_EQ(cell(1, SideBySideModel::CardLine).toString(), u"3"_qs);
    const auto colour = [view](int r, int column) {
        return view->index(r, column).data(Qt::BackgroundRole);
    };
    EXPECT_TRUE(colour(1, SideBySideModel::CardText).isValid());
    EXPECT_NE(colour(1, SideBySideModel::LibraryText), colour(1, SideBySideModel::CardText));
    EXPECT_FALSE(colour(0, SideBySideModel::CardText).isValid());
    EXPECT_EQ(view->headerData(SideBySideModel::CardText, Qt::Horizontal).toString(),
              u"ｶｰﾄﾞ  C:\\CARD\\B.NC"_qs);
    EXPECT_EQ(window.ViewNote->text(), u"ｶｰﾄﾞで変更: 変更 1行, ﾗｲﾌﾞﾗﾘのみ 0行, ｶｰﾄﾞのみ 0行"_qs);
    // A selected program is read as it is now.
    c.file("CARD/A.NC", std::string("O1\0", 3));
    const struct {
        QString name;
        QString note;
    } cases[] = {
        {u"A.NC"_qs, u"ｶｰﾄﾞのﾌｧｲﾙに NUL ﾊﾞｲﾄが有ります。ﾌﾟﾛｸﾞﾗﾑのﾃｷｽﾄではありません。"_qs},
        {u"C.NC"_qs, u"ｶｰﾄﾞに有りません。"_qs},
        {u"NEW.NC"_qs, u"ｼﾞｮﾌﾞのﾌﾟﾛｸﾞﾗﾑではありません。ｶｰﾄﾞにだけ有るﾌｧｲﾙです。"_qs},
    };
    for (const auto& [name, note] : cases) {
        window.ProgramGrid->setCurrentCell(RowOf(window, name), 0);
        EXPECT_EQ(window.ViewNote->text(), note) << name.toStdString();
        EXPECT_EQ(view->rowCount(), 0) << name.toStdString();
    }
}

TEST_F(CompareWindow, TakesBackTheSelectedProgramsAndSaysWhyNotTheOthers) {
    TCompareForm window = open();
    Select(window, {u"B.NC"_qs, u"A.NC"_qs});
    const QString report = TakeBack(window, {u"OK"_qs});
    ASSERT_EQ(window.taken().size(), 1u);
    const TakenProgram& taken = window.taken()[0];
    EXPECT_EQ(taken.library, "C:\\NC\\B.NC");
    EXPECT_TRUE(taken.kept.starts_with("C:\\NC\\_old\\B_")) << taken.kept;
    EXPECT_EQ(ContentsOf(c / "NC/B.NC"), kEdited);
    EXPECT_EQ(ContentsOf(c / ("NC/_old/" + taken.kept.substr(taken.kept.rfind('\\') + 1))), kOld);
    EXPECT_NE(ContentsOf(c / "NC/_old/takeback.log").find("\tB.NC\t"), std::string::npos);
    EXPECT_EQ(report,
              QStringLiteral("B.NC: 取り込みました。\n    前の版: _old\\%1\n")
                      .arg(QString::fromStdString(taken.kept.substr(taken.kept.rfind('\\') + 1))) +
                  u"A.NC: ｶｰﾄﾞのﾌｧｲﾙはﾗｲﾌﾞﾗﾘと同じです。取り込むものは有りません。"_qs);
    // The states are compared anew, and the record says what was taken.
    EXPECT_EQ(window.ProgramGrid->item(RowOf(window, u"B.NC"_qs), 1)->text(), u"同じ"_qs);
    EXPECT_NE(compare::LoadRecord(recordFile).record.find("C:\\CARD", "B.NC", "C:\\NC\\B.NC"),
              nullptr);
}

// A conflict is taken only when the second question is answered yes.
TEST_F(CompareWindow, AConflictNeedsASecondYes) {
    const std::string card = ContentsOf(c / "CARD/D.NC");
    const std::string library = ContentsOf(c / "NC/D.NC");
    const struct {
        QString answer;
        std::string after;
        QString reported;
    } cases[] = {
        {u"いいえ(&N)"_qs, library, u"D.NC: ｶｰﾄﾞとﾗｲﾌﾞﾗﾘの両方で変更されています"_qs},
        {u"はい(&Y)"_qs, card, u"D.NC: 取り込みました。"_qs},
    };
    for (const auto& [answer, after, reported] : cases) {
        TCompareForm window = open();
        Select(window, {u"D.NC"_qs});
        EXPECT_TRUE(TakeBack(window, {answer, u"OK"_qs}).startsWith(reported))
            << answer.toStdString();
        EXPECT_EQ(ContentsOf(c / "NC/D.NC"), after) << answer.toStdString();
    }
}

TEST_F(CompareWindow, NothingIsTakenWhenTheNoteIsCancelled) {
    TCompareForm window = open();
    Select(window, {u"B.NC"_qs});
    const std::vector<ModalInfo> seen =
        AnswerModals({u"ｷｬﾝｾﾙ"_qs}, [&window] { window.TakeBackButton->click(); });
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_TRUE(window.taken().empty());
    EXPECT_EQ(ContentsOf(c / "NC/B.NC"), kOld);
}

TEST_F(CompareWindow, ADamagedRecordIsNamedAndNotUsed) {
    ASSERT_TRUE(recordFile.write("tessivar copy record 2\ncut"));
    const TCompareForm window = open();
    EXPECT_FALSE(window.RecordNote->isHidden());
    EXPECT_EQ(window.RecordNote->text(),
              QStringLiteral("ｺﾋﾟｰ記録 %1 が壊れています (途中で切れています)。\n"
                             "この記録は使わず、次のｺﾋﾟｰで作り直します。")
                  .arg(QString::fromStdString(recordFile.programPath())));
    // Without the record D.NC is only changed on the card.
    EXPECT_EQ(window.ProgramGrid->item(RowOf(window, u"D.NC"_qs), 1)->text(), u"ｶｰﾄﾞで変更"_qs);
}

// The FAT32 card is mounted through FUSE: Linux only.
#ifndef _WIN32
// A card that a control wrote, on a FAT32 image under fusefat, taken out and
// put in again before the comparison.
class CompareWindowOnACard : public platform::test::DriveCTest {
protected:
    platform::test::FatMedium card;
    const platform::DrivesInForce cardDrive{'E', card.root()};
    platform::SettingsFile recordFile{c / "settings/tessivar.copies"};
};

TEST_F(CompareWindowOnACard, TakesBackWhatAControlWrote) {
    c.file("NC/A.NC", kOld);
    c.file("NC/B.NC", kOld);
    std::filesystem::create_directory(card / "JOB");
    std::ofstream(card / "JOB/A.NC", std::ios::binary) << "O1\nG1 X1.\nM30\n";
    std::ofstream(card / "JOB/B.NC", std::ios::binary) << "O1\nG1 X1.5\nM30\n";
    card.remount();
    TCompareForm window(
        compare::OpenCardJob({"C:\\NC\\A.NC", "C:\\NC\\B.NC"}, "E:\\JOB", recordFile),
        {"_old", recordFile});
    EXPECT_EQ(Column(window.ProgramGrid, 1), (QStringList{u"ｶｰﾄﾞで変更"_qs, u"同等"_qs}));
    Select(window, {u"B.NC"_qs});
    EXPECT_TRUE(TakeBack(window, {u"OK"_qs}).startsWith(u"B.NC: 取り込みました。"_qs));
    EXPECT_EQ(ContentsOf(c / "NC/B.NC"), "O1\nG1 X1.5\nM30\n");
    EXPECT_EQ(window.ProgramGrid->item(RowOf(window, u"B.NC"_qs), 1)->text(), u"同じ"_qs);
}
#endif

} // namespace
