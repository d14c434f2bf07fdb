/*
 * Assembles the order wizards and the my-account wizard screen by screen. An order status passes
 * from createAppropriateWizard to createWizard, which picks one of three builders by input source,
 * netOrder and delivery type. Each builder creates its wizard, adds the screens in the order of
 * the path and ends with configureWizard, which needs the page list to be complete. Which login
 * screens an online order gets depends on the client strategy held by KXOrderingDetails.
 * createMyAccountWizard works differently: it links a menu screen to the screens it leads to and
 * picks the opening screen from its option bits.
 */
#include "KXOrderWizardFactory.h"

#include "KXDialogBase.h"
#include "KXLogger.h"
#include "KXLoopedOrderWizard.h"
#include "KXOrderWizard.h"
#include "KXOrderWizardScreenBillingAddress.h"
#include "KXOrderWizardScreenBurnParameter.h"
#include "KXOrderWizardScreenCDFinal.h"
#include "KXOrderWizardScreenCustomerCard.h"
#include "KXOrderWizardScreenDOI.h"
#include "KXOrderWizardScreenLogin.h"
#include "KXOrderWizardScreenLoginCDiscount.h"
#include "KXOrderWizardScreenLoginFnac.h"
#include "KXOrderWizardScreenLoyaltyPartner.h"
#include "KXOrderWizardScreenMyAccountChangeAddress.h"
#include "KXOrderWizardScreenMyAccountChangeEmail.h"
#include "KXOrderWizardScreenMyAccountChangeNewsletter.h"
#include "KXOrderWizardScreenMyAccountChangePassword.h"
#include "KXOrderWizardScreenMyAccountDelete.h"
#include "KXOrderWizardScreenMyAccountDeletePaymentData.h"
#include "KXOrderWizardScreenMyAccountShowFotoPacks.h"
#include "KXOrderWizardScreenMyAccountShowOrders.h"
#include "KXOrderWizardScreenNetFinal.h"
#include "KXOrderWizardScreenOrderSummary.h"
#include "KXOrderWizardScreenPayment.h"
#include "KXOrderWizardScreenProcessOrder.h"
#include "KXOrderWizardScreenRegistration.h"
#include "KXOrderWizardScreenShipmentMethod.h"
#include "KXOrderWizardScreenTrampolin.h"
#include "KXOrderWizardScreenUploadToPicVaults.h"
#include "KXOrderingDetails.h"
#include "KXStore.h"

// The customer record keeps no signal connections of an earlier wizard (it
// is a plain record that emits nothing), so there is nothing to disconnect
// before the new wizard's screens connect to it.
KXWizard* KXOrderWizardFactory::createAppropriateWizard(const KXAPMStatus& status, bool netOrder)
{
    // The status check runs only after the builder has added all its screens and configured the
    // wizard. A null from createWizard skips it and goes on to the caller, who has to test for it.
    KXOrderWizard* wizard = createWizard(status, netOrder);
    if (wizard)
        wizard->checkOverallStatus();
    return wizard;
}

// An input source or a delivery type no wizard is made for is logged and
// gives no wizard, which the cart takes as "no order": ending the program
// there would lose the user's unsaved project and cart for a status the
// cart itself should never hand over.
KXOrderWizard* KXOrderWizardFactory::createWizard(const KXAPMStatus& status, bool netOrder)
{
    // netOrder counts only for input source 0. With source 1 it is ignored, so a disc order gets
    // the same wizard whether it is true or false.
    if (status.inputSource() == 0)
        return netOrder ? createNetOrderWizard(status) : createTurboWizard(status);
    if (status.inputSource() == 1) {
        // Delivery type 0 is the only one with a disc wizard. Source 1 with type 2, for example,
        // logs the invalid combination and returns null, and no wizard object has been created by
        // then.
        if (status.deliveryType() == 0)
            return createCDPOSOrderWizard(status);
        KXLogger::instance()->log(QStringLiteral("invalid KXInputSource KXDeliveryType combination in KXOrderGroup"));
        return nullptr;
    }
    KXLogger::instance()->log(QStringLiteral("unknown KXInputSource in KXOrderGroup"));
    return nullptr;
}

