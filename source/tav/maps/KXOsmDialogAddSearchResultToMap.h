/*
 * Declares a dialog whose constructor creates all widgets from the search result, so the widget
 * getters give no null pointer afterwards. The methods for the selection read the widgets' present
 * state and can be asked at any time while the dialog exists. The widgets belong to their Qt
 * parents, not to the callers that fetch them.
 */
#pragma once

#include "KXDialog.h"
#include "KXGPXConfiguredTrackList.h"
#include "KXGPXTrack.h"
#include "KXOsmSearchResult.h"

#include <QColor>
#include <QList>

class KXColorSelectionButton;
class KXDistanceSpinBox;
class QButtonGroup;
class QLabel;

// Asks how a place of the search is to be marked on a tile map: only its
// most important area or all of them, in which colour and line width.
class KXOsmDialogAddSearchResultToMap : public KXDialog
{
    Q_OBJECT

public:
    KXOsmDialogAddSearchResultToMap(QWidget* parent, const KXOsmSearchResult& result);

    KXOsmSearchResult searchResult() const { return myResult; }
    QList<KXGPXTrack> sourceTracks() const { return myResult.polygons(); }
    QList<KXGPXTrack> selectedSourceTracks() const;
    QColor selectedColor() const;
    // In millimetres, the unit the width box shows.
    double selectedWidth() const;
    KXGPXConfiguredTrackList selectedTracks() const;
    static KXGPXTrack findMostImportantTrack(const QList<KXGPXTrack>& tracks);
    // Depends on the search result alone, not on what the user has chosen.
    QString describeWhatWillBePainted() const;

    KXColorSelectionButton* colorButton() const { return myColorButton; }
    KXDistanceSpinBox* widthBox() const { return myWidthBox; }
    QButtonGroup* markingChoice() const { return myMarkingChoice; }
    QWidget* markingsWidget() const { return myMarkingsWidget; }
    QLabel* introLabel() const { return myIntroLabel; }
    QLabel* markingsLabel() const { return myMarkingsLabel; }

private:
    // Called once by the constructor; myResult must be set before.
    void fillMainArea();
    QWidget* createMarkingsWidget(QWidget* parent);

    KXOsmSearchResult myResult;
    KXColorSelectionButton* myColorButton = nullptr;
    KXDistanceSpinBox* myWidthBox = nullptr;
    QButtonGroup* myMarkingChoice = nullptr;
    QWidget* myMarkingsWidget = nullptr;
    QLabel* myIntroLabel = nullptr;
    QLabel* myMarkingsLabel = nullptr;
};
