/*
 * Shows the settings for the lab's automatic image optimisation and offers two buttons that change
 * the photos of the open product. readFromConfig() fills the widgets from the editor settings and
 * the model settings, and writeToConfig() takes the same way back. The buttons bypass that path:
 * they go through setABOStatusForFotosLike() to the controller of the open product, and then
 * updateABOToolButtons() works out again which button still has something to do.
 */
#include "KXPreferencesABK.h"

#include "KXAreaSettingController.h"
#include "KXEditorSettings.h"
#include "KXModelSettings.h"
#include "KXPhotoFunController.h"
#include "KXSquish.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace {
// The three indicators are sets of bits, not consecutive states: 5 is 4 + 1 and 18 is 16 + 2. The
// value 2 is therefore contained in 18 but shares no bit with 5.
const int ABK_ABO_ON = 2;
const int ABK_ABO_SWITCHED_ON = 5;
const int ABK_ABO_SWITCHED_OFF = 18;
// This is an index of myPhotoEditorRule, not an indicator, although it has the same value as
// ABK_ABO_ON. It must follow the order in which the constructor adds the items.
const int ABK_ALWAYS_SWITCH_ON = 2;

QLabel* aboRuler(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    label->setText(QStringLiteral("<hr>"));
    return label;
}
}

