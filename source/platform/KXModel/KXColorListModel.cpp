/*
 * Table model for replacing colors, one row per source color, with the original in column 0 and
 * its editable replacement in column 1. setColors() fills the rows, edits change only the second
 * color of a row, and colors() turns the rows back into instructions.
 */
#include "KXColorListModel.h"

KXColorListModel::KXColorListModel(QObject* parent) : QAbstractTableModel(parent) {}

void KXColorListModel::setColors(const KXColorReplacementInstructions& colors)
{
    beginResetModel();
    myRows.clear();
    // The keys are packed RGBA values, so alpha survives the way through QColor and back in
    // colors().
    for (auto it = colors.cbegin(); it != colors.cend(); ++it)
        myRows << qMakePair(QColor::fromRgba(it.key()), it.value());
    endResetModel();
}

KXColorReplacementInstructions KXColorListModel::colors() const
{
    KXColorReplacementInstructions colors;
    for (const auto& row : myRows)
        colors.insert(row.first.rgba(), row.second);
    return colors;
}

// Maps the color to itself; the row stays in the list. Either column's index will do, since only
// the row is used.
void KXColorListModel::resetColor(const QModelIndex& index)
{
    if (!index.isValid() || index.row() >= myRows.size())
        return;
    myRows[index.row()].second = myRows.at(index.row()).first;
    const QModelIndex replacement = this->index(index.row(), 1);
    emit dataChanged(replacement, replacement);
}

QColor KXColorListModel::sourceColor(int row) const
{
    return row >= 0 && row < myRows.size() ? myRows.at(row).first : QColor();
}

QColor KXColorListModel::replacementColor(int row) const
{
    return row >= 0 && row < myRows.size() ? myRows.at(row).second : QColor();
}

int KXColorListModel::rowCount(const QModelIndex& parent) const
{
    // Rows of a table have no children, so a valid parent has none.
    return parent.isValid() ? 0 : myRows.size();
}

int KXColorListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant KXColorListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= myRows.size())
        return QVariant();
    const QColor color = index.column() == 0 ? myRows.at(index.row()).first : myRows.at(index.row()).second;
    // There is no text for the display role: a cell shows the color itself, and its name, such as
    // "#ff0000", appears as the tooltip.
    switch (role) {
    case Qt::DecorationRole:
    case Qt::EditRole:
    case Qt::BackgroundRole:
        return color;
    case Qt::ToolTipRole:
        return color.name();
    default:
        return QVariant();
    }
}

bool KXColorListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // An invalid index has column -1 and is turned away by the column test.
    if (role != Qt::EditRole || index.column() != 1 || index.row() >= myRows.size())
        return false;
    const QColor target = value.value<QColor>();
    if (!target.isValid())
        return false;
    myRows[index.row()].second = target;
    emit dataChanged(index, index);
    // Passes on the original color along with the new one, so receivers need not look up the row.
    emit colorReplacementChanged(myRows.at(index.row()).first, target);
    return true;
}

Qt::ItemFlags KXColorListModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.column() == 1)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant KXColorListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section == 0 ? tr("Original") : tr("Ersetzt durch");
}
