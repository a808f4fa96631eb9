#pragma once
// A program's two files side by side for a table view: the library's lines
// on the left, the card's on the right, aligned by the diff, each with its
// line number; what differs marked by colour.

#include "compare/programdiff.h"

#include <QAbstractTableModel>
#include <string>
#include <vector>

class SideBySideModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { LibraryLine, LibraryText, CardLine, CardText, kColumns };

    using QAbstractTableModel::QAbstractTableModel;

    // The two files' bytes (CP932) and their program paths, for the headings.
    void show(std::string library, std::string card, const std::string& libraryPath,
              const std::string& cardPath);
    void clear();

    const std::vector<compare::SideBySideRow>& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    // The rows point into the bytes, which stay here as long as they do.
    std::string m_library, m_card;
    std::vector<compare::SideBySideRow> m_rows;
    QString m_libraryPath, m_cardPath;
};
