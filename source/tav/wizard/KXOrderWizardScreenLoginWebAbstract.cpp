/*
 * Hosts a partner's login page and turns its address changes into a wizard login. Showing the
 * screen resets the login state and loads the subclass's loginUrl; each address change then goes
 * to the subclass's handleUrlChanged, which filters with isRedirect, logs in and hands the error
 * to finishLogin.
 */
#include "KXOrderWizardScreenLoginWebAbstract.h"

#include "KXApplicationConfig.h"
#include "KXCustomer.h"
#include "KXNetworkingController.h"
#include "KXNetworkingFactory.h"
#include "KXOrderWizard.h"
#include "KXWebView.h"
#include "KXXTCIAbortReason.h"

#include <QGridLayout>
#include <QFrame>
#include <QVBoxLayout>

KXOrderWizardScreenLoginWebAbstract::KXOrderWizardScreenLoginWebAbstract(KXOrderWizard* wizard)
    : KXOrderWizardScreenLoginAbstract(wizard)
{
    QWidget* page = createWidgetOnScrollArea(wizard);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(5);
    auto* mainArea = new QWidget(page);
    auto* grid = new QGridLayout(mainArea);
    grid->setSpacing(10);
    grid->setContentsMargins(5, 5, 5, 5);
    myWebView = KXWebView::createWebView(mainArea);
    // Without a web view the page is still built, but nothing is loaded and no address change
    // arrives.
    if (myWebView) {
        grid->addWidget(myWebView->widget(), 0, 0);
        connect(myWebView, &KXWebView::urlChanged, this, [this](const QUrl& url) { handleUrlChanged(url); });
    }
    layout->addWidget(mainArea, 1);
    if (QFrame* parade = createLogoParade(page))
        layout->addWidget(parade);
}

void KXOrderWizardScreenLoginWebAbstract::loadLoginPage() const
{
    if (!myWebView)
        return;
    // The waiting text fills the view until the partner's page replaces it.
    myWebView->setHtml(
        QStringLiteral("<html><div style=\"vertical-align:middle; text-align:center;\"><br>%1</div></html>")
            .arg(tr("Bitte warten Sie bis das Loginformular geladen ist.")));
    myWebView->load(loginUrl());
}

bool KXOrderWizardScreenLoginWebAbstract::atNext()
{
    return true;
}

bool KXOrderWizardScreenLoginWebAbstract::atShow()
{
    logThis(QStringLiteral("WIZARD atShow  %1").arg(metaObject()->className()));
    // Must come before the page is loaded: it ends the server session, and a redirect arriving
    // earlier would have its new login ended again.
    startFreshLogin();
    loadLoginPage();
    return true;
}

bool KXOrderWizardScreenLoginWebAbstract::checkIntegrity()
{
    return false;
}

bool KXOrderWizardScreenLoginWebAbstract::isRedirect(const QUrl& url) const
{
    const QUrl redirect = clientStrategyException().redirectUrl();
    if (!redirect.isValid() || !url.isValid())
        return false;
    return url.scheme() == redirect.scheme() && url.host() == redirect.host() && url.port(-1) == redirect.port(-1)
           && url.path() == redirect.path();
}

// Returns false when the login or the account fetch failed, and the wizard then stays here. On
// success it calls next() itself, since checkIntegrity never lets the user go on.
bool KXOrderWizardScreenLoginWebAbstract::finishLogin(KXNetworkingError error) const
{
    if (error.errorOccurred())
        return false;
    error = fetchCustomerData();
    checkForBouncedEMails(false);
    emit statusChanged();
    if (error.errorOccurred())
        return false;
    if (KXOrderWizard* wizard = orderWizard())
        wizard->next();
    return true;
}
