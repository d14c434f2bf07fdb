/*
 * Keeps the configured tracks of a map and serves them to views as rows with a name, a small icon
 * and colours. Every change goes through a method that also tells the views, so the list must not
 * be altered elsewhere. A drag carries just the row number; the drop turns it into a target row,
 * moves the track and asks for it to be selected.
 */
#include "KXGPXTrackListModel.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIcon>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>

namespace {
const QString theRowMimeType = QStringLiteral("application/x-kx-gpx-track-row");

// The shape comes from effectiveShape(), and an invalid line colour falls back to black. The line
// is drawn whatever the display options say; they decide only about the fill.
QIcon swatch(const KXGPXConfiguredTrack& track)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const KXGPXTrackConfiguration configuration = track.configuration();
    painter.setPen(QPen(configuration.lineColor().isValid() ? configuration.lineColor() : QColor(Qt::black), 2));
    painter.setBrush(configuration.currentDisplayOptions().testFlag(KXGPXTrackDisplayFill)
                         ? QBrush(configuration.fillColor())
                         : QBrush(Qt::NoBrush));
    if (track.effectiveShape() == KXGPXTrackShapePoint)
        painter.drawEllipse(QPointF(8, 8), 4, 4);
    else if (track.effectiveShape() == KXGPXTrackShapeArea)
        painter.drawRect(QRectF(3, 3, 10, 10));
    else
        painter.drawPolyline(QPolygonF({QPointF(2, 13), QPointF(7, 5), QPointF(10, 10), QPointF(14, 3)}));
    painter.end();
    return QIcon(pixmap);
}
}

KXGPXTrackListModel::KXGPXTrackListModel(QObject* parent) : QAbstractListModel(parent) {}

void KXGPXTrackListModel::setSelection(const KXGPXTrackSelection& selection)
{
    beginResetModel();
    myTracks = selection.tracks();
    endResetModel();
}

void KXGPXTrackListModel::addTracks(const KXGPXConfiguredTrackList& tracks)
{
    if (tracks.isEmpty())
        return;
    // The last row is inclusive: 2 tracks added to 3 take rows 3 to 4. An empty list would give a
    // last row before the first, hence the return above.
    beginInsertRows(QModelIndex(), myTracks.size(), myTracks.size() + tracks.size() - 1);
    myTracks.append(tracks);
    endInsertRows();
}

void KXGPXTrackListModel::remove(const QModelIndex& index)
{
    // An index of another model, such as a proxy, is refused, because its row may mean a different
    // track here.
    if (!index.isValid() || index.model() != this || index.row() >= myTracks.size())
        return;
    beginRemoveRows(QModelIndex(), index.row(), index.row());
    myTracks.removeAt(index.row());
    endRemoveRows();
}

// Moving row 1 to row 3 turns A B C D into A C D B. The target is the row the track has
// afterwards. Views are told of changed contents, not of moved rows, so a selection stays at its
// row number.
void KXGPXTrackListModel::moveTrack(int from, int to)
{
    if (from < 0 || to < 0 || from >= myTracks.size() || to >= myTracks.size() || from == to)
        return;
    myTracks.move(from, to);
    // The rows in between changed their track: the map must draw anew.
    emit dataChanged(index(qMin(from, to)), index(qMax(from, to)));
}

KXGPXConfiguredTrack KXGPXTrackListModel::trackAt(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= myTracks.size())
        return KXGPXConfiguredTrack();
    return myTracks.at(index.row());
}

void KXGPXTrackListModel::setConfiguration(int row, const KXGPXTrackConfiguration& configuration)
{
    // An unchanged configuration sends no signal, so nothing is redrawn for it.
    if (row < 0 || row >= myTracks.size() || myTracks.at(row).configuration() == configuration)
        return;
    myTracks[row].setConfiguration(configuration);
    emit dataChanged(index(row), index(row));
}

void KXGPXTrackListModel::setConfiguration(const QModelIndex& index, const KXGPXTrackConfiguration& configuration)
{
    if (index.isValid() && index.model() == this)
        setConfiguration(index.row(), configuration);
}

// Sends one signal from the first to the last changed row. If only rows 1 and 4 change, it spans 1
// to 4 and includes the unchanged rows between.
void KXGPXTrackListModel::setConfigurationToAll(const KXGPXTrackConfiguration& configuration)
{
    int first = -1;
    int last = -1;
    for (int row = 0; row < myTracks.size(); ++row) {
        if (myTracks.at(row).configuration() == configuration)
            continue;
        myTracks[row].setConfiguration(configuration);
        if (first < 0)
            first = row;
        last = row;
    }
    if (first >= 0)
        emit dataChanged(index(first), index(last));
}

int KXGPXTrackListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : myTracks.size();
}

QVariant KXGPXTrackListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= myTracks.size())
        return QVariant();
    const KXGPXConfiguredTrack& track = myTracks.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        // The substitute name counts from 1 and follows the row, so it changes when the track
        // moves. TrackNameRole gives the stored name, even when it is empty.
        return track.name().isEmpty() ? QCoreApplication::translate("KXGPXTrackListModel", "Route %1").arg(index.row() + 1)
                                      : track.name();
    case Qt::DecorationRole:
        return swatch(track);
    case TrackNameRole:
        return track.name();
    case LineColorRole:
        return track.configuration().lineColor();
    case FillColorRole:
        return track.configuration().fillColor();
    case TrackShapeRole:
        return track.effectiveShape().value();
    default:
        return QVariant();
    }
}

Qt::ItemFlags KXGPXTrackListModel::flags(const QModelIndex& index) const
{
    // The invalid index stands for the space outside the rows. Only it accepts drops; the rows
    // themselves can be dragged.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

Qt::DropActions KXGPXTrackListModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

QStringList KXGPXTrackListModel::mimeTypes() const
{
    return {theRowMimeType};
}

// Only the first index is carried, so one drag moves one track. The caller takes over the returned
// object.
QMimeData* KXGPXTrackListModel::mimeData(const QModelIndexList& indexes) const
{
    if (indexes.isEmpty() || !indexes.first().isValid())
        return nullptr;
    auto* data = new QMimeData();
    data->setData(theRowMimeType, QByteArray::number(indexes.first().row()));
    return data;
}

bool KXGPXTrackListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                       const QModelIndex& parent)
{
    Q_UNUSED(column)
    if (!data || action != Qt::MoveAction || !data->hasFormat(theRowMimeType))
        return false;
    bool ok = false;
    const int from = data->data(theRowMimeType).toInt(&ok);
    if (!ok || from < 0 || from >= myTracks.size())
        return false;
    // Dropped onto a row: before it; between rows: at that gap; below all: last.
    int to = row >= 0 ? row : parent.isValid() ? parent.row() : myTracks.size();
    // The gap was counted with the dragged row still in place. Dragging row 1 to gap 3 therefore
    // ends at row 2, and a drop below all 4 rows ends at row 3.
    if (to > from)
        --to;
    to = qBound(0, to, myTracks.size() - 1);
    if (to == from)
        return false;
    moveTrack(from, to);
    // The selection did not follow the move, so the new row is announced for selecting.
    emit pleaseSelectTrack(to);
    // The move is done here; the view must not remove the dragged row.
    return false;
}
