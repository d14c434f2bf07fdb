#pragma once

#include "KXDecorationConfigurationWidget.h"
#include "KXShadowConfig.h"

class KXAngleEditor;
class KXDistanceSpinBox;
class QSpinBox;

// The drop shadow of the selected areas: distance, blur, intensity,
// overhang and the direction in which it falls.
class KXShadowConfigurationWidget : public KXDecorationConfigurationWidget
{
    Q_OBJECT

public:
    KXShadowConfigurationWidget(KXDisclosureGroup* group, const KXShadowConfig& config);

    void setShadows(const QList<KXShadowConfig>& shadows);
    KXShadowConfig shadowConfig() const;

signals:
    void configChanged();

private:
    KXDistanceSpinBox* distanceBox;
    KXDistanceSpinBox* blurBox;
    KXDistanceSpinBox* overhangBox;
    QSpinBox* intensityBox;
    KXAngleEditor* directionDial;
};
