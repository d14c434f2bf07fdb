/*
 * Flattens events and their photos into one list. myRows gives each row its event and photo
 * number, with photo -1 for a header, and myRowOfPath leads from a photo's path back to its row;
 * rebuildRows() renews both inside a model reset. data() answers headers from myNames and passes
 * photo rows on to the photo model, whose changes onPhotosChanged() translates into rows of this
 * list.
 */
#include "KXImporterEventListModel.h"

#include "KXFotoListModel.h"

#include <QCoreApplication>

#include <algorithm>

KXImporterEventListModel::KXImporterEventListModel(KXFotoListModel* photos, QObject* parent)
    : QAbstractListModel(parent), myPhotos(photos)
{
    connect(photos, &QAbstractItemModel::dataChanged, this, &KXImporterEventListModel::onPhotosChanged);
}

// The event number indexes both lists, so names must hold one entry per event, in the same order.
void KXImporterEventListModel::setEvents(const QList<KXFotoList>& events, const QStringList& names)
{
    beginResetModel();
    myEvents = events;
    myNames = names;
    rebuildRows();
    endResetModel();
}

void KXImporterEventListModel::setGrouped(bool grouped)
{
    // An unchanged setting must not reset the model, since a reset costs the views their
    // selection.
    if (grouped == myGrouped)
        return;
    beginResetModel();
    myGrouped = grouped;
    rebuildRows();
    endResetModel();
}

// Two events with 2 and 1 photos give the grouped rows (0,-1), (0,0), (0,1), (1,-1), (1,0);
// ungrouped, the two header rows are left out and the photos move up.
void KXImporterEventListModel::rebuildRows()
{
    myRows.clear();
    myRowOfPath.clear();
    for (int event = 0; event < myEvents.size(); ++event) {
        if (myGrouped)
            myRows.append(Row{event, -1});
        for (int photo = 0; photo < myEvents.at(event).size(); ++photo) {
            // Inserted before the append, so the current size is the row the photo is about to
            // get. A path that occurs twice is found at its later row.
            myRowOfPath.insert(myEvents.at(event).at(photo).path(), myRows.size());
            myRows.append(Row{event, photo});
        }
    }
}

bool KXImporterEventListModel::isHeader(int row) const
{
    // The range check lets callers pass the row -1 of an invalid index; setData() relies on it.
    return row >= 0 && row < myRows.size() && myRows.at(row).photo < 0;
}

int KXImporterEventListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : myRows.size();
}

QString KXImporterEventListModel::eventSizeText(int photos, int videos)
{
    QStringList parts;
    // An event without any files still reads "0 Fotos", while one with only videos leaves out the
    // photo part: 0 and 2 give "2 Videos", 3 and 1 give "3 Fotos, 1 Video".
    if (photos > 0 || videos == 0) {
        parts << (photos == 1 ? tr("1 Foto", "Singular") : tr("%1 Fotos", "Plural").arg(photos));
    }
    if (videos > 0)
        parts << (videos == 1 ? tr("1 Video", "Singular") : tr("%1 Videos", "Plural").arg(videos));
    return parts.join(QStringLiteral(", "));
}

QVariant KXImporterEventListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= myRows.size())
        return QVariant();
    const Row& row = myRows.at(index.row());
    // These roles are answered before headers and photos part ways, so a photo's row also tells
    // its event and that event's size.
    switch (role) {
    case EventHeaderRole:
        return row.photo < 0;
    case EventIndexRole:
        return row.event;
    case EventSizeRole:
        return myEvents.at(row.event).size();
    case EventSizeTextRole: {
        const KXFotoList& event = myEvents.at(row.event);
        const int videos = int(std::count_if(event.begin(), event.end(), [](const KXFoto& foto) { return foto.isVideo(); }));
        return eventSizeText(event.size() - videos, videos);
    }
    default:
        break;
    }
    if (row.photo < 0) {
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return myNames.value(row.event);
        if (role == Qt::ToolTipRole)
            return QCoreApplication::translate("KXImporterEventListModel", "Klicken, um das Ereignis umzubenennen");
        return QVariant();
    }
    const KXFoto foto = myEvents.at(row.event).at(row.photo);
    // The photo model has its own row numbers, so the photo is looked up there. If it is not
    // listed, the few roles below are answered from the photo itself.
    const int photoRow = myPhotos ? myPhotos->rowOf(foto) : -1;
    if (photoRow >= 0)
        return myPhotos->data(myPhotos->index(photoRow), role);
    if (role == KXFotoListModel::FotoRole)
        return QVariant::fromValue(foto);
    if (role == Qt::DisplayRole)
        return foto.description();
    return QVariant();
}

bool KXImporterEventListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !isHeader(index.row()))
        return false;
    const QString name = value.toString().trimmed();
    const int event = myRows.at(index.row()).event;
    // An empty or unchanged name is refused: the old one stays and no signal goes out.
    if (name.isEmpty() || name == myNames.value(event))
        return false;
    // Stored before the signals, so that their receivers already read the new name.
    myNames[event] = name;
    emit dataChanged(index, index);
    emit eventRenamed(event, name);
    return true;
}

Qt::ItemFlags KXImporterEventListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // A header is renamed, never selected with the photos.
    if (isHeader(index.row()))
        return Qt::ItemIsEnabled | Qt::ItemIsEditable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void KXImporterEventListModel::onPhotosChanged(const QModelIndex& first, const QModelIndex& last,
                                               const QVector<int>& roles)
{
    if (!myPhotos)
        return;
    // Neighbouring rows of the photo model may lie in different events here, so each is looked up
    // and announced singly; photos that belong to no event are skipped.
    for (int sourceRow = first.row(); sourceRow <= last.row(); ++sourceRow) {
        const int row = myRowOfPath.value(myPhotos->fotoAt(sourceRow).path(), -1);
        if (row >= 0)
            emit dataChanged(index(row), index(row), roles);
    }
}
