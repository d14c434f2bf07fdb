#pragma once

#include "KXImporterScreenAbstract.h"

class QCheckBox;
class QGridLayout;

// Step 3: explains the automatic photo rating on four panels and keeps
// the user's choice of it; the controller's abort question may interrupt
// a running rating.
class KXImporterScreenConfigureRating : public KXImporterScreenAbstract
{
    Q_OBJECT

public:
    enum InfoNumber { Info0 = 0, Info1, Info2, Info3 };

    KXImporterScreenConfigureRating(KXImporterController* controller, KXImporterMainWindow* window,
                                    KXWizardStatusWidget::Id statusId);

    void setCancelRankingDialogVisible(bool visible) { myCancelRankingDialogVisible = visible; }
    bool isCancelRankingDialogVisible() const { return myCancelRankingDialogVisible; }
    void cancelRanking();
    void continueRanking();
    QCheckBox* applyRatingCheckBox() const { return myApplyRating; }

    bool atNext() override;
    void afterShow() override;
    void updateNavigationBarLayout() override;

public slots:
    void changeApplyRating(bool theEnabled);

private:
    void setupWidget();
    QWidget* createNavigationBarFrame();

    QGridLayout* myNavigationBarLayout = nullptr;
    QCheckBox* myApplyRating = nullptr;
    bool myCancelRankingDialogVisible = false;
};
