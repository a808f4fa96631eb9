/*
 * Runs the comparison dialog for one card job. refresh asks compare::Review for the rows, and
 * m_rows then holds them in the grid's order, so a grid row number always indexes m_rows; fillGrid
 * writes cells and colours, and showRow re-reads the current pair into SideBySideModel. A
 * take-back collects the selected rows, asks once for a note, takes each program back, asking
 * again where force is possible, saves the copy record if anything was taken, reports every
 * outcome and calls refresh.
 */
#include "comparereport/compareform.h"

#include "comparereport/comparetexts.h"
#include "comparereport/sidebysidemodel.h"
#include "platform/lookupscope.h"
#include "text/programpath.h"
#include "text/qt/qtext.h"
#include "ui_compareform.h"
#include "widgets/fonts.h"
#include "widgets/handlerguard.h"
#include "widgets/messagebox.h"
#include "widgets/waitcursor.h"

#include <QHeaderView>
#include <QInputDialog>
#include <QSignalBlocker>
#include <QStringList>
#include <algorithm>

namespace {

using compare::ReviewRow;
using compare::State;

// The fourth cell CellsOf gives, the problem text; it takes the width left over once the other
// columns fit their contents.
constexpr int kDetailColumn = 3;
const QString kTakeBackCaption = QStringLiteral("取り込み");

QStringList CellsOf(const ReviewRow& row) {
    const QString name = text::ToQString(row.name);
    // A file only the card holds has no pairing: it shows the card-only word and leaves path and
    // detail blank, so every row still has four cells.
    if (row.program == nullptr)
        return {name, ExtraText(), QString(), QString()};
    return {name, StateText(row.state), text::ToQString(row.program->library),
            row.problem ? ProblemText(*row.problem) : QString()};
}

// What differs in red, what changed only in the library in amber, what is not
// on both sides in grey; the rest plain.
void Mark(QTableWidgetItem* item, const ReviewRow& row) {
    // Grey text comes before any background: card-only files and programs missing from the card
    // are never coloured.
    if (row.program == nullptr || row.state == State::NotOnCard) {
        item->setForeground(QColor(0x80, 0x80, 0x80));
        return;
    }
    switch (row.state) {
    case State::Changed:
    case State::Conflict:
    case State::Unreadable:
        item->setBackground(QColor(0xFF, 0xC8, 0xC8));
        break;
    case State::ChangedHere:
        item->setBackground(QColor(0xFF, 0xE0, 0xA0));
        break;
    case State::Same:
    case State::Equivalent:
    case State::NotOnCard:
        break;
    }
}

// "ｶｰﾄﾞ E:\JOB1: ｶｰﾄﾞで変更 2件, 同じ 5件, ..." in the order of the grid's groups.
QString SummaryOf(const std::string& folder, const std::vector<ReviewRow>& rows) {
    QStringList counts;
    // Counts with any predicate and adds "word N件" only when N is above zero, so absent states
    // leave no entry.
    const auto add = [&counts, &rows](const QString& word, auto counted) {
        if (const auto count = std::count_if(rows.begin(), rows.end(), counted); count > 0)
            counts << QStringLiteral("%1 %2件").arg(word).arg(count);
    };
    // Each state counts only rows with a pairing; card-only rows are counted last by their null
    // program. With no rows at all the no-files text stands alone.
    for (const State state : {State::Changed, State::Conflict, State::ChangedHere,
                              State::Unreadable, State::Same, State::Equivalent, State::NotOnCard})
        add(StateText(state),
            [state](const ReviewRow& row) { return row.program != nullptr && row.state == state; });
    add(ExtraText(), [](const ReviewRow& row) { return row.program == nullptr; });
    const QString listed =
        counts.isEmpty() ? QStringLiteral("ﾌｧｲﾙが有りません") : counts.join(u", ");
    return QStringLiteral("ｶｰﾄﾞ %1: ").arg(text::ToQString(folder)) + listed;
}

// What the view shows of a program: its lines alike, or how many differ.
QString ViewNoteOf(State state, const std::vector<compare::SideBySideRow>& rows) {
    using Kind = compare::SideBySideRow::Kind;
    const auto count = [&rows](Kind kind) {
        return std::count_if(rows.begin(), rows.end(), [kind](const compare::SideBySideRow& row) {
            return row.kind == kind;
        });
    };
    // Identical or equivalent programs take the wording of the matching refusal problem instead of
    // zero counts.
    if (state == State::Same || state == State::Equivalent)
        return ProblemText(compare::Problem(state == State::Same
                                                ? compare::Problem::Kind::Same
                                                : compare::Problem::Kind::Equivalent));
    // Removed rows are those only the library holds and Added rows those only the card holds; 2
    // changed, 1 removed and 0 added fill the placeholders as 2, 1 and 0.
    return QStringLiteral("%1: 変更 %2行, ﾗｲﾌﾞﾗﾘのみ %3行, ｶｰﾄﾞのみ %4行")
        .arg(StateText(state))
        .arg(count(Kind::Changed))
        .arg(count(Kind::Removed))
        .arg(count(Kind::Added));
}

} // namespace

