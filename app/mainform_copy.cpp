// The copy command: every file that the list names, found by the search
// window, copied into the destination folder by the shell's copy.
#include "app/mainform.h"
#include "app/searchwindow/searchform.h"
#include "compare/copyrecord.h"
#include "comparereport/comparetexts.h"
#include "filedialogs/folderdialog.h"
#include "platform/filesystem.h"
#include "platform/settingsfile.h"
#include "shellcopy/shellcopy.h"
#include "text/cp932_codec.h"
#include "text/qt/qtext.h"
#include "widgets/labelededit.h"
#include "widgets/listbox.h"
#include "widgets/messagebox.h"

#include <QAction>
#include <QApplication>
#include <QStringList>

namespace {

void AskForDestination(QWidget* owner) {
    ShowMessageBox(owner, BoxIcon::Warning, caption::Warning,
                   QStringLiteral("ｺﾋﾟｰ先の\nﾌｫﾙﾀﾞを選択して下さい。"), {BoxButton::Ok},
                   BoxPlace::OwnerOffset);
}

bool AgreesToCreate(QWidget* owner, const std::string& folder) {
    const QString question = QStringLiteral("ディレクトリが有りません。\n") +
                             text::ToQString(folder) + QStringLiteral("を作成しますか？");
    return ShowMessageBox(owner, BoxIcon::Warning, caption::Warning, question,
                          {BoxButton::Yes, BoxButton::No}, BoxPlace::OwnerOffset) == BoxButton::Yes;
}

void Report(QWidget* owner, const QString& caption, const QString& text) {
    ShowMessageBox(owner, BoxIcon::Information, caption, text, {BoxButton::Ok}, BoxPlace::System);
}

void ReportNothingCopied(QWidget* owner) {
    Report(owner, QStringLiteral("未完了"), QStringLiteral("ファイルをコピー出来ません。"));
}

// A copy record that was damaged or cannot be written: the next comparison
// with this card cannot tell which side changed.
void WarnOfRecord(QWidget* owner, const std::vector<compare::Problem>& problems) {
    if (problems.empty())
        return;
    QStringList texts;
    for (const compare::Problem& problem : problems)
        texts << ProblemText(problem);
    ShowMessageBox(owner, BoxIcon::Warning, caption::Warning, texts.join(u'\n'), {BoxButton::Ok},
                   BoxPlace::System);
}

} // namespace

void TForm1::BitBtn2Click() {
    std::string start = CopyPath;
    if (!platform::DirectoryExists(start))
        start.clear();
    const std::string chosen =
        BrowseForFolder(this, text::Utf8ToCp932("現ﾃﾞｨﾚｸﾄﾘ ") + CopyPath, start).value_or(start);
    if (!chosen.empty())
        LabeledEdit2->setText(text::ToQString(chosen));
}

void TForm1::BitBtn4Click() {
    if (!confirmDestination(this))
        return;
    if (ListBox1->count() == 0)
        return ReportNothingCopied(this);
    SetSearchPosition();
    Form2->exec();
    if (agreesToCopyForMachine(this))
        copyIntoDestination(this, CopyList);
    CopyList.clear();
}

void TForm1::CopyFiles(QWidget* owner, const std::vector<std::string>& files) {
    if (!confirmDestination(owner))
        return;
    if (ListBox1->count() == 0)
        return ReportNothingCopied(owner);
    copyIntoDestination(owner, files);
}

// The destination box must name a folder, made when the user agrees; it
// becomes CopyPath.
bool TForm1::confirmDestination(QWidget* owner) {
    const std::string destination = text::FromQString(LabeledEdit2->text());
    if (destination.empty()) {
        AskForDestination(owner);
        return false;
    }
    if (!platform::DirectoryExists(destination)) {
        if (!AgreesToCreate(owner, destination)) {
            AskForDestination(owner);
            return false;
        }
        platform::CreateFolder(destination); // a failure shows in the copy itself
    }
    CopyPath = destination;
    return true;
}

void TForm1::copyIntoDestination(QWidget* owner, const std::vector<std::string>& sources) {
    if (sources.empty())
        return ReportNothingCopied(owner);
    WaitRepainting(Form2->Waits.beforeCopy);
    const shellcopy::CopyOutcome outcome = shellcopy::CurrentShellCopy().copy(
        owner, sources, CopyPath + "\\", {.verify = Copy_verify->isChecked()});
    const std::vector<compare::Problem> recordProblems =
        compare::RecordCopy(outcome.placed, compare::RecordFileOf(platform::CurrentSettingsFile()));
    if (!outcome.aborted)
        Report(owner, QStringLiteral("完了"), QStringLiteral("ファイルをコピーしました。"));
    WarnOfRecord(owner, recordProblems);
}

void TForm1::SetSearchPosition() {
    if (QApplication::activeWindow() != this)
        return;
    const QRect outer = frameGeometry();
    SearchTop = outer.top();
    SearchLeft = outer.left();
}
