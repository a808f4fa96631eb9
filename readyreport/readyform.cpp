#include "readyreport/readyform.h"

#include "machine/findingtext.h"
#include "text/qt/qtext.h"
#include "ui_readyform.h"
#include "widgets/fonts.h"
#include "widgets/handlerguard.h"

#include <QHeaderView>
#include <QStringList>

namespace {

using machine::Severity;

constexpr int kDetailColumn = 3;

// "12:5", "12" for a whole line, nothing for the whole file.
QString PlaceOf(const machine::Finding& finding) {
    if (finding.line == 0)
        return {};
    if (finding.column == 0)
        return QString::number(finding.line);
    return QStringLiteral("%1:%2").arg(finding.line).arg(finding.column);
}

QStringList CellsOf(const ReadyRow& row) {
    const machine::Finding& finding = row.finding;
    return {text::ToQString(row.file), PlaceOf(finding),
            QString::fromLatin1(finding.rule.data(), static_cast<qsizetype>(finding.rule.size())),
            text::ToQString(machine::Detail(finding, machine::Wording::Japanese)),
            finding.severity == Severity::Fault ? QStringLiteral("ｴﾗｰ") : QStringLiteral("警告")};
}

// Faults in white on red, warnings on yellow, as the call report marks its rows.
void Mark(QTableWidgetItem* item, Severity severity) {
    if (severity == Severity::Warning) {
        item->setBackground(QColor(0xFF, 0xF0, 0xA0));
        return;
    }
    item->setBackground(QColor(0xC0, 0x00, 0x00));
    item->setForeground(Qt::white);
    QFont bold = item->font();
    bold.setBold(true);
    item->setFont(bold);
}

} // namespace

QString ReadySummary(const ReadyCheck& check) {
    const QString machine = QStringLiteral("機械 ") + text::ToQString(check.machine) + u':';
    const std::size_t ready = check.readiness.ready.size();
    if (check.rows.empty())
        return machine + QStringLiteral(" 全ﾌﾟﾛｸﾞﾗﾑ準備完了 (%1件)").arg(ready);
    return machine + QStringLiteral(" ｴﾗｰ %1件, 警告 %2件, 準備完了のﾌﾟﾛｸﾞﾗﾑ %3件")
                         .arg(check.readiness.faults)
                         .arg(check.warnings())
                         .arg(ready);
}

TReadyForm::TReadyForm(ReadyCheck check, ReadyOffer offer, QWidget* parent)
    : QDialog(parent), m_ui(new Ui::TReadyForm), m_check(std::move(check)) {
    m_ui->setupUi(this);
    FindingGrid = m_ui->FindingGrid;
    Summary = m_ui->Summary;
    CopyButton = m_ui->CopyButton;
    CancelButton = m_ui->CancelButton;
    CloseButton = m_ui->CloseButton;
    CopyButton->setVisible(offer == ReadyOffer::Copy);
    CancelButton->setVisible(offer == ReadyOffer::Copy);
    CloseButton->setVisible(offer == ReadyOffer::Close);
    (offer == ReadyOffer::Copy ? CancelButton : CloseButton)->setDefault(true);
    setFont(fonts::PixelFont(fonts::kProportional, 12));
    FindingGrid->setFont(fonts::PixelFont(fonts::kFixedPitch, 12));
    fillGrid();
    Summary->setText(ReadySummary(m_check));
    auto* dialog = static_cast<QDialog*>(this);
    connect(CopyButton, &QPushButton::clicked, this, Guarded(dialog, &QDialog::accept));
    connect(CancelButton, &QPushButton::clicked, this, Guarded(dialog, &QDialog::reject));
    connect(CloseButton, &QPushButton::clicked, this, Guarded(dialog, &QDialog::reject));
}

TReadyForm::~TReadyForm() {
    delete m_ui;
}

// Faults and warnings marked; a cell's whole text in its tooltip.
void TReadyForm::fillGrid() {
    FindingGrid->setRowCount(static_cast<int>(m_check.rows.size()));
    for (int r = 0; r < FindingGrid->rowCount(); ++r) {
        const ReadyRow& row = m_check.rows[static_cast<std::size_t>(r)];
        const QStringList cells = CellsOf(row);
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setToolTip(cells[column]);
            Mark(item, row.finding.severity);
            FindingGrid->setItem(r, column, item);
        }
    }
    FindingGrid->verticalHeader()->setDefaultSectionSize(18);
    // The details take the room that is left, so that the kind stays in sight.
    FindingGrid->resizeColumnsToContents();
    FindingGrid->horizontalHeader()->setSectionResizeMode(kDetailColumn, QHeaderView::Stretch);
}