TCompareForm::TCompareForm(compare::CardJob job, TakeBackPlace place, QWidget* parent)
    : QDialog(parent), m_ui(new Ui::TCompareForm), m_model(new SideBySideModel(this)),
      m_job(std::move(job)), m_place(std::move(place)) {
    m_ui->setupUi(this);
    // The generated widgets are copied into public members so the slots and callers use them by
    // name.
    ProgramGrid = m_ui->ProgramGrid;
    Summary = m_ui->Summary;
    RecordNote = m_ui->RecordNote;
    ViewNote = m_ui->ViewNote;
    SideView = m_ui->SideView;
    TakeBackButton = m_ui->TakeBackButton;
    CloseButton = m_ui->CloseButton;
    CloseButton->setDefault(true);
    setFont(fonts::PixelFont(fonts::kProportional, 12));
    ProgramGrid->setFont(fonts::PixelFont(fonts::kFixedPitch, 12));
    ProgramGrid->verticalHeader()->setDefaultSectionSize(18);
    SideView->setFont(fonts::PixelFont(fonts::kFixedPitch, 12));
    SideView->setModel(m_model);
    SideView->verticalHeader()->hide();
    SideView->verticalHeader()->setDefaultSectionSize(18);
    // Only the two text columns stretch; the line-number columns are fitted to their contents in
    // showRow.
    for (const int text : {SideBySideModel::LibraryText, SideBySideModel::CardText})
        SideView->horizontalHeader()->setSectionResizeMode(text, QHeaderView::Stretch);
    m_ui->Split->setStretchFactor(0, 2);
    m_ui->Split->setStretchFactor(1, 3);
    // The damage note is shown, in dark red, only when the job's copy record was found damaged.
    RecordNote->setVisible(m_job.recordDamage.has_value());
    if (m_job.recordDamage) {
        RecordNote->setText(ProblemText(*m_job.recordDamage));
        RecordNote->setStyleSheet(QStringLiteral("color: #A00000"));
    }
    connect(ProgramGrid, &QTableWidget::currentCellChanged, this,
            Guarded(this, &TCompareForm::ProgramGridSelect));
    connect(TakeBackButton, &QPushButton::clicked, this,
            Guarded(this, &TCompareForm::TakeBackButtonClick));
    connect(CloseButton, &QPushButton::clicked, this,
            Guarded(static_cast<QDialog*>(this), &QDialog::reject));
    refresh();
}

TCompareForm::~TCompareForm() {
    delete m_ui;
}

void TCompareForm::ProgramGridSelect() {
    showRow(ProgramGrid->currentRow());
}

