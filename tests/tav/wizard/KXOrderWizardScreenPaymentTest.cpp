/*
 * Checks three order wizard steps against a loopback server: payment, loyalty programme and
 * customer card. The payment tests compare the radio buttons offered with the customer's rating,
 * shipping choice and delivery type, and follow a choice through a reopened settings store. The
 * loyalty and card tests type a number, look at whether Next is enabled, and read from the
 * server's journal whether an account update was sent. Programmes, cards and scenarios must be in
 * place before logIn, and the fixtures take the shared ones away again in TearDown.
 */
#include "KXOrderPathFixture.h"

#include "KXAPMSettings.h"
#include "KXCustomer.h"
#include "KXCustomerCardFactory.h"
#include "KXCustomerCardGeneric.h"
#include "KXLoyaltyProgramList.h"
#include "KXNetworkingController.h"
#include "KXNetworkingFactory.h"
#include "KXOrderWizardScreen.h"
#include "KXOrderingDetails.h"
#include "KXSettings.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// One radio button as the user sees it; name is just the first line of its text.
struct ButtonState
{
    QString name;
    bool enabled;
    bool checked;
};

// The flags and types describe customer, cart and delivery; expected lists the buttons in the
// order shown, so a changed order fails as well.
struct OfferCase
{
    const char* name;
    bool defaulting;
    bool risky;
    bool riskyCart;
    bool mandatory;
    int shippingType;
    int deliveryType;
    QList<ButtonState> expected;
};

void PrintTo(const OfferCase& offer, std::ostream* os)
{
    *os << offer.name;
}

class PaymentScreen : public OrderPathAgainstLoopbackServer
{
protected:
    void showPayment() { page = show(QStringLiteral("KXOrderWizardScreenPayment"))->widget(); }
    // The payment buttons share one object name, so this returns the whole group. Call showPayment
    // first, as page is null until then.
    QList<QRadioButton*> buttons() const { return page->findChildren<QRadioButton*>(QStringLiteral("PaymentButton")); }
    QRadioButton* button(const QString& name) const
    {
        // A button's text can have further lines, such as the reason why it is disabled. Comparing
        // the part before the first line break finds "Vorkasse" with or without them.
        for (QRadioButton* candidate : buttons())
            if (candidate->text().section(QLatin1Char('\n'), 0, 0) == name)
                return candidate;
        return nullptr;
    }
    QString hint() const { return page->findChild<QLabel*>(QStringLiteral("paymentHint"))->text(); }

    QWidget* page = nullptr;
};

class PaymentOffer : public PaymentScreen, public ::testing::WithParamInterface<OfferCase>
{
};
}

TEST_P(PaymentOffer, ShowsEnablesAndChecksTheUsableMethods)
{
    const OfferCase& offer = GetParam();
    // The shop's rating of the customer comes with the account data.
    changeScenario([&](KXLoopbackScenario& scenario) {
        // Set before logIn, so that the server already answers with this rating when the account
        // is loaded.
        scenario.riskyCart = offer.riskyCart;
        scenario.accounts[0].defaulting = offer.defaulting;
        scenario.accounts[0].risky = offer.risky;
        scenario.accounts[0].shippingAddressMandatory = offer.mandatory;
    });
    logIn(offer.deliveryType);
    // Fetches the account data now, so that the rating is known before the payment page is shown.
    ASSERT_TRUE(KXNetworkingController(KXNetworkingFactory::createUserInfoAction()).run());
    // Also belongs before showPayment: the expected buttons depend on the shipping choice.
    KXCustomer::instance()->setShippingTypeSelection(offer.shippingType);

    showPayment();

    QList<ButtonState> shown;
    for (const QRadioButton* shownButton : buttons())
        shown << ButtonState{shownButton->text().section(QLatin1Char('\n'), 0, 0), shownButton->isEnabled(),
                             shownButton->isChecked()};
    // Fatal on purpose, since the loop below indexes the expected list with the positions of the
    // shown one.
    ASSERT_EQ(shown.size(), offer.expected.size());
    for (int i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].name, offer.expected[i].name) << i;
        EXPECT_EQ(shown[i].enabled, offer.expected[i].enabled) << i;
        EXPECT_EQ(shown[i].checked, offer.expected[i].checked) << i;
    }
    // Checks both directions: a disabled button must give the reason, and an enabled one must not
    // carry it.
    for (const QRadioButton* shownButton : buttons())
        EXPECT_EQ(shownButton->text().contains(
                      QStringLiteral("Sie haben sich für eine abweichende Lieferadresse entschieden.")),
                  !shownButton->isEnabled());
}

