/*
 * Lets the person choose whether disk space is freed while a product loads. The single check box
 * is filled from the model settings and written back to them.
 */
#include "KXPreferencesCleanVBK.h"

#include "KXModelSettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

KXPreferencesCleanVBK::KXPreferencesCleanVBK(QWidget* parent)
    : KXPreferencesBox(parent, tr("Speicherplatz reduzieren")),
      myCleanUp(new QCheckBox(tr("Festplattenplatz während des Ladens eines Produktes freigeben", "CHECKBOX"), this))
{
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("Beim Bearbeiten eines Produktes kann es passieren, dass unnötig viel Festplattenplatz "
                                "belegt wird. Dieser kann bei Bedarf freigegeben werden."),
                             this);
    label->setWordWrap(true);
    layout->addWidget(label);
    layout->addWidget(myCleanUp);
}

void KXPreferencesCleanVBK::readFromConfig()
{
    myCleanUp->setChecked(KXModelSettings::instance()->cleanupModelOnLoad());
}

// Saving the model settings also keeps the optimisation default of the "Fotos" tab.
void KXPreferencesCleanVBK::writeToConfig()
{
    // The new value has to be set before saveSettings(), which would otherwise store the previous
    // choice. The settings object is shared with KXPreferencesABK.
    KXModelSettings::instance()->setCleanupModelOnLoad(myCleanUp->isChecked());
    KXModelSettings::instance()->saveSettings();
}