void TCompareForm::TakeBackButtonClick() {
    const std::vector<const compare::Pairing*> programs = selectedPrograms();
    if (programs.empty()) {
        ShowMessageBox(this, BoxIcon::Information, caption::Information,
                       QStringLiteral("取り込むﾌﾟﾛｸﾞﾗﾑを選択して下さい。"), {BoxButton::Ok},
                       BoxPlace::OwnerOffset);
        return;
    }
    const std::optional<std::string> note = askForNote(programs.size());
    if (!note)
        return;
    QStringList report;
    // The copy record is saved only if this click actually took at least one program back, counted
    // by the growth of m_taken.
    const std::size_t takenBefore = m_taken.size();
    {
        const platform::LookupScope scope;
        for (const compare::Pairing* program : programs)
            report << takeBack(*program, *note);
    }
    if (m_taken.size() > takenBefore) {
        // A failure to save the record joins the report as its last line; the take-backs
        // themselves stay done.
        if (const std::optional<compare::Problem> failed =
                compare::SaveRecord(m_place.recordFile, m_job.record))
            report << ProblemText(*failed);
    }
    ShowMessageBox(this, BoxIcon::Information, kTakeBackCaption, report.join(u'\n'),
                   {BoxButton::Ok}, BoxPlace::OwnerOffset);
    // The states are compared again, so each program taken back is now checked against its new
    // library file.
    refresh();
}

// The states compared afresh; the program that was current stays so.
void TCompareForm::refresh() {
    // The current program is remembered by its pairing, not its row number, because the new states
    // can move it to another row.
    const int current = ProgramGrid->currentRow();
    const compare::Pairing* shown =
        current >= 0 ? m_rows[static_cast<std::size_t>(current)].program : nullptr;
    {
        const WaitCursor waiting;
        const platform::LookupScope scope;
        m_rows = compare::Review(m_job, {});
    }
    fillGrid();
    Summary->setText(SummaryOf(m_job.pairing.folder, m_rows));
    const auto again = std::find_if(m_rows.begin(), m_rows.end(), [shown](const ReviewRow& row) {
        return shown != nullptr && row.program == shown;
    });
    // Falls back to the first row when the program is gone or none was current; selectRow turns
    // row 0 of an empty grid into no row.
    selectRow(again == m_rows.end() ? 0 : static_cast<int>(again - m_rows.begin()));
}

void TCompareForm::fillGrid() {
    // Signals are blocked while m_rows and the grid disagree, so currentCellChanged cannot call
    // showRow on a half-built grid.
    const QSignalBlocker quiet(ProgramGrid);
    ProgramGrid->clearContents();
    ProgramGrid->setRowCount(static_cast<int>(m_rows.size()));
    for (int r = 0; r < ProgramGrid->rowCount(); ++r) {
        const ReviewRow& row = m_rows[static_cast<std::size_t>(r)];
        const QStringList cells = CellsOf(row);
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setToolTip(cells[column]);
            Mark(item, row);
            ProgramGrid->setItem(r, column, item);
        }
    }
    ProgramGrid->resizeColumnsToContents();
    ProgramGrid->horizontalHeader()->setSectionResizeMode(kDetailColumn, QHeaderView::Stretch);
}

void TCompareForm::selectRow(int row) {
    // Any row beyond the grid means no row: the selection is cleared and the view emptied.
    if (row >= ProgramGrid->rowCount())
        row = -1;
    {
        // The selection is set quietly and showRow is called once explicitly, so it also runs for
        // row -1 and when the current cell stays the same.
        const QSignalBlocker quiet(ProgramGrid);
        ProgramGrid->clearSelection();
        if (row >= 0)
            ProgramGrid->setCurrentCell(row, 0);
    }
    showRow(row);
}

void TCompareForm::showRow(int r) {
    m_model->clear();
    ViewNote->clear();
    if (r < 0)
        return;
    const ReviewRow& row = m_rows[static_cast<std::size_t>(r)];
    if (row.program == nullptr) {
        ViewNote->setText(QStringLiteral("ｼﾞｮﾌﾞのﾌﾟﾛｸﾞﾗﾑではありません。ｶｰﾄﾞにだけ有るﾌｧｲﾙです。"));
        return;
    }
    // The pair is read afresh for each row shown rather than taken from the review; a read problem
    // replaces the view with its text.
    compare::CardProgram read = compare::ReadCardProgram(m_job, *row.program, {});
    if (read.problem) {
        ViewNote->setText(ProblemText(*read.problem));
        return;
    }
    m_model->show(std::move(read.state.library), std::move(read.state.card), row.program->library,
                  *row.program->card);
    ViewNote->setText(ViewNoteOf(read.state.state, m_model->rows()));
    SideView->resizeColumnToContents(SideBySideModel::LibraryLine);
    SideView->resizeColumnToContents(SideBySideModel::CardLine);
}