// Defaulting, or risky together with a risky cart, removes "Rechnung"; risky alone removes
// nothing. A mandatory shipping address removes "Vorkasse" for delivery type 1 but not for 0,
// while shipping type 2 keeps it visible and disabled. The first button of each list is the one
// checked, so "Lastschrift" takes over when "Rechnung" is gone.
INSTANTIATE_TEST_SUITE_P(
    Customers, PaymentOffer,
    ::testing::Values(
        OfferCase{"Plain", false, false, false, false, 1, 1,
                  {{"Rechnung", true, true}, {"Lastschrift", true, false}, {"Vorkasse", true, false}}},
        OfferCase{"DefaultingLosesBlockable", true, false, false, false, 1, 1,
                  {{"Lastschrift", true, true}, {"Vorkasse", true, false}}},
        OfferCase{"RiskyWithRiskyCartLosesBlockable", false, true, true, false, 1, 1,
                  {{"Lastschrift", true, true}, {"Vorkasse", true, false}}},
        OfferCase{"RiskyAloneKeepsAll", false, true, false, false, 1, 1,
                  {{"Rechnung", true, true}, {"Lastschrift", true, false}, {"Vorkasse", true, false}}},
        OfferCase{"MandatoryShippingAddressOnlyWhereAllowed", false, false, false, true, 1, 1,
                  {{"Rechnung", true, true}, {"Lastschrift", true, false}}},
        OfferCase{"SeparateShippingAddressDisablesTheOther", false, false, false, false, 2, 1,
                  {{"Rechnung", true, true}, {"Lastschrift", true, false}, {"Vorkasse", false, false}}},
        OfferCase{"PointOfSaleIgnoresMandatory", false, false, false, true, 1, 0,
                  {{"Rechnung", true, true}, {"Lastschrift", true, false}, {"Vorkasse", true, false}}}),
    [](const ::testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.name); });

TEST_F(PaymentScreen, TwoFactorAndShippingHintsAreJoinedByOneBreak)
{
    logIn();
    showPayment();

    button(QStringLiteral("Vorkasse"))->click();

    EXPECT_TRUE(hint().contains(QStringLiteral("Zwei-Faktor-Authentifizierung.<br><b><u>Hinweis:</u></b> Mit der "
                                               "ausgewählten Zahlungsart ist eine abweichende Lieferadresse nicht "
                                               "möglich.")))
        << hint().toStdString();
    // One of the two breaks is the joint matched above; a doubled joint would raise the count to
    // three.
    EXPECT_EQ(hint().count(QStringLiteral("<br>")), 2);
    EXPECT_TRUE(logLines.contains(QStringLiteral("WIZARD ACTION:setPayment VALUE:Vorkasse")));
}

