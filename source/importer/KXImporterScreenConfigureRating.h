#pragma once

#include "KXImporterScreenAbstract.h"

// Step 3: rates the copied photos automatically; the controller's abort
// question may interrupt the rating.
class KXImporterScreenConfigureRating : public KXImporterScreenAbstract
{
    Q_OBJECT

public:
    KXImporterScreenConfigureRating(KXImporterController* controller, KXImporterMainWindow* window,
                                    KXWizardStatusWidget::Id statusId);

    void setCancelRankingDialogVisible(bool visible) { myCancelRankingDialogVisible = visible; }
    bool isCancelRankingDialogVisible() const { return myCancelRankingDialogVisible; }
    void cancelRanking();
    void continueRanking();

private:
    bool myCancelRankingDialogVisible = false;
};