// The programs of the selected rows, in the grid's order.
std::vector<const compare::Pairing*> TCompareForm::selectedPrograms() const {
    std::vector<const compare::Pairing*> programs;
    for (int r = 0; r < ProgramGrid->rowCount(); ++r) {
        const compare::Pairing* program = m_rows[static_cast<std::size_t>(r)].program;
        if (program != nullptr && ProgramGrid->selectionModel()->isRowSelected(r, {}))
            programs.push_back(program);
    }
    return programs;
}

// The note for the history's log (CP932); nullopt when the user cancels.
std::optional<std::string> TCompareForm::askForNote(std::size_t count) {
    QInputDialog dialog(this);
    dialog.setWindowTitle(kTakeBackCaption);
    dialog.setLabelText(QStringLiteral("選択した %1 件のﾌﾟﾛｸﾞﾗﾑをｶｰﾄﾞの版で置き換えます。\n"
                                       "ﾗｲﾌﾞﾗﾘの版は各ﾌｧｲﾙの横の履歴ﾌｫﾙﾀﾞ %2 に残ります。\n\n"
                                       "ﾒﾓ (履歴の記録に残ります):")
                            .arg(count)
                            .arg(text::ToQString(m_place.historyFolder)));
    dialog.setOkButtonText(kTakeBackCaption);
    dialog.setCancelButtonText(QStringLiteral("ｷｬﾝｾﾙ"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // An accepted empty text is a valid, empty note; cancelling alone yields nullopt.
    return text::FromQString(dialog.textValue());
}

bool TCompareForm::agreesToForce(const compare::Pairing& program, const compare::Problem& refusal) {
    const QString question = text::ToQString(program.name) + QStringLiteral(": ") +
                             ProblemText(refusal) +
                             QStringLiteral("\n\nそれでもｶｰﾄﾞの版で置き換えますか？\n"
                                            "ﾗｲﾌﾞﾗﾘの版は履歴ﾌｫﾙﾀﾞに残ります。");
    return ShowMessageBox(this, BoxIcon::Warning, caption::Confirm, question,
                          {BoxButton::Yes, BoxButton::No}, BoxPlace::OwnerOffset) == BoxButton::Yes;
}

// One program taken back; the line that reports it.
QString TCompareForm::takeBack(const compare::Pairing& program, const std::string& note) {
    compare::TakeBackChoice choice{m_place.historyFolder, note, false};
    compare::TakeBackOutcome outcome = compare::TakeBackProgram(m_job, program, {}, choice);
    // A second, forced attempt is made only for problems ForceOverrides accepts and only after the
    // user agrees; its outcome replaces the first, so any problem it raises is what gets reported.
    if (outcome.problem && compare::ForceOverrides(outcome.problem->kind) &&
        agreesToForce(program, *outcome.problem)) {
        choice.force = true;
        outcome = compare::TakeBackProgram(m_job, program, {}, choice);
    }
    const QString name = text::ToQString(program.name) + QStringLiteral(": ");
    if (outcome.problem)
        return name + ProblemText(*outcome.problem);
    // Each success is recorded here, and the button handler counts these entries to decide whether
    // to save the copy record.
    m_taken.push_back({program.library, outcome.taken->kept});
    QString line = name + QStringLiteral("取り込みました。");
    // A log that could not be written does not undo the take-back; it only adds a warning to the
    // line.
    if (!outcome.taken->logged)
        line += QStringLiteral("履歴ﾌｫﾙﾀﾞの %1 は書き込めません。")
                    .arg(QString::fromLatin1(compare::kHistoryLog));
    // The kept version by its history folder and name: the library's folder
    // stands in the list, and a whole path would be broken across lines.
    const std::string& kept = outcome.taken->kept;
    return line + QStringLiteral("\n    前の版: ") +
           text::ToQString(
               text::JoinPath(text::FileNameOf(text::FolderOf(kept)), text::FileNameOf(kept)));
}
