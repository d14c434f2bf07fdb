/*
 * Resets customer record and server session before a login, loads the account and deals with a
 * bounced address after it, and builds the logo widgets shown with the login. Results travel
 * through the KXCustomer singleton: the fetch fills it and the bounce check reads it, so
 * fetchCustomerData must run before checkForBouncedEMails. A click on a logo ends in
 * handleURLRequest, which opens the browser dialog.
 */
#include "KXOrderWizardScreenLoginAbstract.h"

#include "KXApplicationConfig.h"
#include "KXBrowserDialog.h"
#include "KXCustomer.h"
#include "KXGenericKeyAccountController.h"
#include "KXMyAccountDialogController.h"
#include "KXNetworkingController.h"
#include "KXNetworkingFactory.h"
#include "KXOnlineHelpConfig.h"
#include "KXOrderWizard.h"
#include "KXPaintUtils.h"
#include "KXReloadableResourcesManager.h"
#include "KXRequestNetworkXTCI.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>

KXOrderWizardScreenLoginAbstract::KXOrderWizardScreenLoginAbstract(KXOrderWizard* wizard)
    : KXOrderWizardScreen(wizard, KXWizardStatusWidget::Login, KXOrderProcessor::LOGIN)
{
}

// The return value of run() is not looked at; a failure reaches the caller only through the
// returned error, to be tested with errorOccurred().
KXNetworkingError KXOrderWizardScreenLoginAbstract::fetchCustomerData() const
{
    KXNetworkingController controller(KXNetworkingFactory::createUserInfoAction());
    controller.run();
    return controller.result().error();
}

// Reads only the local customer record for the bounce state, so it tells nothing new unless the
// account was loaded first. Nothing further happens unless showEmailBouncedMessage returns true.
void KXOrderWizardScreenLoginAbstract::checkForBouncedEMails(bool inMyAccountWizard) const
{
    KXCustomer* customer = KXCustomer::instance();
    const QString email = customer->get(KXCustomerFieldType(1), QString());
    if (!customer->emailBounced())
        return;
    const bool mayChange = KXMyAccountDialogController::instance()->canModifyEmailAddress();
    if (!KXRequestNetworkXTCI::instance()->showEmailBouncedMessage(email, mayChange))
        return;
    // The signal only asks for the e-mail screen; whoever is connected to it does the switching.
    // Outside the my-account wizard the dialog is opened directly.
    if (inMyAccountWizard)
        emit showScreen(KXOrderWizardScreenTrampolin::LOGIN_EMAIL);
    else
        KXMyAccountDialogController::instance()->showMyAccountDialog(0x80a901);
}

void KXOrderWizardScreenLoginAbstract::handleURLRequest(const QUrl& link) const
{
    // Validity is tested on the completed address, the one that would actually be loaded.
    const QUrl url = KXOnlineHelpConfig::instance()->addCommonParameterToUrl(link);
    if (!url.isValid())
        return;
    auto* dialog = new KXBrowserDialog(widget(), true, true);
    dialog->setAdjustSizeEnabled(true);
    // The dialog is shown with show(), which returns at once, and no pointer to it is kept.
    // Without this attribute a closed dialog would stay in memory.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setUrl(url);
    dialog->show();
}

// Returns null when there are no logos, so the caller must test the result before adding it to a
// layout.
QFrame* KXOrderWizardScreenLoginAbstract::createLogoParade(QWidget* parent) const
{
    const QList<KXReloadableResource> logos = KXReloadableResourcesManager::instance()->logoResources();
    if (logos.isEmpty())
        return nullptr;
    auto* frame = new QFrame(parent);
    frame->setGraphicsEffect(KXPaintUtils::createShadowEffect(frame, 1));
    frame->setProperty("cssstyle", QStringLiteral("FrameLogoParade"));
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const KXReloadableResource& logo : logos)
        layout->addWidget(createLogo(frame, logo));
    // The stretch takes the spare width, which keeps the logos together at the start of the row.
    layout->addStretch(10);
    return frame;
}

// The button takes its size from the image: a 120 by 40 pixmap gives a 120 by 40 icon and a button
// fixed at 120 wide, free to grow in height. An image that cannot be loaded gives a null pixmap
// and so a width of 0.
QPushButton* KXOrderWizardScreenLoginAbstract::createLogo(QWidget* parent, const KXReloadableResource& resource) const
{
    const QPixmap pixmap(resource.localFile(false));
    auto* button = new QPushButton(parent);
    button->setFlat(true);
    button->setIcon(QIcon(pixmap));
    button->setIconSize(pixmap.size());
    button->setFixedWidth(pixmap.width());
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    if (resource.linkUrl().isValid()) {
        button->setCursor(Qt::PointingHandCursor);
        button->setToolTip(QCoreApplication::translate("TOOLTIP", "Für weitere Informationen klicken Sie bitte hier."));
        // The lambda needs its own copy of the link, because the resource is a reference into a
        // list that is gone by the time of a click.
        const QUrl link = resource.linkUrl();
        connect(button, &QPushButton::clicked, this, [this, link] { handleURLRequest(link); });
    }
    return button;
}

QWidget* KXOrderWizardScreenLoginAbstract::createKeyAccountLogo(QWidget* parent) const
{
    KXGenericKeyAccountController* keyAccount = KXGenericKeyAccountController::instance();
    auto* span = new QWidget(parent);
    span->setProperty("cssstyle", QStringLiteral("KXOrderWizardScreenLoginSpan"));
    auto* grid = new QGridLayout(span);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* hint = new QLabel(keyAccount->keyAccountHint(), span);
    hint->setObjectName(QStringLiteral("keyAccountHintLabel"));
    grid->addWidget(hint, 0, 0, Qt::AlignRight);
    auto* logo = new QLabel(span);
    logo->setObjectName(QStringLiteral("keyAccountLogoLabel"));
    logo->setPixmap(keyAccount->keyAccountLogo());
    grid->addWidget(logo, 0, 1, Qt::AlignCenter);
    // Column 0 takes all spare width and the hint in it is right-aligned, so the text ends beside
    // the logo.
    grid->setColumnStretch(0, 10);
    return span;
}

void KXOrderWizardScreenLoginAbstract::startFreshLogin()
{
    startFreshCustomer();
    endPreviousSession();
}

void KXOrderWizardScreenLoginAbstract::startFreshCustomer()
{
    KXCustomer::instance()->init(KXApplicationConfig::instance()->acceptNewsLetter());
}

void KXOrderWizardScreenLoginAbstract::endPreviousSession()
{
    // Without a wizard only the two registration flags are skipped; the session is still ended and
    // Back still disabled.
    if (KXOrderWizard* wizard = orderWizard()) {
        wizard->setWantsToRegister(false);
        wizard->setRegistrationSucceed(false);
    }
    // The result is not checked, so a failure to end the old session does not stop the new login.
    KXNetworkingController(KXNetworkingFactory::createEndSessionAction(false, KXXTCIAbortReason(0, QString()))).run();
    setBackEnabled(false);
}
