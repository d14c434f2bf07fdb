/*
 * Holds the photo counts as a flat list, with the any-number entry put in front by
 * completeNumberOfAreas. Filling and comparing both use that helper, so callers pass only the
 * offered counts. Views get the text, the background colour and the raw count through data.
 */
#include "KXNumberOfFotoAreasListModel.h"

#include "KXAppearanceConfig.h"

#include <QColor>

namespace {
const int ANY_NUMBER = -1;
// The skin colour behind the entries of the choosers above content lists.
const qint64 CHOOSER_ENTRY_COLOR_ROLE = 0x1000000;
}

// The any-number row exists from the start, so a new model already matches an empty offer.
KXNumberOfFotoAreasListModel::KXNumberOfFotoAreasListModel(QObject* parent)
    : QAbstractListModel(parent), myNumberOfAreas(completeNumberOfAreas({}))
{
}

void KXNumberOfFotoAreasListModel::setNumberOfAreas(const QList<int>& theNumberOfAreas)
{
    beginResetModel();
    myNumberOfAreas = completeNumberOfAreas(theNumberOfAreas);
    endResetModel();
}

bool KXNumberOfFotoAreasListModel::isThisMyContent(const QList<int>& theNumberOfAreas) const
{
    // Order and duplicates count: {1, 2} and {2, 1} are different contents.
    return myNumberOfAreas == completeNumberOfAreas(theNumberOfAreas);
}

QList<int> KXNumberOfFotoAreasListModel::completeNumberOfAreas(const QList<int>& theNumberOfAreas)
{
    // For example, {1, 2, 4} becomes {-1, 1, 2, 4}, so an offered count sits one row below its
    // place in the given list.
    return QList<int>{ANY_NUMBER} + theNumberOfAreas;
}

int KXNumberOfFotoAreasListModel::numberOfAreasAt(int row) const
{
    return row < 0 ? 0 : myNumberOfAreas.value(row, 0);
}

QString KXNumberOfFotoAreasListModel::humanReadable(int row) const
{
    if (row >= 0 && row < myNumberOfAreas.size() && myNumberOfAreas.at(row) == ANY_NUMBER)
        return tr("Beliebige Anzahl Fotos pro Seite", "COMBOBOX");
    // A row outside the list reads as zero photos here, whereas data rejects such rows beforehand.
    return tr("%n Foto(s) pro Seite", "Pluralformen beachten!", numberOfAreasAt(row));
}

int KXNumberOfFotoAreasListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : myNumberOfAreas.size();
}

int KXNumberOfFotoAreasListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant KXNumberOfFotoAreasListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() < 0 || index.column() < 0
        || index.row() >= myNumberOfAreas.size())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return humanReadable(index.row());
    case Qt::BackgroundRole:
        return KXAppearanceConfig::instance()->color(CHOOSER_ENTRY_COLOR_ROLE);
    case Qt::UserRole:
        return myNumberOfAreas.at(index.row());
    default:
        return QVariant();
    }
}
