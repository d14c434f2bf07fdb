#include "KXAutoBookController.h"

#include "KXAutoBookCentralWidget.h"
#include "KXAutoBookProposalConfig.h"
#include "KXAutoBookScreenImages.h"

const KXRealRange KXAutoBookController::myFotosPerPageRange(1.0, 8.0);

KXAutoBookController::KXAutoBookController(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("autoBookController"));
}

void KXAutoBookController::createProposal(const KXAutoBookProposalConfig& config)
{
    emit proposalRequested(config.fotoSourcePaths());
}

void KXAutoBookController::onTabClosed()
{
}

void KXAutoBookController::onTabVisibilityChange(bool)
{
}

void KXAutoBookController::onUserPageCountApply(int count)
{
    if (myRunning && count > 0)
        myRequestedPageCount = count;
}

void KXAutoBookController::run()
{
    myHasRun = true;
}

void KXAutoBookController::setCentralWidget(KXAutoBookCentralWidget* widget)
{
    myCentralWidget = widget;
}

void KXAutoBookController::setScreenImages(KXAutoBookScreenImages* screen)
{
    myScreenImages = screen;
}

void KXAutoBookController::updateSmallPrintedText()
{
    if (myCentralWidget)
        myCentralWidget->setSmallPrint(
            tr("Alle Preise inkl. MwSt., zzgl. <a href=\"pricelist\" style=\"text-decoration:none;\">Versandkosten</a>"));
}

void KXAutoBookController::onTriedToAddZeroFotoList()
{
    emit zeroFotosAdded();
}

void KXAutoBookController::addAutoBookStateListener(KXAutoBookStateListenerAbstract* listener)
{
    if (listener && !myStateListeners.contains(listener))
        myStateListeners << listener;
}

void KXAutoBookController::onDesignStyleDropped(const KXDesignStyle& style, const KXSpotColor&)
{
    if (!myRunning || !style.isValid() || style.designElementID() == myBookStyle.designElementID())
        return;
    myBookStyle = style;
    emit styleChanged(style.designElementID());
}