KXOrderWizard* KXOrderWizardFactory::createNetOrderWizard(const KXAPMStatus& status)
{
    auto* wizard = new KXOrderWizard(status, true, false, false, ORDER_WIZARD_OPTIONS);
    wizard->setWindowTitle(tr("Bestellassistent - Online Bestellen"));
    // The order of these three calls is the order of the pages. The upload screen goes in last, so
    // it is the page on which configureWizard enables Finish, not the final screen added just
    // before it.
    addNetBranchPreparationScreens(wizard, status);
    addNetBranchExecutionScreens(wizard);
    addUploadToPicVaultScreen(wizard);
    configureWizard(wizard);
    return wizard;
}

KXOrderWizard* KXOrderWizardFactory::createTurboWizard(const KXAPMStatus& status)
{
    auto* wizard = new KXOrderWizard(status, true, false, false, ORDER_WIZARD_OPTIONS);
    wizard->setWindowTitle(tr("Turbo-Assistent"));
    // The express path has three screens only: login, processing and the final screen. Address,
    // payment and shipment get no screen here, so nothing in this wizard lets the customer change
    // them.
    wizard->newScreen(new KXOrderWizardScreenLogin(wizard, false, true), true);
    wizard->newScreen(
        new KXOrderWizardScreenProcessOrder(wizard, KXWizardStatusWidget::OrderCheck, KXOrderProcessor::PROCESS_ORDER),
        true);
    wizard->newScreen(new KXOrderWizardScreenNetFinal(wizard), false);
    configureWizard(wizard);
    return wizard;
}

KXOrderWizard* KXOrderWizardFactory::createCDPOSOrderWizard(const KXAPMStatus& status)
{
    auto* wizard = new KXOrderWizard(status, false, false, true, ORDER_WIZARD_OPTIONS);
    wizard->setWindowTitle(tr("Assistent für die CD-Bestellung"));
    addCDBranchScreens(wizard);
    configureWizard(wizard);
    return wizard;
}

void KXOrderWizardFactory::addUserScreens(KXOrderWizard* wizard)
{
    // The strategy is a bit mask and 0x2 is tested before 0x4: a value of 6 has both bits and
    // takes the first branch, 5 takes the second, 1 or 0 the third. Registration and DOI screens
    // exist only in the third branch, so code that looks for them must cope with their absence.
    const int connectStrategy = KXOrderingDetails::instance()->clientStrategyException().connectStrategy();
    if (connectStrategy & 0x2) {
        wizard->newScreen(new KXOrderWizardScreenLoginCDiscount(wizard), true);
    } else if (connectStrategy & 0x4) {
        wizard->newScreen(new KXOrderWizardScreenLoginFnac(wizard), true);
    } else {
        wizard->newScreen(new KXOrderWizardScreenLogin(wizard, false, false), true);
        wizard->newScreen(new KXOrderWizardScreenRegistration(wizard), true);
        wizard->newScreen(new KXOrderWizardScreenDOI(wizard), true);
    }
    // Every login variant is followed by the billing address, which therefore stands outside the
    // branches.
    wizard->newScreen(new KXOrderWizardScreenBillingAddress(wizard, true), true);
}

void KXOrderWizardFactory::addPaymentAndShipmentScreens(KXOrderWizard* wizard, const KXAPMStatus& status)
{
    wizard->newScreen(new KXOrderWizardScreenPayment(wizard), true);
    wizard->newScreen(new KXOrderWizardScreenCustomerCard(wizard), true);
    // The loyalty partner screen is left out for delivery type 0. Positions after the customer
    // card thus differ between orders: with the standard login an online order has twelve screens,
    // or eleven for type 0, so a screen should not be addressed by a fixed index.
    if (status.deliveryType() != 0)
        wizard->newScreen(new KXOrderWizardScreenLoyaltyPartner(wizard), true);
    wizard->newScreen(new KXOrderWizardScreenShipmentMethod(wizard), true);
    // The current store is static and outlives the wizard. Setting an empty one makes a new online
    // order start without the store chosen in an earlier order.
    KXStore::setCurrentStore(KXStore());
}

