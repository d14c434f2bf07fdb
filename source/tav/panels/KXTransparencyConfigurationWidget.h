#pragma once

#include "KXAreaDecoration.h"
#include "KXDecorationConfigurationWidget.h"

class QSlider;

// The transparency of the selected areas, in steps of 5 percent: slider
// value v stands for 5 * v percent transparency.
class KXTransparencyConfigurationWidget : public KXDecorationConfigurationWidget
{
    Q_OBJECT

public:
    KXTransparencyConfigurationWidget(KXDisclosureGroup* group, double alpha);

    void setAlphas(const QList<KXAreaDecoration>& decorations);
    void setAlpha(double alpha);
    double alpha() const;
    static double slider2Alpha(int value);
    static int alpha2Slider(double alpha);

signals:
    void configChanged();

private:
    QSlider* alphaSlider;
};
