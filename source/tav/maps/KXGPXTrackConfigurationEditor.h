#pragma once

#include "KXDecorationClipart.h"
#include "KXDistance.h"
#include "KXGPXTrackConfiguration.h"

#include <QColor>
#include <QList>
#include <QWidget>

class KXColorSelectionButton;
class KXDistanceSpinBox;
class KXElidedLabel;
class KXGPXFullShapeListModel;
class KXGPXTrackPinCreatorControl;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;

// How one GPS track of a tile map is drawn. The editor works on a copy of
// the track's configuration and never touches the map: every change the
// user makes is announced by configurationChangedByUser, which the track
// list turns into an undoable change of the map area. Values shown by the
// program (setValues, configure) announce nothing.
class KXGPXTrackConfigurationEditor : public QWidget
{
    Q_OBJECT

public:
    explicit KXGPXTrackConfigurationEditor(QWidget* parent);

    void configure(const KXGPXTrackDisplayOptions& available, const KXGPXTrackShape& naturalShape);
    void setValues(const KXGPXTrackConfiguration& configuration, const QString& name,
                   const KXGPXTrackShape& effectiveShape);
    void conserveValues(const KXGPXTrackConfiguration& configuration);
    KXGPXTrackConfiguration values() const { return myCurrentConfiguration; }

signals:
    void configurationChangedByUser(KXGPXTrackConfiguration theConfiguration);
    void closing();
    void selectNextElement();
    void selectPreviousElement();
    // Inputs as well: the list connects its own availability signals here.
    void nextElementAvailable(bool isAvailable);
    void previousElementAvailable(bool isAvailable);
    void setPin(double relativePosition, KXDecorationClipart* theClipart);
    void saveToPreferencesClicked();
    void applyDefaultTrackConfigurationToCurrent();
    void applyDefaultTrackConfigurationToAll();
    void setPreferencesToFactoryDefaultsClicked();

public slots:
    void pleaseApply();
    void pleaseCancel();

protected slots:
    void boxActivated();
    void strokeColorChanged(QColor theColor);
    void strokeWidthChanged(KXDistance theWidth);
    void fillColorChanged(QColor theColor);
    void cropWidthChanged(KXDistance theWidth);
    void fullShapeChanged(int theIndex);
    void setPinAt(KXDecorationClipart* theClipart, double theRelativePosition);

private:
    QWidget* createTitleBar();
    QWidget* createContent();
    QGroupBox* createMarkerGroup();
    QGroupBox* createLineGroup();
    QGroupBox* createHaloGroup();
    QWidget* createMoreFunctionsButton();
    QWidget* createExitRow();

    KXElidedLabel* myTitleLabel = nullptr;
    QGroupBox* myMarkerGroup = nullptr;
    QList<KXGPXTrackPinCreatorControl*> myPinControls;
    QGroupBox* myLineGroup = nullptr;
    QCheckBox* myLineCheckBox = nullptr;
    QCheckBox* myFillCheckBox = nullptr;
    KXColorSelectionButton* myLineColorButton = nullptr;
    KXDistanceSpinBox* myLineWidthBox = nullptr;
    KXColorSelectionButton* myFillColorButton = nullptr;
    QLabel* myLineColorLabel = nullptr;
    QLabel* myLineWidthLabel = nullptr;
    QLabel* myFillLabel = nullptr;
    QGroupBox* myHaloGroup = nullptr;
    KXDistanceSpinBox* myHaloWidthBox = nullptr;
    KXGPXTrackConfiguration myCurrentConfiguration;
    KXGPXTrackConfiguration myKeptConfiguration;
    QComboBox* myMarkerShapeBox = nullptr;
    KXGPXFullShapeListModel* myFullShapeModel = nullptr;
};