void KXOrderWizardFactory::addNetBranchPreparationScreens(KXOrderWizard* wizard, const KXAPMStatus& status)
{
    addUserScreens(wizard);
    addPaymentAndShipmentScreens(wizard, status);
    wizard->newScreen(new KXOrderWizardScreenOrderSummary(wizard), true);
}

void KXOrderWizardFactory::addNetBranchExecutionScreens(KXOrderWizard* wizard)
{
    wizard->newScreen(
        new KXOrderWizardScreenProcessOrder(wizard, KXWizardStatusWidget::OrderCheck, KXOrderProcessor::PROCESS_ORDER),
        true);
    wizard->newScreen(new KXOrderWizardScreenNetFinal(wizard), false);
}

void KXOrderWizardFactory::addUploadToPicVaultScreen(KXOrderWizard* wizard)
{
    wizard->newScreen(new KXOrderWizardScreenUploadToPicVaults(wizard), false);
}

void KXOrderWizardFactory::addCDBranchScreens(KXOrderWizard* wizard)
{
    // A disc order has no login, payment or shipment screen; it starts with the address and goes
    // straight on to the burner.
    wizard->newScreen(new KXOrderWizardScreenBillingAddress(wizard, true), true);
    auto* burnParameter = new KXOrderWizardScreenBurnParameter(wizard);
    wizard->newScreen(burnParameter, true);
    auto* processOrder =
        new KXOrderWizardScreenProcessOrder(wizard, KXWizardStatusWidget::OrderCheck, KXOrderProcessor::PROCESS_ORDER);
    wizard->newScreen(processOrder, true);
    wizard->newScreen(new KXOrderWizardScreenCDFinal(wizard), true);
    // The burner screen emits burnerChanged from its atNext with a helper that is a local variable
    // there. The direct connection runs setBurnHelper inside that emit, so the processing screen
    // has its helper before atNext returns and the wizard can move on. A queued connection would
    // deliver it later, possibly after the processing screen has started.
    connect(burnParameter, &KXOrderWizardScreenBurnParameter::burnerChanged, processOrder,
            &KXOrderWizardScreenProcessOrder::setBurnHelper, Qt::DirectConnection);
}

void KXOrderWizardFactory::configureWizard(KXOrderWizard* wizard) const
{
    // Finish belongs to the last page, found by pageCount() - 1, so this must run after the last
    // newScreen. A screen added later would leave Finish enabled on the page before it.
    wizard->setFinishEnabled(wizard->page(wizard->pageCount() - 1), true);
    // Only the exact user insert strategy 6 sets this; it is a plain value here, not a bit mask
    // like the connect strategy.
    wizard->setWantsToRegister(KXOrderingDetails::instance()->clientStrategyException().userInsertStrategy() == 6);
    KXDialogBase::resizeDialogToPreferredGeometry(wizard);
}

