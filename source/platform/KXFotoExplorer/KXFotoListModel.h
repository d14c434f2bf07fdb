#pragma once

#include "KXFotoInfo.h"

#include <QAbstractListModel>
#include <QHash>
#include <QPointer>

class KXFotoContainerInterface;

// The photos of the browser's current folder or search, one row each,
// with their thumbnails read in the background by the thumbnail cache.
// Dragging rows carries the program's photo list and the files' URLs.
class KXFotoListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role
    {
        FotoRole = Qt::UserRole + 1,
        DateRole,
        UsedRole,
        LowResolutionRole,
    };
    // Longest side of a thumbnail in the list, in pixels.
    static const int THUMBNAIL_SIDE = 96;

    explicit KXFotoListModel(QObject* parent = nullptr);

    void setFotoList(const KXFotoInfoList& infos);
    KXFotoInfoList fotoInfos() const { return myInfos; }
    KXFotoList fotos() const;
    KXFoto fotoAt(int row) const { return myInfos.value(row).foto; }
    int rowOf(const KXFoto& foto) const { return myRows.value(foto.path(), -1); }
    // What tells whether a photo is used in the edited product; may be null.
    // A container that is a QObject may be destroyed before the view (the
    // application controller is); it is forgotten then, not read.
    void setFotoContainer(KXFotoContainerInterface* container);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }

signals:
    void modelHasContent(bool hasContent);

private:
    void onThumbnailReady(const QString& path);
    QString toolTip(const KXFotoInfo& info, bool used) const;

    KXFotoInfoList myInfos;
    QHash<QString, int> myRows;
    KXFotoContainerInterface* myContainer = nullptr;
    QPointer<QObject> myContainerObject;
    bool myContainerIsObject = false;
    KXFotoContainerInterface* container() const { return myContainerIsObject && !myContainerObject ? nullptr : myContainer; }
};
