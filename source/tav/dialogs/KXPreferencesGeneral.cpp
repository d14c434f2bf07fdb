/*
 * Offers a check box for the opening dialog of the design selection, if the program has a use for
 * it. The value lives in the editor settings, which this box changes but does not save.
 */
#include "KXPreferencesGeneral.h"

#include "KXAppearanceConfig.h"
#include "KXArticleClassManager.h"
#include "KXEditorSettings.h"

#include <QCheckBox>
#include <QGridLayout>

KXPreferencesGeneral::KXPreferencesGeneral(QWidget* parent) : KXPreferencesBox(parent, tr("Dialoge"))
{
    auto* grid = new QGridLayout(this);
    grid->setColumnMinimumWidth(0, 15);
    // Decided once, at construction. If either condition fails there is no check box, and reading
    // and writing skip the setting, so the stored value stays as it is.
    if (isActive(0x1) && KXAppearanceConfig::instance()->allowTargetDesignStyleDialog()) {
        myDesignChooser = new QCheckBox(tr("Einstiegsdialog der Buchvorlagen-/ Stileauswahl anzeigen", "CHECKBOX"), this);
        grid->addWidget(myDesignChooser, 0, 0, 1, 2);
    }
}

KXEditorSettings* KXPreferencesGeneral::editorSettings() const
{
    return KXEditorSettings::instance();
}

bool KXPreferencesGeneral::isActive(qint64 articleClass) const
{
    return KXArticleClassManager::instance()->isActive(KXArticleClass(articleClass));
}

void KXPreferencesGeneral::readFromConfig()
{
    if (myDesignChooser)
        myDesignChooser->setChecked(editorSettings()->showMVDDesignChooserDialog());
}

// Not saved here: the boxes of the "Editor" and "Fotos" tabs save the editor settings.
void KXPreferencesGeneral::writeToConfig()
{
    if (myDesignChooser)
        editorSettings()->setShowMVDDEsignChooserDialog(myDesignChooser->isChecked());
}
