/*
 * Edits one shadow setting for one or several areas. setShadows() fills the controls from the
 * selection and leaves a control blank or mixed where no common value is found; shadowConfig()
 * reads them back into a single setting. Every control, and the check box of the group, reports a
 * user's change through the same configChanged signal, which carries no value, so a receiver has
 * to call shadowConfig() for it.
 */
#include "KXShadowConfigurationWidget.h"

#include "KXAngleEditor.h"
#include "KXDistanceSpinBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

KXShadowConfigurationWidget::KXShadowConfigurationWidget(KXDisclosureGroup* group, const KXShadowConfig& config)
    : KXDecorationConfigurationWidget(group, KXAreaDecorationPart::Shadow)
{
    setCheckable(true);
    connect(this, &KXDecorationConfigurationWidget::toggled, this, &KXShadowConfigurationWidget::configChanged);

    intensityBox = new QSpinBox(this);
    intensityBox->setRange(1, 100);
    intensityBox->setSingleStep(1);
    intensityBox->setSuffix(QStringLiteral("%"));
    intensityBox->setObjectName(QStringLiteral("intensitySpinBox"));
    connect(intensityBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &KXShadowConfigurationWidget::configChanged);

    // Gives the three distance boxes the same wiring; they differ in range and object name.
    const auto distanceBoxFor = [this](const KXDistanceRange& range, const char* name) {
        KXDistanceSpinBox* box = createDistanceBox(this, range);
        box->setObjectName(QLatin1String(name));
        connect(box, &KXDistanceSpinBox::distanceChanged, this, &KXShadowConfigurationWidget::configChanged);
        return box;
    };
    distanceBox = distanceBoxFor(KXShadowConfig::acceptableDistanceRange(), "distanceSpinBox");
    blurBox = distanceBoxFor(KXShadowConfig::acceptableBlurRange(), "blurSpinBox");
    overhangBox = distanceBoxFor(KXShadowConfig::acceptableOverhangRange(), "shadowOverhangSpinBox");

    directionDial = new KXAngleEditor(this);
    directionDial->setObjectName(QStringLiteral("directionSunDial"));
    directionDial->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    directionDial->setToolTip(tr("Richtung des Schattenwurfes einstellen.", "TOOLTIP"));
    connect(directionDial, &KXAngleEditor::angleChanged, this, &KXShadowConfigurationWidget::configChanged);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(29, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    const std::pair<QString, QWidget*> rows[] = {{tr("Abstand", "LABEL"), distanceBox},
                                                 {tr("Unschärfe", "LABEL"), blurBox},
                                                 {tr("Intensität", "LABEL"), intensityBox},
                                                 {tr("Überstand", "LABEL"), overhangBox},
                                                 {tr("Winkel", "LABEL"), directionDial}};
    int row = 0;
    for (const auto& [label, control] : rows) {
        layout->addWidget(new QLabel(label, this), row, 0);
        layout->addWidget(control, row, 1);
        ++row;
    }
    // After the loop row is 5, one below the last control; the button spans the label and control
    // columns.
    layout->addWidget(createOtherTargetsButton(this), row, 0, 1, 2, Qt::AlignLeft);
    // The empty column 3 takes the spare width, so labels and controls stay together on the left.
    layout->setColumnStretch(3, 1);

    setObjectName(QStringLiteral("shadowConfigurationWidget"));
    // Comes last, because setShadows() writes to every control created above.
    setShadows({config});
}

void KXShadowConfigurationWidget::setShadows(const QList<KXShadowConfig>& shadows)
{
    // Blocks the signals of this widget and not those of the controls: they still emit while being
    // filled, but configChanged does not get out, so showing a selection is not taken for an edit.
    const QSignalBlocker blocker(this);
    bool enabled = false;
    // Checked when the shadows agree on being enabled: two enabled ones check the box, while one
    // enabled and one disabled, or an empty list, leave it unchecked.
    setChecked(allEqual(shadows, &KXShadowConfig::enabled, enabled) && !shadows.isEmpty() && enabled);

    const std::pair<KXDistanceSpinBox*, KXDistance (KXShadowConfig::*)() const> distances[] = {
        {distanceBox, &KXShadowConfig::distance},
        {blurBox, &KXShadowConfig::blur},
        {overhangBox, &KXShadowConfig::overhang}};
    for (const auto& [box, getter] : distances) {
        KXDistance common;
        if (allEnabledEqual(shadows, &KXShadowConfig::enabled, getter, common))
            showDistance(box, common);
        else
            box->clear();
    }

    int intensity = intensityBox->minimum();
    // clear() removes the number but keeps the suffix, so the box then reads just "%";
    // shadowConfig() recognises the blank state by that.
    if (allEnabledEqual(shadows, &KXShadowConfig::enabled, &KXShadowConfig::intensityInPercent, intensity))
        intensityBox->setValue(intensity);
    else
        intensityBox->clear();

    KXAngle angle;
    if (allEnabledEqual(shadows, &KXShadowConfig::enabled, &KXShadowConfig::angle, angle)) {
        directionDial->setMixedState(false);
        directionDial->setAngle(angle.degrees());
    } else {
        directionDial->setMixedState(true);
    }
}

KXShadowConfig KXShadowConfigurationWidget::shadowConfig() const
{
    KXShadowConfig shadow;
    shadow.setEnabled(isChecked());
    shadow.setDistance(distanceOf(distanceBox));
    shadow.setBlur(distanceOf(blurBox));
    shadow.setOverhang(distanceOf(overhangBox));
    // A cleared box still returns its former number from value(), so the text decides: after 40
    // was shown and cleared, the text is "%" and the setting gets -1, not 40.
    shadow.setIntensityInPercent(intensityBox->text() == intensityBox->suffix() ? -1 : intensityBox->value());
    shadow.setAngle(KXAngle(directionDial->angle()));
    return shadow;
}
