/*
 * Runs the order dialog's life: setup of the order processor, one window size kept on screen,
 * stepping between screens, and the decision whether closing is allowed. Rejecting and accepting
 * both meet in checkOrder(), which cancelPressed() and closeEvent() reach through them. For an
 * online order it ends the server session and, when items were ordered, answers false so that
 * reject() leaves the dialog open on the confirmation page. The branch flags are fixed at
 * construction, while the registration and opt-in flags can be set from outside.
 */
#include "KXOrderWizard.h"

#include "KXAbortReasonChoiceDialog.h"
#include "KXCloudServiceConfig.h"
#include "KXFotoCacheManager.h"
#include "KXMainWindowHandle.h"
#include "KXNetworkingController.h"
#include "KXNetworkingFactory.h"
#include "KXOrderGroup.h"
#include "KXOrderProcessorRegistry.h"
#include "KXOrderWizardShortSummaryBar.h"
#include "KXOrderWizardScreen.h"
#include "KXOrderWizardScreenProcessOrder.h"
#include "KXOrderingDetails.h"
#include "KXPicVaultDatabase.h"
#include "KXPlatformIndependent.h"
#include "KXPreferencesControllerTAV.h"
#include "KXRequest.h"
#include "KXSquish.h"
#include "KXStore.h"
#include "KXWindowOnScreen.h"
#include "KXXTCISession.h"

#include <QCloseEvent>
#include <QScreen>
#include <QStyle>

KXOrderWizard::KXOrderWizard(const KXAPMStatus& status, bool netBranch, bool dfmBranch, bool cdposBranch,
                             KXWizardAbstractOptions options, QWidget* parent)
    : KXWizard(options, QStringLiteral("Dia"), parent)
    , myNetBranch(netBranch)
    , myCdposBranch(cdposBranch)
    , myApmStatus(status)
    , myDfmBranch(dfmBranch)
{
    KXSquish::setObjectName(this, QStringLiteral("OrderWizard"));
    if (hasOption(VariableHeader))
        changeVariableAssistentHeaderText(tr("Bestellassistent"));
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(800, 515);
    // The partner's app id, secret and target come from the shop account at run time.
    const KXClientStrategyException strategy = KXOrderingDetails::instance()->clientStrategyException();
    myOrderProcessor = KXOrderProcessorRegistry::instance()->orderProcessor(strategy.connectStrategy());
    myOrderProcessor->setAppId(strategy.appId());
    myOrderProcessor->setAppSecret(strategy.appSecret());
    myOrderProcessor->setConnectTarget(strategy.connectTarget());
    if (!hasOption(NoSummaryBar))
        addSummaryBar();
}

QWidget* KXOrderWizard::createSummaryBar(QWidget* parent)
{
    return new KXOrderWizardShortSummaryBar(parent, this);
}

bool KXOrderWizard::doiRequired() const
{
    return myNetBranch && (myWantsToRegister || myNeedDOIInput) && KXOrderingDetails::instance()->requiresDOI();
}

bool KXOrderWizard::isOrderDeclarationTransmitted() const
{
    auto* processOrder = qobject_cast<KXOrderWizardScreenProcessOrder*>(currentScreen());
    return processOrder && processOrder->isOrderDeclarationTransmitted();
}

QRect KXOrderWizard::availableGeometry() const
{
    if (myAvailableGeometry.isValid())
        return myAvailableGeometry;
    const QScreen* shownOn = screen();
    return shownOn ? shownOn->availableGeometry() : QRect();
}

void KXOrderWizard::growTo(const QSize& wanted)
{
    setGeometry(KXWindowOnScreen::grown(geometry(), decorations(), wanted, availableGeometry()));
}

QSize KXOrderWizard::stepSize() const
{
    return QSize(1100, 700);
}

QSize KXOrderWizard::sizeHint() const
{
    return KXWizard::sizeHint().expandedTo(stepSize());
}

