/*
 * Connects the network classes' signals to slots that pass the questions on to KXRequestNetwork,
 * and opens the preferences and logger windows. The connections are made in the constructor, so
 * the singleton must exist before a signal can be answered. Answers travel back through pointers
 * in the signal's arguments, not through return values.
 */
#include "KXActionTrampolinTAV.h"

#include "KXLoggerView.h"
#include "KXNetworkAccessManagerSignalDispatcher.h"
#include "KXPlatformIndependent.h"
#include "KXPreferencesControllerTAV.h"
#include "KXRequestNetwork.h"

KXActionTrampolinTAV::KXActionTrampolinTAV()
{
    // A direct connection runs the slot inside the emit, in the emitting thread, so the emitter
    // continues only after the preferences dialog's exec() has returned.
    connect(KXRequestNetwork::instance(), &KXRequestNetwork::pleaseStartSomeDialogToEditTheProxyPreferences, this,
            &KXActionTrampolinTAV::runPreferencesDialogWithProxyScreen, Qt::DirectConnection);
    KXNetworkAccessManagerSignalDispatcher* dispatcher = KXNetworkAccessManagerSignalDispatcher::instance();
    connect(dispatcher, &KXNetworkAccessManagerSignalDispatcher::authenticationRequired, this,
            &KXActionTrampolinTAV::handleAuthenticationRequest);
    connect(dispatcher, &KXNetworkAccessManagerSignalDispatcher::proxyAuthenticationRequired, this,
            &KXActionTrampolinTAV::handleProxyAuthenticationRequest);
    connect(dispatcher, &KXNetworkAccessManagerSignalDispatcher::askIgnoreSSLErrors, this,
            &KXActionTrampolinTAV::askIgnoreSSLErrors);
}

void KXActionTrampolinTAV::runPreferencesDialog()
{
    KXPreferencesControllerTAV::instance()->exec(0, false);
}

void KXActionTrampolinTAV::runPreferencesDialogWithProxyScreen()
{
    KXPreferencesControllerTAV::instance()->exec(128, false);
}

void KXActionTrampolinTAV::runLoggerDialog(QWidget* theParent)
{
    auto* view = new KXLoggerView(theParent);
    // show() does not wait for the window to close, so the view outlives this method and Qt
    // deletes it on closing.
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->resize(700, 500);
    view->show();
    view->updateContent();
}

void KXActionTrampolinTAV::cloneYourSelf()
{
    KXPlatformIndependent* platform = KXPlatformIndependent::instance();
    if (platform->canCloneProgram())
        platform->cloneProgram();
}

void KXActionTrampolinTAV::askIgnoreSSLErrors(QString theHostName, QStringList theErrorList, bool* theResult)
{
    // Without a place for the answer the question is not asked at all.
    if (theResult)
        *theResult = KXRequestNetwork::instance()->askIgnoreSSLErrors(theHostName, theErrorList);
}

void KXActionTrampolinTAV::handleAuthenticationRequest(QUrl theUrl, QAuthenticator* theAuthenticator)
{
    KXRequestNetwork::instance()->handleAuthenticationRequest(theUrl, theAuthenticator);
}

void KXActionTrampolinTAV::handleProxyAuthenticationRequest(QUrl theUrl, QAuthenticator* theAuthenticator, QString text)
{
    KXRequestNetwork::instance()->handleProxyAuthenticationRequest(theUrl, theAuthenticator, text);
}
