#include "KXNetworkingController.h"

#include "KXNetworkingAction.h"
#include "KXRequestNetwork.h"

#include <QApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QProgressDialog>
#include <QThread>

namespace {
QMutex ourShownTextsMutex;
QStringList ourShownProgressTexts;

bool inGuiThread()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}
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
        std::unique_ptr<QProgressDialog> progress;
        if (!silent) {
            {
                QMutexLocker locker(&ourShownTextsMutex);
                ourShownProgressTexts << action->progressText();
                while (ourShownProgressTexts.size() > MAX_RECORDED_TEXTS)
                    ourShownProgressTexts.removeFirst();
            }
            // Widgets belong to the GUI thread; elsewhere the text is only recorded.
            if (inGuiThread()) {
                progress = std::make_unique<QProgressDialog>(action->progressText(), QString(), 0, 0);
                progress->setWindowModality(Qt::ApplicationModal);
                progress->setMinimumDuration(0);
                progress->show();
            }
        }
        myResult = action->perform();
        progress.reset();
        if (myResult.errorOccurred()) {
            if (!silent)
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
