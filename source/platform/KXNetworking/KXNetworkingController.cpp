#include "KXNetworkingController.h"

#include "KXNetworkClient.h"
#include "KXNetworkingAction.h"
#include "KXRequestNetwork.h"
#include "KXResponsiveWait.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex ourShownTextsMutex;
QStringList ourShownProgressTexts;
}

KXNetworkingController::KXNetworkingController(KXNetworkingAction* action)
{
    if (action)
        myActions.emplace_back(action);
}

KXNetworkingController::KXNetworkingController(const QList<KXNetworkingAction*>& actions)
{
    for (KXNetworkingAction* action : actions) {
        if (action)
            myActions.emplace_back(action);
    }
}

KXNetworkingController::~KXNetworkingController() = default;

bool KXNetworkingController::run()
{
    return runActions(false);
}

bool KXNetworkingController::runSilent()
{
    return runActions(true);
}

bool KXNetworkingController::runActions(bool silent)
{
    myResult = KXNetworkingResult();
    for (const std::unique_ptr<KXNetworkingAction>& action : myActions) {
        if (!silent) {
            QMutexLocker locker(&ourShownTextsMutex);
            ourShownProgressTexts << action->progressText();
            while (ourShownProgressTexts.size() > MAX_RECORDED_TEXTS)
                ourShownProgressTexts.removeFirst();
        }
        // The client's wait (on the GUI thread) shows the action's text and
        // offers "Abbrechen" while the server does not answer.
        const KXNetworkClient::WaitText text(action->progressText());
        myResult = action->perform();
        // When the proxy stands in the way, the user may put its settings
        // right and the action goes once more, as often as the user wants.
        // The offer names the error: declined, it is not shown again.
        const bool mayOffer = !silent && KXResponsiveWait::onGuiThread();
        bool declined = false;
        while (mayOffer && myResult.errorOccurred() && myResult.error().isProxyProblem()) {
            if (!KXRequestNetwork::instance()->offerProxyPreferences(myResult.error())) {
                declined = true;
                break;
            }
            myResult = action->perform();
        }
        if (myResult.errorOccurred()) {
            if (!silent && !declined)
                KXRequestNetwork::instance()->warning(KXRequest::attentionString(), myResult.error().errorMessage());
            return false;
        }
    }
    return true;
}

QStringList KXNetworkingController::shownProgressTexts()
{
    QMutexLocker locker(&ourShownTextsMutex);
    return ourShownProgressTexts;
}

void KXNetworkingController::clearShownProgressTexts()
{
    QMutexLocker locker(&ourShownTextsMutex);
    ourShownProgressTexts.clear();
}
