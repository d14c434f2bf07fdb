#include "KXImporterScreenConfigureRating.h"

#include "KXImporterController.h"

KXImporterScreenConfigureRating::KXImporterScreenConfigureRating(KXImporterController* controller,
                                                                 KXImporterMainWindow* window,
                                                                 KXWizardStatusWidget::Id statusId)
    : KXImporterScreenAbstract(controller, window, statusId)
{
    setStatusText(tr("Bewertung"));
}

void KXImporterScreenConfigureRating::cancelRanking()
{
    importerController()->trackRankingSkipped();
}

void KXImporterScreenConfigureRating::continueRanking()
{
}
