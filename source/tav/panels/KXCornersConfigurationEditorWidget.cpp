/*
 * Keeps one row per corner and a lock button in step and turns them into a single corners
 * configuration. setCorners loads the selected areas into the rows and then derives the lock from
 * what the rows hold; currentConfiguration reads them back. An edit in a row arrives in
 * updateConfiguration, which copies it to the other rows while the lock is checked and then emits
 * configChanged. The rows are the shared state: a hidden row is still read, so it has to be kept
 * equal while the corners are linked.
 */
#include "KXCornersConfigurationEditorWidget.h"

#include "KXCornerConfigurationEditorWidget.h"
#include "KXWidgetFactory.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QPushButton>
#include <QSignalBlocker>

KXCornersConfigurationEditorWidget::KXCornersConfigurationEditorWidget(KXDisclosureGroup* group,
                                                                       const KXCornersConfiguration& configuration)
    : KXDecorationConfigurationWidget(group, KXAreaDecorationPart::Corners)
{
    setObjectName(QStringLiteral("cornersConfigurationEditorWidget"));
    setCheckable(true);
    {
        // The group's toggled signal is relayed through this widget, so blocking this widget keeps
        // the initial check state from being announced as a change.
        const QSignalBlocker blocker(this);
        setChecked(configuration.isEnabled());
    }
    connect(this, &KXDecorationConfigurationWidget::toggled, this, &KXCornersConfigurationEditorWidget::configChanged);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(29, 0, 0, 0);
    layout->setColumnStretch(2, 1);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    lockButton = KXWidgetFactory::createLockWidget(
        this, configuration.allCornersAreEqual(),
        tr("<b>Verkettung:</b>&nbsp;Die Einstellungen für alle Ecken identisch oder unterschiedlich setzen"));
    // clicked is not emitted by setChecked, so updateLock can set the button without starting
    // lockButtonClicked, which copies values between rows.
    connect(lockButton, &QAbstractButton::clicked, this, &KXCornersConfigurationEditorWidget::lockButtonClicked);
    layout->addWidget(lockButton, 0, 0);
    int row = 0;
    for (const KXCorner& corner : KXCorner::all()) {
        auto* cornerRow = new KXCornerConfigurationEditorWidget(this, corner, configuration.configuration(corner));
        cornerWidgets.insert(corner, cornerRow);
        connect(cornerRow, &KXCornerConfigurationEditorWidget::configurationChanged, this,
                &KXCornersConfigurationEditorWidget::updateConfiguration);
        layout->addWidget(cornerRow, row++, 1, Qt::AlignLeft);
    }
    layout->addWidget(createOtherTargetsButton(this), 4, 0, 1, 2, Qt::AlignLeft);
    hideSuperfluosControls(true);
}

void KXCornersConfigurationEditorWidget::hideSuperfluosControls(bool locked)
{
    for (auto it = cornerWidgets.cbegin(); it != cornerWidgets.cend(); ++it) {
        if (it.key() == KXCorner(KXCornerTopLeft))
            it.value()->setSymbol(locked);
        else
            it.value()->setVisible(!locked);
    }
}

void KXCornersConfigurationEditorWidget::updateLock()
{
    const KXCornerConfiguration topLeft = cornerWidgets.value(KXCornerTopLeft)->currentConfiguration();
    bool linked = true;
    // Comparing the others with top-left is enough: corners equal to the same value are equal to
    // each other. One difference opens the lock and shows the rows again.
    for (const KXCornerEnum other : {KXCornerTopRight, KXCornerBottomRight, KXCornerBottomLeft}) {
        if (cornerWidgets.value(other)->currentConfiguration() != topLeft) {
            linked = false;
            break;
        }
    }
    lockButton->setChecked(linked);
    hideSuperfluosControls(linked);
}

void KXCornersConfigurationEditorWidget::setCorners(const QList<KXCornersConfiguration>& corners)
{
    {
        const QSignalBlocker blocker(this);
        bool enabled = false;
        // The order of the operands matters: allEqual fills `enabled` before it is read. Areas
        // with true and true check the box, true and false fail allEqual, and an empty list leaves
        // it unchecked.
        setChecked(allEqual(corners, &KXCornersConfiguration::isEnabled, enabled) && !corners.isEmpty() && enabled);
        for (auto it = cornerWidgets.cbegin(); it != cornerWidgets.cend(); ++it) {
            QList<KXCornerConfiguration> ofCorner;
            for (const KXCornersConfiguration& entry : corners)
                ofCorner.append(entry.configuration(it.key()));
            it.value()->setConfigurations(ofCorner);
        }
    }
    // Has to follow the loop, because it compares the values the rows have just received.
    updateLock();
}

KXCornersConfiguration KXCornersConfigurationEditorWidget::currentConfiguration() const
{
    KXCornersConfiguration configuration;
    configuration.setEnabled(isChecked());
    for (auto it = cornerWidgets.cbegin(); it != cornerWidgets.cend(); ++it)
        configuration.setConfiguration(it.key(), it.value()->currentConfiguration());
    return configuration;
}

void KXCornersConfigurationEditorWidget::updateConfiguration(const KXCorner& theSourceCorner,
                                                             const KXCornerConfiguration& newConfiguration)
{
    if (lockButton->isChecked()) {
        for (auto it = cornerWidgets.cbegin(); it != cornerWidgets.cend(); ++it) {
            if (it.key() != theSourceCorner)
                it.value()->setConfigurations({newConfiguration});
        }
    }
    // Emitted once, after linked rows have been brought into line, so a listener that calls
    // currentConfiguration gets the complete result.
    emit configChanged();
}

void KXCornersConfigurationEditorWidget::lockButtonClicked(bool on)
{
    // Unlocking changes no values, so the rows only reappear and configChanged is not emitted.
    if (!on) {
        hideSuperfluosControls(false);
        return;
    }
    const KXCornerConfiguration topLeft = cornerWidgets.value(KXCornerTopLeft)->currentConfiguration();
    bool changed = false;
    for (auto it = cornerWidgets.cbegin(); it != cornerWidgets.cend(); ++it) {
        // Locking makes top-left win. Rows that already match stay untouched, and locking four
        // equal corners reports no change.
        if (it.value()->currentConfiguration() != topLeft) {
            it.value()->setConfigurations({topLeft});
            changed = true;
        }
    }
    hideSuperfluosControls(true);
    if (changed)
        emit configChanged();
}