// Setting the geometry from resizeEvent() can raise another resize event; the comparison ends that
// chain once the fitted rectangle equals the current one.
void KXOrderWizard::keepOnScreen()
{
    const QRect fitted = KXWindowOnScreen::inside(geometry(), decorations(), availableGeometry());
    if (fitted != geometry())
        setGeometry(fitted);
}

QMargins KXOrderWizard::decorations() const
{
    return KXWindowOnScreen::decorationsOf(this);
}

void KXOrderWizard::resizeEvent(QResizeEvent* event)
{
    KXWizard::resizeEvent(event);
    // A screen that needs more room grows the window: it stays whole on screen.
    if (isVisible())
        keepOnScreen();
}

void KXOrderWizard::showEvent(QShowEvent* event)
{
    KXWizard::showEvent(event);
    // One size for every step, taken before the first is seen: a window
    // that changed its size from step to step would move its buttons.
    if (!myShownBefore) {
        // Set once, so a later show keeps the size the user has chosen and only fits it to the
        // screen.
        myShownBefore = true;
        growTo(stepSize());
    }
    keepOnScreen();
}

void KXOrderWizard::updateStatusBar()
{
    emit updateStatus();
}

void KXOrderWizard::termsAcceptedStateChanged(bool accepted)
{
    // Stored before the signal and the integrity check, so whoever they reach already reads the
    // new state through termsAccepted().
    myTermsAccepted = accepted;
    emit showTermsHint(!accepted);
    checkIntegrity();
}

void KXOrderWizard::privacyPoliciesAcceptedStateChanged(bool accepted)
{
    myPrivacyPoliciesAccepted = accepted;
    emit showPrivacyPolicyHint(!accepted);
    checkIntegrity();
}

void KXOrderWizard::setIsoFileName(const QString& fileName)
{
    myIsoFileName = fileName;
}

void KXOrderWizard::showPrivacyStatement(const QString& link)
{
    // The cloud photo store's own statements are its web pages.
    if (link == QLatin1String("privacy_statement_pic_vaults")) {
        KXPlatformIndependent::instance()->openUrlInSystemBrowser(KXPicVaultDatabase::privacyStatementUrl().toString());
        return;
    }
    if (link == QLatin1String("terms_and_conditions_pic_vaults")) {
        KXPlatformIndependent::instance()->openUrlInSystemBrowser(KXPicVaultDatabase::termsUrl().toString());
        return;
    }
    // An unknown link keeps type 0 and still opens the preferences.
    int type = 0;
    if (link == QLatin1String("privacy_statement"))
        type = 256;
    else if (link == QLatin1String("terms_and_conditions"))
        type = 512;
    KXPreferencesControllerTAV::instance()->exec(type, true);
}

void KXOrderWizard::backToScreen(KXOrderProcessor::OrderWizardScreenId id)
{
    // The former state is put back instead of true, so a caller that has switched painting off
    // keeps it off. Meanwhile the pages passed on the way are not painted.
    const bool updates = updatesEnabled();
    setUpdatesEnabled(false);
    for (;;) {
        auto* screen = qobject_cast<KXOrderWizardScreen*>(currentScreen());
        if (!screen || screen->screenId() == id)
            break;
        // Back is used just where the user could press it. Going from index 4 to a target at index
        // 1 takes three rounds if each moves one page.
        if (indexOfScreen(screen) == 0 || !previousShouldBeEnabled() || !previousShouldBeVisible())
            break;
        const int before = indexOfScreen(screen);
        back();
        // A Back that does not move would loop for ever.
        if (indexOfScreen(currentScreen()) == before)
            break;
    }
    setUpdatesEnabled(updates);
}

int KXOrderWizard::screenIdOfNext() const
{
    const int index = indexOfNextAppropriatePage();
    if (index < 0 || index >= pageCount())
        return 0;
    auto* screen = qobject_cast<KXOrderWizardScreen*>(findWizardScreen(page(index)));
    return screen ? screen->screenId() : 0;
}

