/*
 * Shows one or several borders in a set of controls and turns the controls back into a single
 * border configuration. setBorders() fills the controls while the signals of this widget and its
 * group are blocked; an edit by the user ends in configChanged(), and a listener can then fetch
 * the result with borderConfig(). The spot colour button governs the other controls:
 * updateSpotColorDependentControls() has to run after a change of that button, of the check state
 * or of the scene's permission, because it sets the width range, the position and what is enabled.
 */
#include "KXBorderConfigurationWidget.h"

#include "KXColorSelectionButton.h"
#include "KXDisclosureGroup.h"
#include "KXDistanceSpinBox.h"
#include "KXModel.h"
#include "KXPhotoFunController.h"
#include "KXScene.h"
#include "KXSpotColorActivationButton.h"
#include "KXSquish.h"

#include <QVariant>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace {
// Takes an int because the combo box stores its positions as item data and setBorders() also
// passes the mixed value, which needs no gap.
bool needsGap(int position)
{
    return position == KXBorderPositionOutsideGap || position == KXBorderPositionInsideGap;
}
}

KXBorderConfigurationWidget::KXBorderConfigurationWidget(KXDisclosureGroup* group, const KXBorderConfig& config,
                                                         bool spotColorFeatureAvailable, bool spotColorAllowed,
                                                         const KXSpotColor& spotColor)
    : KXDecorationConfigurationWidget(group, KXAreaDecorationPart::Border),
      spotColorAllowed(spotColorAllowed),
      spotColorFeatureAvailable(spotColorFeatureAvailable),
      spotColor(spotColor)
{
    // The range for a border without spot colour is only the start value;
    // updateSpotColorDependentControls() replaces it according to the spot colour button.
    widthBox = createDistanceBox(this, KXBorderConfig::range(false));
    KXSquish::setObjectName(widthBox, QStringLiteral("borderWidthSpinBox"));
    connect(widthBox, &KXDistanceSpinBox::distanceChanged, this, &KXBorderConfigurationWidget::configChanged);

    colorButton = new KXColorSelectionButton(this, true);
    colorButton->setAllowAlpha(true);
    colorButton->setObjectName(QStringLiteral("borderColorSelectionButton"));
    colorButton->setProperty("cssstyle", QStringLiteral("borderColorEdit"));
    connect(colorButton, &KXColorSelectionButton::colorChanged, this, &KXBorderConfigurationWidget::configChanged);

    positionBox = new QComboBox(this);
    positionBox->addItem(tr("Außen mit Abstand", "COMBOBOX"), int(KXBorderPositionOutsideGap));
    positionBox->addItem(tr("Außen", "COMBOBOX"), int(KXBorderPositionOutside));
    positionBox->addItem(tr("Mitte", "COMBOBOX"), int(KXBorderPositionCentered));
    positionBox->addItem(tr("Innen", "COMBOBOX"), int(KXBorderPositionInside));
    positionBox->addItem(tr("Innen mit Abstand", "COMBOBOX"), int(KXBorderPositionInsideGap));
    positionBox->setObjectName(QStringLiteral("borderPositionComboBox"));
    // This also runs when code changes the index. Blocking the signals of this widget then
    // swallows configChanged(), but the gap box still follows the position.
    connect(positionBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        emit configChanged();
        checkVisibilityOfGapWidthBox(index);
    });

    spotColorButton = new KXSpotColorActivationButton(this);
    spotColorButton->setObjectName(QStringLiteral("spotColorToolButton"));
    spotColorButton->setProperty("cssstyle", QStringLiteral("DockWidgetBackgroundStyle"));
    connect(KXPhotoFunController::instance(), &KXPhotoFunController::spotColorChanged, spotColorButton,
            &KXSpotColorActivationButton::setSpotColor);
    // clicked() comes from the user and not from setChecked(), so filling the panel in
    // setBorders() does not open the spot colour menu.
    connect(spotColorButton, &QAbstractButton::clicked, this, &KXBorderConfigurationWidget::spotColorChecked);

    gapBox = createDistanceBox(this, KXBorderConfig::gapRange());
    KXSquish::setObjectName(gapBox, QStringLiteral("borderGapWidthSpinBox"));
    // The hidden gap box keeps its place in the grid, so the rows below do not jump when the
    // position changes.
    QSizePolicy keepSpace = gapBox->sizePolicy();
    keepSpace.setRetainSizeWhenHidden(true);
    gapBox->setSizePolicy(keepSpace);
    connect(gapBox, &KXDistanceSpinBox::distanceChanged, this, &KXBorderConfigurationWidget::configChanged);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(29, 0, 0, 0);
    layout->addWidget(new QLabel(tr("Breite"), this), 0, 0);
    layout->addWidget(widthBox, 0, 1, 1, 2, Qt::AlignLeft);
    layout->addWidget(new QLabel(tr("Position"), this), 1, 0);
    layout->addWidget(positionBox, 1, 1, 1, 2);
    layout->addWidget(gapBox, 2, 1, Qt::AlignLeft);
    layout->addWidget(new QLabel(tr("Farbe"), this), 3, 0);
    layout->addWidget(colorButton, 3, 1);
    // Beside the colour, the spot colour's name would widen a narrow dock.
    layout->addWidget(spotColorButton, 4, 1, 1, 2, Qt::AlignLeft);
    layout->addWidget(createOtherTargetsButton(this), 5, 0, 1, 4, Qt::AlignLeft);
    layout->setColumnStretch(3, 1);
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    connect(this, &KXDecorationConfigurationWidget::toggled, this, &KXBorderConfigurationWidget::onToggle);
    setCheckable(true);
    {
        // toggled() is already connected to onToggle() here; without the blocker the initial state
        // would be reported as a change by the user.
        const QSignalBlocker blocker(this);
        setChecked(config.isEnabled());
    }
    // Comes after all controls are created, because setBorders() writes to each of them.
    setBorders({config});
    setObjectName(QStringLiteral("borderConfigurationWidget"));
}

