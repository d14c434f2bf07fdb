#include "KXStartScreenHtmlController.h"

void KXStartScreenHtmlController::startAction(const QUrl& url)
{
    myActions << url;
    emit actionStarted(url);
}

void KXStartScreenHtmlController::raiseWelcomePage()
{
    emit welcomePageRaised();
}

void KXStartScreenHtmlController::setFocusToWebEngine()
{
    emit focusRequested();
}
