/*
 * Serves the browser's photos to the view from a list that setFotoList replaces as a whole,
 * together with the map from path to row that rowOf and onThumbnailReady look up. Thumbnails take
 * two steps: data asks the shared cache for one, and the cache's later signal is turned into
 * dataChanged, so that the view asks again. Whether a photo is used is not stored but asked of the
 * container at each call.
 */
#include "KXFotoListModel.h"

#include "KXFotoContainerInterface.h"
#include "KXThumbnailCache.h"

#include <QLocale>
#include <QMimeData>
#include <QUrl>
#include <algorithm>

KXFotoListModel::KXFotoListModel(QObject* parent) : QAbstractListModel(parent)
{
    connect(KXThumbnailCache::instance(), &KXThumbnailCache::thumbnailReady, this, &KXFotoListModel::onThumbnailReady);
}

void KXFotoListModel::setFotoList(const KXFotoInfoList& infos)
{
    // List and row map change together between begin and end of the reset, so the view never sees
    // one without the other.
    beginResetModel();
    myInfos = infos;
    myRows.clear();
    // A path that occurs twice keeps its last row: with the same path in rows 0 and 3, rowOf gives
    // 3.
    for (int row = 0; row < myInfos.size(); ++row)
        myRows.insert(myInfos.at(row).foto.path(), row);
    endResetModel();
    emit modelHasContent(!myInfos.isEmpty());
}

KXFotoList KXFotoListModel::fotos() const
{
    KXFotoList fotos;
    for (const KXFotoInfo& info : myInfos)
        fotos << info.foto;
    return fotos;
}

int KXFotoListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : myInfos.size();
}

QVariant KXFotoListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= myInfos.size())
        return QVariant();
    const KXFotoInfo& info = myInfos.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return info.foto.fileName();
    case Qt::DecorationRole:
        // Never read on the GUI thread: what is not there yet comes with thumbnailReady.
        return KXThumbnailCache::instance()->requestThumbnail(info.foto.path(),
                                                              QSize(THUMBNAIL_SIDE, THUMBNAIL_SIDE));
    case Qt::ToolTipRole:
        return toolTip(info, container() && container()->containsFoto(info.foto));
    case FotoRole:
        return QVariant::fromValue(info.foto);
    case DateRole:
        return info.shownDate();
    case UsedRole:
        return container() && container()->containsFoto(info.foto);
    case LowResolutionRole:
        return info.isLowResolution();
    default:
        return QVariant();
    }
}

QString KXFotoListModel::toolTip(const KXFotoInfo& info, bool used) const
{
    QStringList lines{info.foto.fileName()};
    const QLocale german(QLocale::German, QLocale::Germany);
    if (info.captureDate.isValid())
        lines << tr("Aufgenommen: %1").arg(german.toString(info.captureDate, QStringLiteral("dd.MM.yyyy HH:mm")));
    if (info.pixelSize.isValid())
        lines << tr("%1 × %2 Pixel").arg(info.pixelSize.width()).arg(info.pixelSize.height());
    if (used)
        lines << tr("Wird im Produkt schon verwendet.");
    if (info.isLowResolution())
        lines << tr("Geringe Auflösung: nur für kleine Fotofelder geeignet.");
    return lines.join(QLatin1Char('\n'));
}

Qt::ItemFlags KXFotoListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

QStringList KXFotoListModel::mimeTypes() const
{
    return {KXFotoList::mimeType(), QStringLiteral("text/uri-list")};
}

QMimeData* KXFotoListModel::mimeData(const QModelIndexList& indexes) const
{
    QList<int> rows;
    for (const QModelIndex& index : indexes) {
        // A row counts once, even when several indexes name it.
        if (index.isValid() && index.row() < myInfos.size() && !rows.contains(index.row()))
            rows << index.row();
    }
    // With null the view starts no drag.
    if (rows.isEmpty())
        return nullptr;
    // The photos keep the order in which the browser shows them.
    std::sort(rows.begin(), rows.end());
    QStringList paths;
    QList<QUrl> urls;
    for (int row : qAsConst(rows)) {
        paths << myInfos.at(row).foto.path();
        urls << QUrl::fromLocalFile(myInfos.at(row).foto.path());
    }
    auto* data = new QMimeData();
    // The program's own format is the paths as UTF-8 text, one per line; the URLs beside it serve
    // other programs.
    data->setData(KXFotoList::mimeType(), paths.join(QLatin1Char('\n')).toUtf8());
    data->setUrls(urls);
    return data;
}

void KXFotoListModel::onThumbnailReady(const QString& path)
{
    // The cache is shared, so a thumbnail may arrive for a photo that is not in this list, for
    // example after a change of folder.
    const int row = myRows.value(path, -1);
    if (row < 0)
        return;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::DecorationRole});
}

void KXFotoListModel::setFotoContainer(KXFotoContainerInterface* container)
{
    myContainer = container;
    // The interface itself is no QObject, so only a dynamic_cast can tell whether this container
    // is one. The flag keeps two cases of a null pointer apart: a container that never was a
    // QObject stays in use, while one that was and has been destroyed makes container() return
    // null.
    myContainerObject = dynamic_cast<QObject*>(container);
    myContainerIsObject = myContainerObject != nullptr;
}