TEST_F(PaymentScreen, NextWithoutAMethodWarnsAndStays)
{
    // Without methods there is no button that could be preselected, which is how the page comes to
    // have no choice.
    KXOrderingDetails::instance()->setPaymentMethods({});
    logIn();
    showPayment();

    wizard->next();

    ASSERT_EQ(promptsOfKind(KXPrompt::Warning).size(), 1);
    EXPECT_EQ(promptsOfKind(KXPrompt::Warning).first().text, QStringLiteral("Bitte wählen Sie aus, wie Sie bezahlen möchten."));
    EXPECT_EQ(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenPayment"));
}

TEST_F(PaymentScreen, NextLeadsToTheShipmentAndTheChoiceOutlivesARestart)
{
    logIn();
    showPayment();
    EXPECT_EQ(wizard->nextButton()->text(), QStringLiteral("Weiter zur Versandart"));
    // Deliberately not the first method: "Rechnung" is what a plain customer gets checked by
    // default, so finding "Lastschrift" later proves that the choice was stored.
    button(QStringLiteral("Lastschrift"))->click();

    wizard->next();
    ASSERT_EQ(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenShipmentMethod"));
    EXPECT_EQ(wizard->apmStatus().paymentMethod().paymentType(), DIRECT_DEBIT);
    // Stands in for a restart. The settings have to be written out before the store is reopened,
    // or the choice might exist only in memory.
    KXSettings::syncSettings();
    KXSettings::reopenStore();
    logIn();
    showPayment();

    EXPECT_TRUE(button(QStringLiteral("Lastschrift"))->isChecked());
}

namespace {
class LoyaltyScreen : public OrderPathAgainstLoopbackServer
{
protected:
    void SetUp() override
    {
        OrderPathAgainstLoopbackServer::SetUp();
        // The pattern asks for exactly ten digits, which the account's number 1234567890 fulfils.
        KXLoyaltyProgramList::instance()->setPrograms({KXLoyaltyProgram(
            QStringLiteral("BONUSWELT"), QStringLiteral("Punkte sammeln"), QStringLiteral("Bonusnummer"), QStringLiteral("\\d{10}"))});
        // The account must carry programme and number before logIn, because the page is expected
        // to open already filled.
        changeScenario([](KXLoopbackScenario& scenario) {
            scenario.accounts[0].fields.insert(21, QStringLiteral("BONUSWELT"));
            scenario.accounts[0].fields.insert(22, QStringLiteral("1234567890"));
        });
        logIn();
        // The account values come with the billing address.
        show(QStringLiteral("KXOrderWizardScreenBillingAddress"));
        page = show(QStringLiteral("KXOrderWizardScreenLoyaltyPartner"))->widget();
        number = qobject_cast<QLineEdit*>(KXCustomer::findWidget(page, KXCustomerFieldType(22), KXCustomerFieldType::Editor));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // number without checking it.
        ASSERT_NE(number, nullptr);
    }
    void TearDown() override
    {
        // The programme list is a singleton that outlives the fixture; left filled, it would
        // change the wizard for later tests.
        KXLoyaltyProgramList::instance()->setPrograms({});
        OrderPathAgainstLoopbackServer::TearDown();
    }

    QWidget* page = nullptr;
    QLineEdit* number = nullptr;
};
}

TEST_F(LoyaltyScreen, AnInvalidNumberKeepsNextDisabled)
{
    EXPECT_EQ(number->text(), QStringLiteral("1234567890"));
    EXPECT_TRUE(nextEnabled());

    // Five digits where the pattern wants ten, so the number is neither valid nor empty.
    number->setText(QStringLiteral("12345"));

    EXPECT_FALSE(nextEnabled());
}

TEST_F(LoyaltyScreen, AnEmptiedNumberTakesTheProgrammeOffTheAccount)
{
    // Empty is allowed although the pattern does not match it, as this is how a customer leaves
    // the programme. Next then also clears field 21, which held "BONUSWELT".
    number->clear();
    ASSERT_TRUE(nextEnabled());

    wizard->next();

    EXPECT_TRUE(KXCustomer::instance()->get(KXCustomerFieldType(21)).isEmpty());
    ASSERT_FALSE(journalOf(QStringLiteral("userupdate_request")).isEmpty());
    EXPECT_NE(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenLoyaltyPartner"));
}

TEST_F(LoyaltyScreen, TheNumberGoesToTheAccountButNeverIntoALogOrFile)
{
    const QString newNumber = QStringLiteral("9876543210");
    number->setText(newNumber);

    wizard->next();

    ASSERT_NE(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenLoyaltyPartner"));
    EXPECT_EQ(KXCustomer::instance()->get(KXCustomerFieldType(22)), newNumber);
    // Writes pending settings out first, so that the search also sees values that were still held
    // in memory.
    KXSettings::syncSettings();
    // Looks for the old number as well as the new one, since both passed through the screen.
    expectNoSecretStored({newNumber, QStringLiteral("1234567890")});
}

namespace {
enum class Card { None, Editable, ReadOnly };

// typed is entered only when the card is editable; sent tells whether Next must cause a new
// account update.
struct CardCase
{
    const char* name;
    Card card;
    QString typed;
    bool nextEnabled;
    bool sent;
};

void PrintTo(const CardCase& card, std::ostream* os)
{
    *os << card.name;
}

class CustomerCardScreen : public OrderPathAgainstLoopbackServer, public ::testing::WithParamInterface<CardCase>
{
protected:
    void SetUp() override
    {
        OrderPathAgainstLoopbackServer::SetUp();
        // The screen reads the partner's card once, when the wizard builds it.
        if (GetParam().card != Card::None)
            KXCustomerCardFactory::instance()->setActiveCustomerCard(std::make_unique<KXCustomerCardGeneric>(
                QStringLiteral("Kundenkarte"), QStringLiteral("Ihre Kundenkarte von Fotohaus Sieben"),
                QStringLiteral("\\d{8}"), GetParam().card == Card::Editable));
        logIn();
        show(QStringLiteral("KXOrderWizardScreenBillingAddress"));
        screen = show(QStringLiteral("KXOrderWizardScreenCustomerCard"));
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override
    {
        // The factory is shared between tests, so the card is taken out again before the base
        // fixture shuts down.
        KXCustomerCardFactory::instance()->setActiveCustomerCard(nullptr);
        OrderPathAgainstLoopbackServer::TearDown();
    }

    KXOrderWizardScreen* screen = nullptr;
};
}

// The card's number is typed only into an editable card and sent only when
// it changed; without a card the page is empty and never on the path.
TEST_P(CustomerCardScreen, NextFollowsTheCardAndSendsOnlyATypedNumber)
{
    const CardCase& c = GetParam();
    QWidget* page = screen->widget();
    auto* number = qobject_cast<QLineEdit*>(KXCustomer::findWidget(page, KXCustomerFieldType(14), KXCustomerFieldType::Editor));
    // The editor exists for an editable card alone; a read-only card shows its text without a
    // field.
    EXPECT_EQ(number != nullptr, c.card == Card::Editable);
    if (c.card == Card::None) {
        EXPECT_FALSE(screen->appropriate());
        EXPECT_TRUE(page->findChildren<QLabel*>().isEmpty());
        return;
    }
    EXPECT_NE(page->findChild<QLabel*>()->text().indexOf(QStringLiteral("Fotohaus Sieben")), -1);
    if (number) {
        auto* label = qobject_cast<QLabel*>(KXCustomer::findWidget(page, KXCustomerFieldType(14), KXCustomerFieldType::Label));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QStringLiteral("Kundenkarte:"));
        number->setText(c.typed);
    }
    EXPECT_EQ(nextEnabled(), c.nextEnabled);
    if (!c.nextEnabled)
        return;
    // Counted just before Next, so that updates journalled earlier do not pass for one caused by
    // this step.
    const int updates = journalOf(QStringLiteral("userupdate_request")).size();

    wizard->next();

    EXPECT_NE(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenCustomerCard"));
    // Compares growth with the expectation, so the read-only case fails if an update goes out
    // although nothing was typed.
    EXPECT_EQ(journalOf(QStringLiteral("userupdate_request")).size() > updates, c.sent);
    if (c.sent)
        EXPECT_EQ(KXCustomer::instance()->get(KXCustomerFieldType(14)), c.typed);
}

// "12345678" matches the eight digits of the pattern and is sent; "1234" does not, so Next stays
// disabled and the test ends there. The read-only card lets the customer go on without sending
// anything.
INSTANTIATE_TEST_SUITE_P(
    Cards, CustomerCardScreen,
    ::testing::Values(CardCase{"NoCard", Card::None, QString(), true, false},
                      CardCase{"ValidNumber", Card::Editable, QStringLiteral("12345678"), true, true},
                      CardCase{"TooShortANumber", Card::Editable, QStringLiteral("1234"), false, false},
                      CardCase{"CardThatIsNotTyped", Card::ReadOnly, QString(), true, false}),
    [](const ::testing::TestParamInfo<CardCase>& info) { return std::string(info.param.name); });
