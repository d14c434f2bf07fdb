/*
 * Prepares an online order against the loopback server and offers short steps for walking through
 * its wizard. SetUp() completes the account's address, defines three payment offers, forgets
 * earlier payment choices and puts a book into the cart. A test may then adjust the scenario,
 * calls logIn() to build the wizard, and moves on with show(). Offers and customer flags live in
 * singletons, so TearDown() puts them back for the next test.
 */
#include "KXOrderPathFixture.h"

#include "KXAPMSettings.h"
#include "KXCredentials.h"
#include "KXCustomer.h"
#include "KXOrderWizardScreen.h"
#include "KXOrderingDetails.h"

#include <QPushButton>

namespace {
// Registers the offer under its type number first; the returned payment method is built from that
// number alone.
KXPaymentMethod offer(int type, const QString& name, bool blockable, bool otherAddress, bool twoFactor)
{
    KXPaymentMethod::Offer offer;
    offer.name = name;
    offer.blockable = blockable;
    offer.differentShippingAddress = otherAddress;
    offer.twoFactorHint = twoFactor;
    KXPaymentMethod::defineOffer(type, offer);
    return KXPaymentMethod(type);
}
}

void OrderPathAgainstLoopbackServer::SetUp()
{
    WizardAgainstLoopbackServer::SetUp();
    changeScenario([](KXLoopbackScenario& scenario) {
        scenario.accounts[0].fields.insert(30, QStringLiteral("mrs"));
        scenario.accounts[0].fields.insert(37, QStringLiteral("Gartenweg"));
        scenario.accounts[0].fields.insert(38, QStringLiteral("4"));
        scenario.accounts[0].fields.insert(44, QStringLiteral("10115"));
        scenario.accounts[0].fields.insert(45, QStringLiteral("Berlin"));
        scenario.accounts[0].fields.insert(40, QStringLiteral("DE"));
    });
    KXOrderingDetails::instance()->setPaymentMethods(
        {offer(INVOICE, QStringLiteral("Rechnung"), true, true, false),
         offer(DIRECT_DEBIT, QStringLiteral("Lastschrift"), false, true, false),
         offer(PREPAYMENT, QStringLiteral("Vorkasse"), false, false, true)});
    // Both delivery types are cleared, as the remembered payment is kept for each order source
    // separately.
    for (const int delivery : {0, 1})
        KXAPMSettings::setLastSelectedPayment(KXOrderSource(0, delivery), KXPaymentMethod());
    cart.add(1001);
}

// The wizard's fixture is torn down first, so the offers and flags change when the test's order is
// over.
void OrderPathAgainstLoopbackServer::TearDown()
{
    WizardAgainstLoopbackServer::TearDown();
    KXOrderingDetails::instance()->resetOffers();
    KXCustomer::instance()->setShippingAddressMandatory(false);
    KXCustomer::instance()->setRiskyUser(false);
    KXCustomer::instance()->setDefaultingUser(false);
}

void OrderPathAgainstLoopbackServer::changeScenario(const std::function<void(KXLoopbackScenario&)>& change)
{
    // A working copy: a change takes effect on the server only through setScenario(), and the
    // parts that are not touched keep their values.
    KXLoopbackScenario scenario = server.scenario();
    change(scenario);
    server.setScenario(scenario);
}

void OrderPathAgainstLoopbackServer::logIn(int deliveryType)
{
    createWizard(0, deliveryType);
    wizard->gotoFirstPage();
    ASSERT_FALSE(wizard->orderProcessor()->login(KXCredentials(ERIKA, PASSWORD)).errorOccurred());
}

KXOrderWizardScreen* OrderPathAgainstLoopbackServer::show(const QString& className)
{
    // An unknown class name gives null and leaves the current page alone. Callers that use the
    // result at once rely on the screen being part of the wizard.
    KXOrderWizardScreen* screen = screenNamed(wizard.get(), className);
    if (screen)
        wizard->showPage(screen->widget());
    return screen;
}

bool OrderPathAgainstLoopbackServer::nextEnabled() const
{
    return wizard->nextButton()->isEnabled();
}
