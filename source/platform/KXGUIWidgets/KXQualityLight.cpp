/*
 * Builds one light widget for each place that shows the action and keeps them all in step with it.
 * The action holds the state: its text, enabled and checked state, plus the quality. Changes to
 * either reach showIn(), which finds the switch and lamps by object name and refreshes them. A
 * click travels the other way: the check box triggers the action, whose change then updates the
 * lights.
 */
#include "KXQualityLight.h"

#include "KXQualityTypeManager.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QPainter>
#include <QPixmap>

namespace {
// Levels run from 0 to 2; a quality whose number lies outside them matches no lamp.
const int LAMPS = 3;

QString lampName(int level)
{
    return QStringLiteral("qualityLamp%1").arg(level);
}

// A lamp that is out: the level's colour, faded.
QPixmap unlitLamp(int level)
{
    QPixmap lamp = KXQualityTypeManager::pixmap(level);
    QPixmap faded(lamp.size());
    // A new pixmap has undefined content, which would show through the lamp painted at a quarter
    // of its opacity.
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    painter.setOpacity(0.25);
    painter.drawPixmap(0, 0, lamp);
    return faded;
}
} // namespace

KXQualityLight::KXQualityLight(QObject* parent) : QWidgetAction(parent) {}

void KXQualityLight::setQuality(KXQualityScale quality)
{
    myQuality = quality;
    emit qualityShown();
}

QWidget* KXQualityLight::createWidget(QWidget* parent)
{
    // The switch above its lamps: narrow enough for the details dock.
    auto* light = new QWidget(parent);
    light->setObjectName(QStringLiteral("qualityLight"));
    auto* column = new QVBoxLayout(light);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* shown = new QCheckBox(text(), light);
    shown->setObjectName(QStringLiteral("qualityLightSwitch"));
    connect(shown, &QCheckBox::toggled, this, [this](bool on) {
        // The box has already flipped here. trigger() makes a checkable action follow and also
        // emits triggered(), which setChecked() would not; the comparison stops a second flip when
        // both agree.
        if (isChecked() != on)
            trigger();
    });
    column->addWidget(shown);
    auto* row = new QHBoxLayout();
    row->setSpacing(4);
    for (int level = 0; level < LAMPS; ++level) {
        auto* lamp = new QLabel(light);
        lamp->setObjectName(lampName(level));
        row->addWidget(lamp);
    }
    row->addStretch(1);
    column->addLayout(row);
    // Each light follows the action itself: a tool bar may let go of the
    // widgets it asked for while they still show.
    connect(this, &QAction::changed, light, [this, light] { showIn(light); });
    // With the widget as context, the connection ends when the widget is deleted, so the captured
    // pointer is not used afterwards.
    connect(this, &KXQualityLight::qualityShown, light, [this, light] { showIn(light); });
    // The signals report later changes only, so a new light is filled once here.
    showIn(light);
    return light;
}

void KXQualityLight::showIn(QWidget* widget) const
{
    widget->setEnabled(isEnabled());
    if (auto* shown = widget->findChild<QCheckBox*>(QStringLiteral("qualityLightSwitch"))) {
        const QSignalBlocker blocker(shown);
        shown->setText(text());
        shown->setChecked(isChecked());
    }
    const int current = static_cast<int>(myQuality);
    for (int level = 0; level < LAMPS; ++level) {
        auto* lamp = widget->findChild<QLabel*>(lampName(level));
        if (!lamp)
            continue;
        // With the switch on and level 1 current, lamp 1 is full and lamps 0 and 2 are faded; with
        // it off, the lamps are hidden and only the switch stays.
        const bool lit = isChecked() && level == current;
        lamp->setVisible(isChecked());
        lamp->setPixmap(lit ? KXQualityTypeManager::pixmap(level) : unlitLamp(level));
        lamp->setToolTip(lit ? KXQualityTypeManager::tooltip(level) : QString());
        lamp->setProperty("lit", lit);
    }
}
