#pragma once

#include "KXAreaAbstractList.h"
#include "KXAreaOsm.h"
#include "KXDecorationClipart.h"
#include "KXGPXConfiguredTrackList.h"
#include "KXGPXTrack.h"
#include "KXGPXTrackConfiguration.h"
#include "KXGPXTrackSelection.h"

#include <QModelIndex>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class KXFullyVisibleListView;
class KXGPXTrackConfigurationEditor;
class KXGPXTrackListModel;
class QLabel;

// The GPS tracks of the selected tile map: a list of tracks and, in its
// place, the configuration editor of one of them. The widget never changes
// the map itself: after every change it emits tracksChanged with the whole
// list, which the map pins controller turns into one undoable step. When
// the map's content changes (that step, undo, anything else) the list is
// read again from the map a moment later, once per burst of changes.
class KXGpxTrackSelectionWidgetOsm : public QWidget
{
    Q_OBJECT

public:
    explicit KXGpxTrackSelectionWidgetOsm(QWidget* parent);

    KXGPXConfiguredTrackList tracks() const;
    void setTracks(const KXGPXTrackSelection& selection);
    // The factory default, with no track shape, becomes the stored default.
    static void restoreFactoryDefaultForTrackConfiguration();

    KXAreaOsm* targetArea() const { return myTargetArea; }
    KXGPXTrackConfigurationEditor* editor() const { return myEditor; }
    KXFullyVisibleListView* listView() const { return myListView; }
    KXGPXTrackListModel* model() const { return myModel; }
    bool showsEditor() const;
    // Whether a refresh of the list is still to come.
    bool refreshPending() const { return myRefreshTimer.isActive(); }

signals:
    void tracksChanged(KXGPXConfiguredTrackList theTracks, KXAreaOsm* theTargetArea, bool pleaseRefitArea);
    void nextElementAvailable(bool isAvailable);
    void previousElementAvailable(bool isAvailable);
    void thereIsATrack(bool itIs);
    void pleaseAnimateTrack(int theTrackNumber);

public slots:
    void addFilePressed();
    void addBeeline(KXGPXTrack theTrack);
    void selectionChanged();
    void editorSelectionChanged(KXAreaAbstractList theAreas);
    void dataChanged(QModelIndex topLeft, QModelIndex bottomRight);
    void updateContent();
    void updateContentNow();
    void listItemDoubleClicked(QModelIndex theIndex);
    void userChangedTheCurrentTrack(KXGPXTrackConfiguration theConfiguration);
    void selectNextElement();
    void selectPreviousElement();
    void moveCurrentElementToFront();
    void moveCurrentElementToRear();
    void setCurrentTrack(int theIndex);
    void gotoListTab();
    void editItem(int row);
    void deleteItem(int row);
    void setPin(double relativePosition, KXDecorationClipart* theClipart);
    void saveToPreferencesClicked();
    void applyDefaultTrackConfigurationToCurrent();
    void applyDefaultTrackConfigurationToAll();
    void setPreferencesToFactoryDefaultsClicked();
    void startTrackAnimation(QModelIndex clicked);

private:
    QWidget* createTrackStack();
    QWidget* createListPart();
    QWidget* createAddRouteRow();
    QWidget* createToolBarRow();
    void connectEditor();
    void showStackItem(int item);
    void loadTrack(const QModelIndex& index, bool keep);
    void informTheWorld(bool pleaseRefitArea);
    int currentRow() const;
    static KXGPXTrackConfiguration defaultAsApplied();

    KXFullyVisibleListView* myListView = nullptr;
    KXGPXTrackConfigurationEditor* myEditor = nullptr;
    KXGPXTrackListModel* myModel = nullptr;
    QPointer<KXAreaOsm> myTargetArea;
    QTimer myRefreshTimer;
    QWidget* myListPart = nullptr;
    QLabel* mySelectionLabel = nullptr;
    bool myKeepValuesOnSelection = true;
    int myAnnouncements = 0;
};
