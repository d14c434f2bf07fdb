#pragma once

#include "KXFoto.h"
#include "KXImporterScreenAbstract.h"

class KXAutomaticRanking;
class QCheckBox;
class QGridLayout;

// Step 3: explains the automatic photo rating on four panels and, when
// the user keeps it on, rates the copied photos before the last step
// follows by itself; the controller's abort question may interrupt a
// running rating.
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
    KXAutomaticRanking* ranking() const { return myRanking; }
    KXFotoList fotosToRank() const;

    bool atNext() override;
    void afterShow() override;
    void updateNavigationBarLayout() override;

public slots:
    void onRankingReady();
    void onInitProgressBar(int theTotalSteps);
    void changeApplyRating(bool theEnabled);

private:
    void setupAutomaticRanking();
    void setupWidget();
    QWidget* createNavigationBarFrame();

    KXAutomaticRanking* myRanking = nullptr;
    QGridLayout* myNavigationBarLayout = nullptr;
    QCheckBox* myApplyRating = nullptr;
    bool myCancelRankingDialogVisible = false;
    // The user stopped the rating on this visit: Next goes on unrated.
    bool myRankingCancelled = false;
};