// Shows the values the borders have in common. Position, width, gap and colour are compared among
// the switched-on borders only, and a value that differs leaves its control empty. The panel is
// checked only if there is a border and all are switched on: one on and one off gives unchecked.
void KXBorderConfigurationWidget::setBorders(const QList<KXBorderConfig>& borders)
{
    const QSignalBlocker blocker(this);
    const QSignalBlocker groupBlocker(group());
    bool enabled = false;
    setChecked(allEqual(borders, &KXBorderConfig::isEnabled, enabled) && !borders.isEmpty() && enabled);

    int position = KXBorderPositionMixed;
    const bool positionEqual = allEnabledEqual(
        borders, &KXBorderConfig::isEnabled, [](const KXBorderConfig& border) { return int(border.borderPosition()); },
        position);
    positionBox->setCurrentIndex(positionEqual ? positionBox->findData(position) : -1);
    // Set explicitly, since the combo box reports nothing when its index stays the same, and after
    // the index, so that this result stands.
    gapBox->setVisible(needsGap(position));

    KXDistance width;
    if (allEnabledEqual(borders, &KXBorderConfig::isEnabled, &KXBorderConfig::nominalWidth, width) && width.isValid())
        showDistance(widthBox, width);
    else
        widthBox->clear();

    KXDistance gap;
    if (allEnabledEqual(borders, &KXBorderConfig::isEnabled, &KXBorderConfig::gap, gap) && gap.isValid())
        showDistance(gapBox, gap);
    else
        gapBox->clear();

    QColor color;
    colorButton->setColor(allEnabledEqual(borders, &KXBorderConfig::isEnabled, &KXBorderConfig::color, color) ? color
                                                                                                             : QColor());

    // Differing flags are not shown: the first switched-on border decides.
    bool spot = borders.isEmpty() ? false : borders.first().applySpotColor();
    // Example: a switched-off border with spot colour followed by a switched-on one without it
    // gives false. If none is switched on, the value of the first border remains.
    for (const KXBorderConfig& border : borders) {
        if (border.isEnabled()) {
            spot = border.applySpotColor();
            break;
        }
    }
    spotColorButton->setChecked(spot);
    // Must come last: it reads the check state and the spot colour button set above, and with spot
    // colour on it replaces the position shown by centred.
    updateSpotColorDependentControls();
}