KXPreferencesABK::KXPreferencesABK(QWidget* parent)
    : KXPreferencesBox(parent, tr("Bildoptimierung im Labor")),
      myNewPhotos(new QCheckBox(tr("Automatische Bildoptimierung auf alle neuen Fotos anwenden.", "CHECKBOX"), this)),
      myLabRedEye(new QCheckBox(tr("Automatische Rote-Augen-Korrektur anwenden.", "CHECKBOX"), this)),
      myPhotoEditorRule(new QComboBox(this)), myEnableForAll(new QToolButton(this)),
      myDisableForAll(new QToolButton(this)),
      myInsertedPhotos(
          new QLabel(tr("Für bereits eingefügte Fotos im Produkt, die nicht bearbeitet wurden: ", "LABEL"), this))
{
    setObjectName(QStringLiteral("aboLaborGroupBox"));
    KXSquish::setObjectName(myNewPhotos, QStringLiteral("aboOnNewPhotosCheckBox"));
    KXSquish::setObjectName(myLabRedEye, QStringLiteral("applyRedEyeCheckBox"));
    KXSquish::setObjectName(myPhotoEditorRule, QStringLiteral("photoShopAbkComboBox"));
    KXSquish::setObjectName(myEnableForAll, QStringLiteral("enableABOForAllPicturesABKPreferencesButton"));
    KXSquish::setObjectName(myDisableForAll, QStringLiteral("disableABOForAllPicturesABKPreferencesButton"));
    myPhotoEditorRule->addItems({tr("Nachfragen bei jedem Foto", "COMBOBOX"), tr("Bildoptimierung immer ausschalten", "COMBOBOX"),
                                 tr("Bildoptimierung immer einschalten", "COMBOBOX")});
    myEnableForAll->setText(tr("Bildoptimierung jetzt überall aktivieren", "PUSHBUTTON"));
    myDisableForAll->setText(tr("Bildoptimierung jetzt überall ausschalten", "PUSHBUTTON"));
    myEnableForAll->setProperty("cssstyle", QStringLiteral("global"));
    myDisableForAll->setProperty("cssstyle", QStringLiteral("global"));
    myInsertedPhotos->setWordWrap(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(myNewPhotos, 1, 0, 1, 2);
    auto* ruleLabel = new QLabel(
        tr("Verhalten bei Fotos, die mit einem Bildbearbeitungsprogramm bearbeitet worden sind: ", "LABEL"), this);
    ruleLabel->setWordWrap(true);
    grid->addWidget(ruleLabel, 2, 0);
    grid->addWidget(myPhotoEditorRule, 2, 1);
    grid->addWidget(aboRuler(this), 3, 0, 1, 2);
    grid->addWidget(myInsertedPhotos, 4, 0, 1, 2);
    auto* buttons = new QGridLayout();
    buttons->addWidget(myEnableForAll, 1, 0);
    buttons->addWidget(myDisableForAll, 1, 1);
    grid->addLayout(buttons, 5, 0, 1, -1, Qt::AlignLeft);
    grid->addWidget(aboRuler(this), 6, 0, 1, 2);
    grid->addWidget(myLabRedEye, 7, 0, 1, 2);

    // The box is checked before the signal is connected, which does no harm because a new combo
    // box is enabled anyway. From then on toggled() keeps the two in step: if readFromConfig()
    // unchecks the box, the rule is greyed out; if it leaves the box checked, no signal comes and
    // the rule stays enabled.
    myNewPhotos->setChecked(true);
    connect(myNewPhotos, &QCheckBox::toggled, myPhotoEditorRule, &QComboBox::setEnabled);
    connect(myEnableForAll, &QToolButton::clicked, this, &KXPreferencesABK::enableAboForAllFotos);
    connect(myDisableForAll, &QToolButton::clicked, this, &KXPreferencesABK::disableAboForAllFotos);
}

KXEditorSettings* KXPreferencesABK::config() const
{
    return KXEditorSettings::instance();
}

KXAreaSettingController* KXPreferencesABK::areaSettingController() const
{
    return KXPhotoFunController::instance()->areaSettingController();
}

void KXPreferencesABK::readFromConfig()
{
    myLabRedEye->setChecked(config()->labRedEyeReduction());
    myNewPhotos->setChecked(KXModelSettings::instance()->defaultABKSetting());
    myPhotoEditorRule->setCurrentIndex(decision2ComboBoxIndex(config()->switchOffABKForPhotoShop()));
    updateABOToolButtons();
}

// The model settings are saved by the storage box of the "System" tab.
void KXPreferencesABK::writeToConfig()
{
    config()->setLabRedEyeReduction(myLabRedEye->isChecked());
    KXModelSettings::instance()->setDefaultABKSetting(myNewPhotos->isChecked());
    config()->setSwitchOffABKForPhotoShop(comboBoxIndex2Decision(myPhotoEditorRule->currentIndex()));
    config()->saveSettings();
}

void KXPreferencesABK::updateABOToolButtons()
{
    // Each button depends on the opposite state: there is something to enable only where photos
    // are switched off, and the reverse. In a product with both kinds both buttons work; without a
    // product both queries give false and the label is greyed out too.
    const bool switchedOn = existFotoAreasWithABOSettings(ABK_ABO_SWITCHED_ON);
    const bool switchedOff = existFotoAreasWithABOSettings(ABK_ABO_SWITCHED_OFF);
    myEnableForAll->setEnabled(switchedOff);
    myDisableForAll->setEnabled(switchedOn);
    myInsertedPhotos->setEnabled(switchedOn || switchedOff);
}

// The buttons act on the product at once, whether the dialog is accepted or not.
void KXPreferencesABK::enableAboForAllFotos()
{
    // The rule is taken from the combo box as it stands now, not from the saved settings. With
    // "immer einschalten" the wider indicator 18 is passed, with either other rule only 2.
    setABOStatusForFotosLike(myPhotoEditorRule->currentIndex() == ABK_ALWAYS_SWITCH_ON ? ABK_ABO_SWITCHED_OFF : ABK_ABO_ON, true);
    updateABOToolButtons();
}

void KXPreferencesABK::disableAboForAllFotos()
{
    setABOStatusForFotosLike(ABK_ABO_SWITCHED_ON, false);
    updateABOToolButtons();
}

bool KXPreferencesABK::existFotoAreasWithABOSettings(int indicator) const
{
    // The model is checked before the controller is asked, so that a dialog opened without a
    // product simply finds no photos.
    if (!KXPhotoFunController::instance()->model())
        return false;
    return areaSettingController()->existFotoAreasWithABOSettings(indicator);
}

void KXPreferencesABK::setABOStatusForFotosLike(int indicator, bool on)
{
    if (KXPhotoFunController::instance()->model())
        areaSettingController()->setABOStatusForFotosLike(indicator, on);
}