KXLoopedOrderWizard*
KXOrderWizardFactory::createMyAccountWizard(KXWizardAbstract::KXWizardAbstractOptions options) const
{
    // No order stands behind this wizard, so it gets a default status.
    auto* wizard = new KXLoopedOrderWizard(KXAPMStatus(), options);
    wizard->setWindowTitle(tr("Mein Konto"));
    auto* login = new KXOrderWizardScreenLogin(wizard, true, false);
    auto* newsletter = new KXOrderWizardScreenMyAccountChangeNewsletter(wizard);
    auto* password = new KXOrderWizardScreenMyAccountChangePassword(wizard);
    auto* address = new KXOrderWizardScreenMyAccountChangeAddress(wizard);
    auto* email = new KXOrderWizardScreenMyAccountChangeEmail(wizard);
    auto* fotoPacks = new KXOrderWizardScreenMyAccountShowFotoPacks(wizard);
    auto* orders = new KXOrderWizardScreenMyAccountShowOrders(wizard);
    auto* deleteAccount = new KXOrderWizardScreenMyAccountDelete(wizard);
    auto* deletePaymentData = new KXOrderWizardScreenMyAccountDeletePaymentData(wizard);
    // The menu is created after its targets because each addLink takes the pointer of the screen
    // it opens. A new account page needs three things: its screen, a link here and an entry in the
    // list below that adds the screens to the wizard.
    auto* trampolin = new KXOrderWizardScreenTrampolin(wizard);
    trampolin->addLink(KXOrderWizardScreenTrampolin::PASSWORD, password, tr("Passwort ändern"),
                       tr("Hier ändern Sie Ihr Passwort."), QStringLiteral("toPasswordScreenButton"));
    trampolin->addLink(KXOrderWizardScreenTrampolin::ADDRESS, address, tr("Meine Adresse / Profil"),
                       tr("Hier können Sie Ihren Namen und Ihre Rechungsanschrift anpassen."),
                       QStringLiteral("toAddressScreenButton"));
    trampolin->addLink(KXOrderWizardScreenTrampolin::NOTIFICATIONS, newsletter, tr("E-Mail-Benachrichtigungen"),
                       tr("Bleiben Sie immer auf dem neuesten Stand!"), QStringLiteral("toNewsletterScreenButton"));
    trampolin->addLink(KXOrderWizardScreenTrampolin::LOGIN_EMAIL, email, tr("Login-E-Mail ändern"),
                       tr("Ändern Sie Ihre E-Mail-Adresse, mit der Sie sich beim Fotoservice anmelden."),
                       QStringLiteral("toEmailScreenButton"));
    trampolin->addLink(KXOrderWizardScreenTrampolin::PHOTO_PACKS, fotoPacks, tr("Fotopacks"),
                       tr("Hier können Sie ein Liste Ihrer gekauften Fotopacks einsehen."),
                       QStringLiteral("toPhotoPacksScreenButton"));
    trampolin->addLink(KXOrderWizardScreenTrampolin::ORDERS, orders, tr("Meine Bestellungen"),
                       tr("Prüfen Sie den Status Ihrer letzten Bestellungen."),
                       QStringLiteral("toOrderesScreenButton"));
    trampolin->addLink(KXOrderWizardScreenTrampolin::DELETE_PAYMENT_DATA, deletePaymentData, tr("Bezahldaten löschen"),
                       tr("Hier können Sie Ihre ggf. hinterlegten Bezahldaten löschen."),
                       QStringLiteral("toDeletePaymentDataScreenButton"));
    trampolin->addLink(KXOrderWizardScreenTrampolin::DELETE_ACCOUNT, deleteAccount, tr("Konto löschen"),
                       tr("Hier können Sie Ihr Konto löschen."), QStringLiteral("toDeleteUserAccountScreenButton"));
    for (KXOrderWizardScreen* screen :
         QList<KXOrderWizardScreen*>{login, newsletter, password, address, email, fotoPacks, orders, deleteAccount,
                                     deletePaymentData, trampolin})
        wizard->newScreen(screen, true);
    // The menu has to be a screen of the wizard before it can serve as jump screen, so this
    // follows the loop.
    wizard->setJumpScreen(trampolin);
    // Enlarges only: a wizard of 900 x 800 becomes 1024 x 800, and a larger one keeps its size.
    wizard->resize(qMax(wizard->width(), 1024), qMax(wizard->height(), 720));
    KXOrderWizardScreen* first = trampolin;
    // 0x400000 is tested first and wins over the second mask, of which one set bit is enough:
    // 0x100 opens the email screen, 0x400100 the login, and options with none of these bits the
    // menu.
    if (options & 0x400000) {
        first = login;
        // Queued, so the menu moves on to the target only after the login screen's own handler has
        // returned. The menu is also the context object, which ends the connection when it is
        // destroyed. A queued argument is stored, so the target enum must stay known to Qt's meta
        // type system.
        connect(
            login, &KXOrderWizardScreenLoginAbstract::showScreen, trampolin,
            [trampolin](KXOrderWizardScreenTrampolin::TrampolinTarget target) { trampolin->showScreen(target); },
            Qt::QueuedConnection);
    } else if (options & 0x80a901) {
        first = email;
    }
    wizard->jumpTo(first);
    wizard->checkIntegrity();
    return wizard;
}
