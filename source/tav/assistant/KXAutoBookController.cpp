#include "KXAutoBookController.h"

#include "KXAutoBookProposalConfig.h"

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

void KXAutoBookController::addAutoBookStateListener(KXAutoBookStateListenerAbstract* listener)
{
    if (listener && !myStateListeners.contains(listener))
        myStateListeners << listener;
}
