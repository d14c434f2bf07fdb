#pragma once

#include "KXGPXTrackSelection.h"

#include <QAbstractListModel>

// The tracks of one map, one row each in drawing order (row 0 drawn first).
// A new selection resets the model; configuration changes announce
// dataChanged over the changed rows only. Rows can be reordered by drag and
// drop.
class KXGPXTrackListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { TrackNameRole = Qt::UserRole + 1, LineColorRole, FillColorRole, TrackShapeRole };

    explicit KXGPXTrackListModel(QObject* parent = nullptr);

    KXGPXConfiguredTrackList tracks() const { return myTracks; }
    void setSelection(const KXGPXTrackSelection& selection);
    void addTracks(const KXGPXConfiguredTrackList& tracks);
    void remove(const QModelIndex& index);
    // Moves the track of row from to row to (the rows between shift).
    void moveTrack(int from, int to);
    // The track of the row; an empty configured track outside the rows.
    KXGPXConfiguredTrack trackAt(const QModelIndex& index) const;
    void setConfiguration(int row, const KXGPXTrackConfiguration& configuration);
    void setConfiguration(const QModelIndex& index, const KXGPXTrackConfiguration& configuration);
    void setConfigurationToAll(const KXGPXTrackConfiguration& configuration);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

signals:
    void pleaseSelectTrack(int row);

private:
    KXGPXConfiguredTrackList myTracks;
};