void KXOrderWizard::resetData()
{
    KXOrderGroup::instance()->resetUserSelections();
    KXStore::setCurrentStore(KXStore());
}

// Gives reason 0 without text when no declaration was sent or no session is logged in. Otherwise a
// cancel asks the user, and any other ending reports a fixed text.
KXXTCIAbortReason KXOrderWizard::fetchAbortReason()
{
    KXXTCIAbortReason reason(0, QString());
    if (!isOrderDeclarationTransmitted() || !KXXTCISession::instance()->isLoggedIn())
        return reason;
    if (myCancelPressed) {
        KXAbortReasonChoiceDialog dialog(this, Qt::WindowFlags());
        // An answered prompt never ran exec(): its answer is the dialog's result.
        dialog.setResult(KXRequest::execDialog(&dialog) ? QDialog::Accepted : QDialog::Rejected);
        return dialog.abortReason();
    }
    return KXXTCIAbortReason(0, QStringLiteral("***BRIX: Abbruch waehrend dem Hochladen der Fotos. Benutzer hat nicht "
                                               "auf CANCEL und nicht auf [X] geklickt."));
}

// Tells reject() whether it may close. Outside the online branch, or with a parent other than the
// main window, no session is ended. With no ordered items the session ends with the abort reason
// and the answer is true; with items it ends as ordered, the confirmation page is called up and
// the answer is false.
bool KXOrderWizard::checkOrder()
{
    if (!myNetBranch || parentWidget() != KXMainWindowHandle::mainWindow())
        return true;
    const bool ordered = !KXOrderGroup::instance()->orderedItems().isEmpty();
    KXXTCIAbortReason reason(0, QString());
    if (!ordered)
        reason = fetchAbortReason();
    KXNetworkingController(KXNetworkingFactory::createEndSessionAction(ordered, reason)).run();
    if (ordered) {
        if (!KXPlatformIndependent::instance()->is64Bit())
            KXFotoCacheManager::clearCache();
        gotoPage(QStringLiteral("KXOrderWizardScreenNetFinal"));
    }
    return !ordered;
}

void KXOrderWizard::reject()
{
    // The screen is cancelled before checkOrder() asks for a reason or ends the session, and it is
    // told even if the dialog then stays open.
    if (KXWizardScreen* screen = currentScreen())
        screen->cancel();
    if (checkOrder())
        KXWizard::reject();
}

void KXOrderWizard::accept()
{
    KXWizardScreen* screen = currentScreen();
    if (screen && !screen->accept())
        return;
    // The answer is ignored: an accepted dialog closes even when checkOrder() returns false.
    checkOrder();
    // The screen has agreed already: the framework's accept() would ask it
    // a second time.
    QDialog::accept();
}

void KXOrderWizard::cancelPressed()
{
    // Must be set before reject(), since fetchAbortReason() reads it on that path to tell a user's
    // cancel from another ending.
    myCancelPressed = true;
    reject();
}

void KXOrderWizard::closeEvent(QCloseEvent* event)
{
    KXWizardScreen* screen = currentScreen();
    if (!screen) {
        cancelPressed();
        return;
    }
    // On the confirmation page of an online order with cloud upload allowed, closing the window
    // moves on to the next page instead. The class name is compared exactly, so a subclass would
    // not match.
    if (QLatin1String(screen->metaObject()->className()) == QLatin1String("KXOrderWizardScreenNetFinal")
        && KXCloudServiceConfig::instance()->postOrderUploadToBrixPicVaultsAllowed() && myApmStatus.isNetOrder()) {
        next();
        event->ignore();
        return;
    }
    // A final screen counts as finished work and is accepted; closing on another screen counts as
    // a cancel and may ask for the reason.
    if (screen->final())
        accept();
    else
        cancelPressed();
}
