#pragma once
// The comparison of a job with the card it was copied to: every program with
// its state (those that differ first, then the rest in list order, then the
// files that only the card holds), the current one side by side, and the
// selected ones taken back into the library.

#include "compare/cardjob.h"
#include "platform/settingsfile.h"

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTableView;
class QTableWidget;
class SideBySideModel;

namespace Ui {
class TCompareForm;
}

// Where a take-back keeps the library's previous versions and what it
// writes besides.
struct TakeBackPlace {
    std::string historyFolder;         // a folder name beside each library file
    platform::SettingsFile recordFile; // the copy record, written after a take-back
};

// A program taken back while the window was open.
struct TakenProgram {
    std::string library; // program path
    std::string kept;    // where its previous version lies
};

class TCompareForm : public QDialog {
    Q_OBJECT
public:
    TCompareForm(compare::CardJob job, TakeBackPlace place, QWidget* parent = nullptr);
    ~TCompareForm() override;

    QTableWidget* ProgramGrid;
    QLabel* Summary;
    QLabel* RecordNote; // a damaged copy record, when it is
    QLabel* ViewNote;   // what the side-by-side view shows, or why it shows nothing
    QTableView* SideView;
    QPushButton* TakeBackButton;
    QPushButton* CloseButton;

    // In the order they were taken.
    const std::vector<TakenProgram>& taken() const { return m_taken; }

public slots:
    // The current row's program side by side.
    void ProgramGridSelect();
    // The selected programs taken back, once the user agrees and gives a
    // note; a conflict or a card that holds nothing new only after a second
    // question. Each outcome is reported, then the states are compared anew.
    void TakeBackButtonClick();

private:
    void refresh();
    void fillGrid();
    void selectRow(int row);
    void showRow(int row);
    std::vector<const compare::Pairing*> selectedPrograms() const;
    std::optional<std::string> askForNote(std::size_t count);
    bool agreesToForce(const compare::Pairing& program, const compare::Problem& refusal);
    QString takeBack(const compare::Pairing& program, const std::string& note);

    Ui::TCompareForm* m_ui;
    SideBySideModel* m_model;
    compare::CardJob m_job;
    TakeBackPlace m_place;
    std::vector<compare::ReviewRow> m_rows; // as the grid shows them
    std::vector<TakenProgram> m_taken;
};
