/*
 * Offers one check box that decides whether a double click on a photo starts the photo editor, and
 * keeps the choice in the photo settings.
 */
#include "KXPreferencesDoubleClick.h"

#include "KXFotoSettings.h"

#include <QCheckBox>
#include <QVBoxLayout>

KXPreferencesDoubleClick::KXPreferencesDoubleClick(QWidget* parent)
    : KXPreferencesBox(parent, tr("Verhalten beim Doppelklick auf Fotos")),
      myPhotoEditor(new QCheckBox(tr("Fotoeditor wird gestartet", "CHECKBOX"), this))
{
    setObjectName(QStringLiteral("doubleClickOnPhotoGroupBox"));
    myPhotoEditor->setObjectName(QStringLiteral("doubleClickOnPhotoCheckBox"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(myPhotoEditor);
}

void KXPreferencesDoubleClick::readFromConfig()
{
    myPhotoEditor->setChecked(KXFotoSettings::instance()->gotoToolBoxOnDoubleClick());
}

void KXPreferencesDoubleClick::writeToConfig()
{
    // The choice is set first and saved right after, so this box depends on no other box to store
    // it.
    KXFotoSettings::instance()->setGotoToolBoxOnDoubleClick(myPhotoEditor->isChecked());
    KXFotoSettings::instance()->saveSettings();
}
