// "ﾂｰﾙ" → "ｶｰﾄﾞと比較": the card asked for with the folder dialog, then the
// list's programs compared with it in the comparison window.
#include "app/application.h"
#include "app/mainform.h"
#include "comparereport/compareform.h"
#include "tests/support/modalwatcher.h"
#include "tests/support/tempfolder.h"
#ifndef _WIN32
#include "tests/support/withoutaccessoverride.h"
#endif
#include "widgets/listbox.h"

#include <QAction>
#include <QFileDialog>
#include <QMessageBox>
#include <QTableWidget>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

class CompareMenu : public platform::test::DriveCTest {
protected:
    CompareMenu() {
        CreateApplicationWindows({});
        c.file("NC/A.NC", "O1\r\nX1.\r\n");
        c.file("NC/B.NC", "O2\r\nX2.\r\n");
        c.file("CARD/A.NC", "O1\r\nX1.5\r\n");
        c.file("CARD/B.NC", "O2\r\nX2.\r\n");
        Form1->ListBox1->setLines(
            {"FILE=C:\\NC\\B.NC", "FILE=C:\\NC\\A.NC", "FILE=C:\\NC\\GONE.NC"});
    }
    ~CompareMenu() override { DestroyApplicationWindows(); }

    // Chooses `folder` (host path) in the folder dialog, then answers the
    // next window with `next`.
    std::vector<ModalInfo> compareWith(const std::string& folder, ModalAnswerer::Handler next) {
        ModalAnswerer answerer(std::vector<ModalAnswerer::Handler>{
            [&folder](QWidget* window) {
                auto* dialog = qobject_cast<QFileDialog*>(window);
                ASSERT_NE(dialog, nullptr);
                dialog->selectFile(QString::fromStdString(folder));
                static_cast<QDialog*>(dialog)->accept(); // as the dialog's own button does
            },
            std::move(next)});
        Form1->Card_compare->trigger();
        EXPECT_EQ(answerer.unexpected(), 0);
        return answerer.seen();
    }
};

TEST_F(CompareMenu, ComparesTheListsFilesWithTheChosenCard) {
    QStringList shown;
    const std::vector<ModalInfo> seen = compareWith(c / "CARD", [&shown](QWidget* window) {
        const auto* compared = qobject_cast<TCompareForm*>(window);
        ASSERT_NE(compared, nullptr);
        for (int r = 0; r < compared->ProgramGrid->rowCount(); ++r)
            shown << compared->ProgramGrid->item(r, 0)->text() + u' ' +
                         compared->ProgramGrid->item(r, 1)->text();
        PressButton(window, u"閉じる"_qs);
    });
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(shown, (QStringList{u"A.NC ｶｰﾄﾞで変更"_qs, u"B.NC 同じ"_qs}));
}

// A folder without the permission to read it stands for any that cannot be
// read (POSIX permissions).
#ifndef _WIN32
TEST_F(CompareMenu, AFolderThatCannotBeReadIsNamed) {
    std::filesystem::permissions(c / "CARD", std::filesystem::perms::none);
    const platform::test::WithoutAccessOverride asAUser;
    const std::vector<ModalInfo> seen = compareWith(c / "CARD", [](QWidget* box) {
        if (!PressButton(box, u"OK"_qs))
            box->close();
    });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].icon, QMessageBox::Critical);
    EXPECT_EQ(seen[1].text, u"ﾌｫﾙﾀﾞ C:\\CARD を読めません。"_qs);
}
#endif

} // namespace
