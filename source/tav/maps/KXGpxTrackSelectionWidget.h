#pragma once

#include "KXAreaAbstractList.h"
#include "KXAreaLocrMapAbstract.h"
#include "KXGPXConfiguredTrackList.h"
#include "KXGPXTrackSelection.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class KXGPXTrackListModel;
class QListView;
class QPushButton;

// The GPS tracks of the one selected legacy map: a list with an add and a
// remove button. It never changes the map itself; every change goes out
// as tracksChanged, and the map's content changes come back in as a reload
// shortly after.
class KXGpxTrackSelectionWidget : public QWidget
{
    Q_OBJECT

public:
    static const int REFRESH_DELAY_MS = 100;

    explicit KXGpxTrackSelectionWidget(QWidget* parent);

    KXGPXConfiguredTrackList tracks() const;
    void setSelection(const KXGPXTrackSelection& selection);
    KXAreaLocrMapAbstract* targetArea() const;
    QListView* listView() const { return myListView; }

signals:
    void enableEditors(bool theEnable);
    void tracksChanged(KXGPXTrackSelection theSelection, KXAreaLocrMapAbstract* theTargetArea);

public slots:
    void addFilePressed();
    void removeTrackPressed();
    void selectionChanged();
    void editorSelectionChanged(KXAreaAbstractList theAreas);
    void dataChanged();
    void updateContent();
    void updateContentNow();

private:
    void informTheWorld();

    QListView* myListView = nullptr;
    KXGPXTrackListModel* myModel = nullptr;
    // Dropped when the map goes (undo of its creation, deletion).
    QPointer<KXAreaLocrMapAbstract> myTargetArea;
    QTimer myRefreshTimer;
};
