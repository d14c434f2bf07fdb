/*
 * Shows the opacity of the selected areas as a slider and reports moves through configChanged().
 * Alpha runs against the slider: position 0 is alpha 1.0 and position 20 is alpha 0.0. setAlpha()
 * and setAlphas() bring values in, alpha() reads the current one, and the two static functions
 * convert between the scales.
 */
#include "KXTransparencyConfigurationWidget.h"

#include "KXLabeledSlider.h"
#include "KXSquish.h"

#include <QGridLayout>
#include <QVariant>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

KXTransparencyConfigurationWidget::KXTransparencyConfigurationWidget(KXDisclosureGroup* group, double alpha)
    : KXDecorationConfigurationWidget(group, KXAreaDecorationPart::Transparency)
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(29, 0, 0, 0);

    auto* container = new QWidget(this);
    container->setProperty("cssstyle", QStringLiteral("DockWidgetBackgroundStyle"));
    auto* containerLayout = new QVBoxLayout(container);
    alphaSlider = new QSlider(Qt::Horizontal, container);
    alphaSlider->setProperty("cssstyle", QStringLiteral("DockWidgetBackgroundStyle"));
    KXSquish::setObjectName(alphaSlider, QStringLiteral("alphaSlider"));
    alphaSlider->setRange(0, 20);
    connect(alphaSlider, &QSlider::valueChanged, this, &KXTransparencyConfigurationWidget::configChanged);
    containerLayout->addWidget(alphaSlider, 1);
    containerLayout->addWidget(new KXLabeledSlider(container, 0, 100, 20), 1);

    layout->addWidget(container, 0, 0);
    layout->addWidget(createOtherTargetsButton(this), 1, 0, 1, 2, Qt::AlignLeft);
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    setAlpha(alpha);
    setObjectName(QStringLiteral("transparencyConfigurationWidget"));
    // Active once the decoration editor knows that the selection may be transparent.
    setAreaAbilitiesMatch(false);
}

double KXTransparencyConfigurationWidget::slider2Alpha(int value)
{
    // Dividing by 100.0 keeps the fraction: position 3 gives 1.0 - 15 / 100.0 = 0.85.
    return 1.0 - value * 5 / 100.0;
}

int KXTransparencyConfigurationWidget::alpha2Slider(double alpha)
{
    // Rounding must come before the integer division. For alpha 0.55 the difference can come out
    // just below 45, and cutting it to 44 would give 8 instead of 9. Values between two steps go
    // to the more opaque one: 0.93 gives 7 / 5 = 1, which reads back as 0.95.
    return qRound(100 - alpha * 100) / 5;
}

void KXTransparencyConfigurationWidget::setAlpha(double alpha)
{
    // Blocks this widget, not the slider: the slider still emits valueChanged(), but the
    // configChanged() chained to it stays silent, so a value set by the program is not reported as
    // a user's change.
    const QSignalBlocker blocker(this);
    const int value = alpha2Slider(alpha);
    if (alphaSlider->value() != value)
        alphaSlider->setValue(value);
}

void KXTransparencyConfigurationWidget::setAlphas(const QList<KXAreaDecoration>& decorations)
{
    if (decorations.isEmpty()) {
        // Bounded to the minimum: opaque. Nothing is selected that a
        // reported change could reach.
        alphaSlider->setValue(-1);
        return;
    }
    const QSignalBlocker blocker(this);
    double common = 1.0;
    // A slider cannot show differing values: they read as opaque.
    if (allEqual(decorations, &KXAreaDecoration::alpha, common))
        alphaSlider->setValue(alpha2Slider(common));
    else
        alphaSlider->setValue(alphaSlider->minimum());
}

// Returns the stepped value, which may differ slightly from the alpha last passed in.
double KXTransparencyConfigurationWidget::alpha() const
{
    return slider2Alpha(alphaSlider->value());
}