KXBorderConfig KXBorderConfigurationWidget::borderConfig() const
{
    KXBorderConfig border;
    border.setApplySpotColor(spotColorButton->isChecked());
    border.setIsEnabled(isChecked());
    border.setWidth(distanceOf(widthBox));
    border.setGap(distanceOf(gapBox));
    // A border in spot colour is centred whatever the box says. Without a selection (index -1) the
    // value 0 is used as the position.
    border.setBorderPosition(spotColorButton->isChecked()
                                 ? KXBorderPositionCentered
                                 : KXBorderPosition(positionBox->currentIndex() < 0
                                                        ? 0
                                                        : positionBox->currentData().toInt()));
    border.setColor(colorButton->color());
    return border;
}

// Without a scene nothing changes. A scene without a model still updates the permission, but the
// spot colour known so far is kept.
void KXBorderConfigurationWidget::configureSpotColor(KXScene* scene)
{
    if (!scene)
        return;
    if (const KXModel* product = scene->model()) {
        spotColor = product->spotColor();
        spotColorFeatureAvailable = product->spotColorFeatureAvailable();
    }
    spotColorAllowed = scene->isSpotColorAllowed();
    updateSpotColorDependentControls();
}

void KXBorderConfigurationWidget::updateSpotColorDependentControls()
{
    // Moving the position box below would otherwise emit configChanged(). Callers that react to
    // the user emit it themselves, once, after this method has returned and the blocker is gone.
    const QSignalBlocker blocker(this);
    const bool on = isChecked();
    spotColorButton->setVisible(spotColorAllowed);
    spotColorButton->setEnabled(on && spotColorAllowed);
    const bool spot = spotColorButton->isChecked();
    setDistanceRange(widthBox, KXBorderConfig::range(spot));
    // An opaque spot colour leaves no use for the border's own colour, so the button is disabled.
    // With spot colour off, or one that is not opaque, it can be used while the border is on.
    colorButton->setEnabled(on && (!spot || !spotColor.isOpaque()));
    positionBox->setEnabled(on && !spot);
    // The index change also hides the gap box, as centred needs no gap. Switching the spot colour
    // off later does not bring the earlier position back.
    if (spot)
        positionBox->setCurrentIndex(positionBox->findData(int(KXBorderPositionCentered)));
}

void KXBorderConfigurationWidget::showSpotColorMenuIfNecessary()
{
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    if (spotColorButton->isChecked() && editor->model() && editor->model()->spotColor().value() == 0)
        editor->openSpotColorMenu();
}

// The argument is ignored, as the button already holds the new state. The signal comes last, so
// listeners that call borderConfig() read controls that are already adjusted.
void KXBorderConfigurationWidget::spotColorChecked(bool)
{
    updateSpotColorDependentControls();
    showSpotColorMenuIfNecessary();
    emit configChanged();
}

void KXBorderConfigurationWidget::onToggle(bool)
{
    updateSpotColorDependentControls();
    emit configChanged();
}

// Works on the index passed in. For index -1 the item data is an invalid QVariant, which toInt()
// turns into 0.
void KXBorderConfigurationWidget::checkVisibilityOfGapWidthBox(int theSelectedBoderPositionBoxIndex)
{
    gapBox->setVisible(needsGap(positionBox->itemData(theSelectedBoderPositionBoxIndex).toInt()));
}
