#pragma once

#include "KXFoto.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>

class KXFotoListModel;

// The copied photos as step 2 shows them: grouped, each event opens with a
// header row (its name, editable, and its number of photos) followed by its
// photos; plain, the photos alone in capture order. Photo rows show what
// the shared photo list model holds for the photo (thumbnail, date).
class KXImporterEventListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        EventHeaderRole = Qt::UserRole + 100,
        EventIndexRole,
        EventSizeRole,
        // "2 Fotos", "1 Video", "3 Fotos, 1 Video": what the header says of its event.
        EventSizeTextRole,
    };

    static QString eventSizeText(int photos, int videos);

    explicit KXImporterEventListModel(KXFotoListModel* photos, QObject* parent = nullptr);

    void setEvents(const QList<KXFotoList>& events, const QStringList& names);
    void setGrouped(bool grouped);
    bool isGrouped() const { return myGrouped; }
    bool isHeader(int row) const;
    QStringList eventNames() const { return myNames; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // The user typed a new name into an event's header.
    void eventRenamed(int event, const QString& name);

private:
    struct Row
    {
        int event = 0;
        int photo = -1;   // -1: the event's header
    };
    void rebuildRows();
    void onPhotosChanged(const QModelIndex& first, const QModelIndex& last, const QVector<int>& roles);

    QPointer<KXFotoListModel> myPhotos;
    QList<KXFotoList> myEvents;
    QStringList myNames;
    bool myGrouped = true;
    QList<Row> myRows;
    // Photo path -> its row, for the thumbnails that arrive one by one.
    QHash<QString, int> myRowOfPath;
};
