/*
 * Declares the panel that shows a list of borders through setBorders() and returns the edited
 * state as one configuration through borderConfig().
 */
#pragma once

#include "KXBorderConfig.h"
#include "KXDecorationConfigurationWidget.h"
#include "KXSpotColor.h"

class KXColorSelectionButton;
class KXDistanceSpinBox;
class KXScene;
class KXSpotColorActivationButton;
class QComboBox;

// The border of the selected areas: width, position, gap, colour, and
// whether it is printed in the product's spot colour.
class KXBorderConfigurationWidget : public KXDecorationConfigurationWidget
{
    Q_OBJECT

public:
    KXBorderConfigurationWidget(KXDisclosureGroup* group, const KXBorderConfig& config,
                                bool spotColorFeatureAvailable, bool spotColorAllowed, const KXSpotColor& spotColor);

    void setBorders(const QList<KXBorderConfig>& borders);
    KXBorderConfig borderConfig() const;
    // Takes over spot colour and permission from the scene; a null scene is ignored.
    void configureSpotColor(KXScene* scene);
    // Emits nothing itself, so a caller that changes the border has to emit configChanged().
    void updateSpotColorDependentControls();
    void showSpotColorMenuIfNecessary();

public slots:
    void spotColorChecked(bool on);
    void onToggle(bool theIsOn);
    void checkVisibilityOfGapWidthBox(int theSelectedBoderPositionBoxIndex);

signals:
    // Held back while setBorders() fills the controls.
    void configChanged();
    void spotColorTriggered();

private:
    KXDistanceSpinBox* widthBox;
    QComboBox* positionBox;
    KXColorSelectionButton* colorButton;
    KXSpotColorActivationButton* spotColorButton;
    KXDistanceSpinBox* gapBox;
    bool spotColorAllowed;
    bool spotColorFeatureAvailable;
    // Decides, by being opaque or not, whether the colour button stays usable with spot colour on.
    KXSpotColor spotColor;
};
