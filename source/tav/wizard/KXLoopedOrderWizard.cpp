/*
 * Redirects Next and Back to one stored jump screen and switches off the order wizard's data reset
 * and end-of-order handling. Without a jump screen, or while needDOIInput() holds, paging follows
 * the base wizard.
 */
#include "KXLoopedOrderWizard.h"

#include "KXOrderWizardScreenTrampolin.h"

#include <QPushButton>

KXLoopedOrderWizard::KXLoopedOrderWizard(const KXAPMStatus& status, KXWizardAbstractOptions options)
    : KXOrderWizard(status, true, false, false, options, nullptr)
{
    cancelButton()->hide();
}

int KXLoopedOrderWizard::indexOfJumpScreen() const
{
    return myJumpScreen ? indexOfScreen(myJumpScreen) : -1;
}

int KXLoopedOrderWizard::indexOfNextAppropriatePage() const
{
    if (myJumpScreen && !needDOIInput())
        return indexOfJumpScreen();
    return KXOrderWizard::indexOfNextAppropriatePage();
}

int KXLoopedOrderWizard::indexOfPreviousAppropriatePage() const
{
    if (myJumpScreen && !needDOIInput())
        return indexOfJumpScreen();
    return KXOrderWizard::indexOfPreviousAppropriatePage();
}

// Stays empty so that the base version does not clear the order's user selections and current
// store.
void KXLoopedOrderWizard::resetData()
{
}

bool KXLoopedOrderWizard::checkOrder()
{
    return true;
}

void KXLoopedOrderWizard::jumpTo(KXOrderWizardScreen* screen)
{
    if (!screen)
        return;
    showPage(screen->widget());
    checkWindowControls();
}
