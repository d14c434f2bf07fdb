/*
 * Lets the user choose between asking, always correcting and never correcting. The choice lives
 * only in the combo box until writeToConfig stores it and saves the editor settings.
 */
#include "KXPreferencesRedEye.h"

#include "KXEditorSettings.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

KXPreferencesRedEye::KXPreferencesRedEye(QWidget* parent)
    : KXPreferencesBox(parent, tr("Bildoptimierung in der Software")), myDecision(new QComboBox(this))
{
    // The conversions in readFromConfig and writeToConfig take the position in this list, so
    // reordering the entries would change what a stored decision means.
    myDecision->addItems({tr("Nachfragen bei jedem Foto", "COMBOBOX"), tr("Rote Augen immer automatisch korrigieren", "COMBOBOX"),
                          tr("Rote Augen nie automatisch korrigieren", "COMBOBOX")});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        tr("Sollen rote Augen korrigiert werden, wenn ein mit Blitzlicht aufgenommenes Foto eingefügt wird?", "LABEL"),
        this));
    layout->addWidget(myDecision);
    layout->addStretch(1);
}

void KXPreferencesRedEye::readFromConfig()
{
    myDecision->setCurrentIndex(decision2ComboBoxIndex(KXEditorSettings::instance()->removeRedEyeDecision()));
}

void KXPreferencesRedEye::writeToConfig()
{
    KXEditorSettings::instance()->setRemoveRedEyeDecision(comboBoxIndex2Decision(myDecision->currentIndex()));
    KXEditorSettings::instance()->saveSettings();
}
