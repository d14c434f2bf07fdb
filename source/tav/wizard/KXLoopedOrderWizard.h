#pragma once

#include "KXOrderWizard.h"

class KXOrderWizardScreen;
class KXOrderWizardScreenTrampolin;

// The my-account wizard: the order wizard looped around its start screen.
// Links jump to a target screen; Next and Back on a target lead back to
// the start. Nothing is ordered, so it always closes.
class KXLoopedOrderWizard : public KXOrderWizard
{
    Q_OBJECT

public:
    KXLoopedOrderWizard(const KXAPMStatus& status, KXWizardAbstractOptions options);

    void setJumpScreen(KXOrderWizardScreenTrampolin* screen) { myJumpScreen = screen; }
    KXOrderWizardScreenTrampolin* jumpScreen() const { return myJumpScreen; }
    int indexOfNextAppropriatePage() const override;
    int indexOfPreviousAppropriatePage() const override;
    void resetData() override;
    bool checkOrder() override;
    // Its tasks need less room than the order check: the size it is made with.
    QSize stepSize() const override { return QSize(1024, 720); }

public slots:
    void jumpTo(KXOrderWizardScreen* screen);

private:
    int indexOfJumpScreen() const;

    KXOrderWizardScreenTrampolin* myJumpScreen = nullptr;
};
