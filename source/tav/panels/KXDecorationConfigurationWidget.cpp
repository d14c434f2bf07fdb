/*
 * Puts a thin layer over a disclosure group for the widgets that edit one decoration part. The
 * check state lives in the group; this widget passes calls on to it and relays its toggled signal.
 * A command from the menu is logged and then emitted as a signal carrying the part, so the work is
 * left to the receiver. The static helpers translate between distances and spin boxes, where a
 * cleared box and an invalid distance stand for each other.
 */
#include "KXDecorationConfigurationWidget.h"

#include "KXDisclosureGroup.h"
#include "KXDistanceSpinBox.h"
#include "KXLogger.h"
#include "KXSquish.h"

#include <QVariant>
#include <QMenu>
#include <QPushButton>

KXDecorationConfigurationWidget::KXDecorationConfigurationWidget(KXDisclosureGroup* group,
                                                                 const KXAreaDecorationPart& part)
    : QWidget(group->contentWidget()), disclosureGroup(group), areaPart(part)
{
    // The relay is signal to signal, so a QSignalBlocker on this widget silences it while the
    // group still changes its state.
    connect(group, &KXDisclosureGroup::toggled, this, &KXDecorationConfigurationWidget::toggled);
}

bool KXDecorationConfigurationWidget::isChecked() const
{
    return disclosureGroup->isChecked();
}

void KXDecorationConfigurationWidget::setCheckable(bool checkable)
{
    disclosureGroup->setCheckable(checkable);
}

void KXDecorationConfigurationWidget::setChecked(bool checked)
{
    disclosureGroup->setChecked(checked);
}

void KXDecorationConfigurationWidget::setAreaAbilitiesMatch(bool match)
{
    disclosureGroup->setActive(match);
}

QPushButton* KXDecorationConfigurationWidget::createOtherTargetsButton(QWidget* parent)
{
    auto* button = new QPushButton(tr("Weitere Funktionen"), parent);
    KXSquish::setObjectName(button, QStringLiteral("applyToOtherTargetsButton"));
    button->setProperty("cssstyle", QStringLiteral("hyperlinkStyle"));
    button->setCursor(Qt::PointingHandCursor);
    // QPushButton::setMenu does not take ownership, so the menu gets the button as its parent and
    // is deleted together with it.
    auto* menu = new QMenu(button);
    menu->setObjectName(QStringLiteral("applyToOtherTargetsMenu"));
    menu->addAction(tr("Auf weitere Objekte anwenden..."), this,
                    &KXDecorationConfigurationWidget::applyToOtherObjectsClicked);
    menu->addSeparator();
    menu->addAction(tr("Als Standard speichern"), this, &KXDecorationConfigurationWidget::saveToPreferencesClicked);
    menu->addAction(tr("Standard laden"), this, &KXDecorationConfigurationWidget::loadFromPreferencesClicked);
    menu->addAction(tr("Standard zurücksetzen"), this,
                    &KXDecorationConfigurationWidget::setPreferencesToFactoryDefaultsClicked);
    button->setMenu(menu);
    return button;
}

void KXDecorationConfigurationWidget::logMenuEntry(const char* action) const
{
    // The two-argument arg fills both places in one pass, so a percent sequence inside the first
    // text is not mistaken for a place marker. "save" gives "ACTION:save", followed by the encoded
    // part.
    KXLogger::instance()->legacyLog(QStringLiteral("DIALOG:otherTargets ACTION:%1 NAME:%2")
                                        .arg(QLatin1String(action), areaPart.encode()));
}

void KXDecorationConfigurationWidget::applyToOtherObjectsClicked()
{
    logMenuEntry("applyToOtherObjects");
    emit wantToApplyToOtherObjects(areaPart);
}

void KXDecorationConfigurationWidget::saveToPreferencesClicked()
{
    logMenuEntry("save");
    emit wantToSaveToPreferences(areaPart);
}

void KXDecorationConfigurationWidget::loadFromPreferencesClicked()
{
    logMenuEntry("load");
    emit wantToLoadFromPreferences(areaPart);
}

void KXDecorationConfigurationWidget::setPreferencesToFactoryDefaultsClicked()
{
    logMenuEntry("reset");
    emit wantToResetToFactoryDefaults(areaPart);
}

KXDistance KXDecorationConfigurationWidget::distanceOf(const KXDistanceSpinBox* box)
{
    // The cleared state is tested before the number is read; otherwise differing areas would read
    // back as one real distance.
    return box->isCleared() ? KXDistance::invalid() : KXDistance::fromShown(box->distance());
}

void KXDecorationConfigurationWidget::showDistance(KXDistanceSpinBox* box, const KXDistance& distance)
{
    // Counterpart of distanceOf: an invalid distance clears the box, so showing it and reading it
    // back yields an invalid distance again.
    if (!distance.isValid()) {
        box->clear();
        return;
    }
    box->setDistance(distance.value(KXDistanceUnit::Shown));
}

KXDistanceSpinBox* KXDecorationConfigurationWidget::createDistanceBox(QWidget* parent, const KXDistanceRange& range)
{
    // The limits are converted to the unit showDistance uses for values, so that the box compares
    // like with like. setDistanceRange has to keep to the same unit.
    return new KXDistanceSpinBox(parent, range.minimum.value(KXDistanceUnit::Shown),
                                 range.maximum.value(KXDistanceUnit::Shown));
}

void KXDecorationConfigurationWidget::setDistanceRange(KXDistanceSpinBox* box, const KXDistanceRange& range)
{
    box->setRange(range.minimum.value(KXDistanceUnit::Shown), range.maximum.value(KXDistanceUnit::Shown));
}
