#include "KXMacroDoModifications.h"

KXMacroDoModifications::KXMacroDoModifications(KXPage* page, const QList<KXPageModification>& modifications,
                                               int changeTemplateRule, KXProgressDialogController* progress)
    : KXMacroModel(page ? page->model() : nullptr), myModifications(modifications)
{
    // The generated layouts bring only photo areas, so the template rule
    // has nothing further to decide; there are too few steps to show progress.
    Q_UNUSED(changeTemplateRule)
    Q_UNUSED(progress)
}

bool KXMacroDoModifications::doCoreAction()
{
    myCreated.clear();
    for (const KXPageModification& modification : myModifications)
        myCreated << modification.apply();
    return !myCreated.isEmpty();
}
