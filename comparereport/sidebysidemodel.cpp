#include "comparereport/sidebysidemodel.h"

#include "text/qt/qtext.h"

#include <QColor>

namespace {

using Kind = compare::SideBySideRow::Kind;

bool IsLibrarySide(int column) {
    return column == SideBySideModel::LibraryLine || column == SideBySideModel::LibraryText;
}

// A removed line in red, an added one in green, both sides of a change so;
// the side that faces nothing in grey.
QVariant Background(const compare::SideBySideRow& row, bool librarySide) {
    const std::optional<compare::SideLine>& line = librarySide ? row.left : row.right;
    if (row.kind == Kind::Common)
        return {};
    if (!line)
        return QColor(0xE8, 0xE8, 0xE8);
    return librarySide ? QColor(0xFF, 0xD0, 0xD0) : QColor(0xC8, 0xF0, 0xC8);
}

} // namespace

void SideBySideModel::show(std::string library, std::string card, const std::string& libraryPath,
                           const std::string& cardPath) {
    beginResetModel();
    m_library = std::move(library);
    m_card = std::move(card);
    m_rows = compare::SideBySide(m_library, m_card, {});
    m_libraryPath = text::ToQString(libraryPath);
    m_cardPath = text::ToQString(cardPath);
    endResetModel();
}

void SideBySideModel::clear() {
    beginResetModel();
    m_rows.clear();
    m_library.clear();
    m_card.clear();
    m_libraryPath.clear();
    m_cardPath.clear();
    endResetModel();
}

int SideBySideModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int SideBySideModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant SideBySideModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const compare::SideBySideRow& row = m_rows[static_cast<std::size_t>(index.row())];
    const bool librarySide = IsLibrarySide(index.column());
    if (role == Qt::BackgroundRole)
        return Background(row, librarySide);
    if (role != Qt::DisplayRole)
        return {};
    const std::optional<compare::SideLine>& line = librarySide ? row.left : row.right;
    if (!line)
        return {};
    if (index.column() == LibraryLine || index.column() == CardLine)
        return QString::number(line->number);
    return text::ToQString(line->text);
}

QVariant SideBySideModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case LibraryText:
        return QStringLiteral("ﾗｲﾌﾞﾗﾘ  ") + m_libraryPath;
    case CardText:
        return QStringLiteral("ｶｰﾄﾞ  ") + m_cardPath;
    default:
        return QStringLiteral("行");
    }
}
