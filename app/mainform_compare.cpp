// "ﾂｰﾙ" → "ｶｰﾄﾞと比較": the list's files against a card (or any folder) that
// they were copied to, in the comparison window, which takes the card's
// edits back into the library.
#include "app/mainform.h"
#include "compare/cardjob.h"
#include "comparereport/compareform.h"
#include "comparereport/comparetexts.h"
#include "filedialogs/folderdialog.h"
#include "job/jobfiles.h"
#include "job/jobsettings.h"
#include "platform/filesystem.h"
#include "platform/lookupscope.h"
#include "platform/settingsfile.h"
#include "text/cp932_codec.h"
#include "widgets/handlerguard.h"
#include "widgets/listbox.h"
#include "widgets/messagebox.h"
#include "widgets/waitcursor.h"

#include <QAction>
#include <QMenu>
#include <optional>

namespace {

// The list's files as the copy's search finds them, paired with the card's;
// nullopt, after an error box, when the folder is missing or cannot be read.
std::optional<compare::CardJob> OpenCardJob(QWidget* owner, const std::vector<std::string>& lines,
                                            const std::string& card,
                                            const platform::SettingsFile& recordFile) {
    try {
        const WaitCursor waiting;
        const platform::LookupScope scope;
        return compare::OpenCardJob(job::FindListedFiles(lines).found, card, recordFile);
    } catch (const compare::ProblemError& error) {
        ShowMessageBox(owner, BoxIcon::Stop, caption::Error, ProblemText(error.problem),
                       {BoxButton::Ok}, BoxPlace::OwnerOffset);
        return std::nullopt;
    }
}

} // namespace

void TForm1::addCompareMenu() {
    Card_compare = Tool->addAction(QStringLiteral("ｶｰﾄﾞと比較"));
    Card_compare->setObjectName(QStringLiteral("Card_compare"));
    connect(Card_compare, &QAction::triggered, this, Guarded(this, &TForm1::Card_compareClick));
}

// The card is asked for, starting at the copy's destination.
void TForm1::Card_compareClick() {
    const std::string start = platform::DirectoryExists(CopyPath) ? CopyPath : std::string();
    const std::optional<std::string> card =
        BrowseForFolder(this, text::Utf8ToCp932("比較するｶｰﾄﾞのﾌｫﾙﾀﾞ"), start);
    if (!card)
        return;
    const platform::SettingsFile settings = platform::CurrentSettingsFile();
    const platform::SettingsFile recordFile = compare::RecordFileOf(settings);
    std::optional<compare::CardJob> job = OpenCardJob(this, ListBox1->lines(), *card, recordFile);
    if (!job)
        return;
    const std::string history = job::ReadJobSettings(job::ReadProfile(settings)).historyFolder;
    TCompareForm window(std::move(*job), {history, recordFile}, this);
    window.exec();
}
