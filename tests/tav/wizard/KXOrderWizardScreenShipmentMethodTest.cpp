/*
 * Checks which combinations of shipper and express speed the shipment screen offers as frames,
 * when a frame is disabled, checked or marked, and what next() stores. SetUp installs the
 * shippers, the fee articles and the server's express speeds; a test then logs in, shows the
 * screen and picks frames by shipper and speed. Much of the state lives in singletons such as
 * KXOrderGroup and KXCustomer, while payment and shipper travel in the wizard's KXAPMStatus. The
 * last suite checks that a changed address layout clears the payment authorisation.
 */
#include "KXOrderPathFixture.h"

#include "KXAddressWidget.h"
#include "KXArticleCatalogue.h"
#include "KXCustomer.h"
#include "KXExpressTypeFrame.h"
#include "KXOrderGroup.h"
#include "KXOrderWizardScreenShipmentMethod.h"
#include "KXOrderingDetails.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

namespace {
// The test's own shippers: 0 the default, 2 with pick-up points that do
// not take invoices, 3 asking for a post number.
KXShipmentMethodList shippers(int prohibitedForPickup)
{
    KXShipmentMethod standard(0, QStringLiteral("Standardversand"));
    standard.setDefault(true);
    KXShipmentMethod pickup(2, QStringLiteral("Paketshop"), true);
    pickup.setProhibitedPayMethods({prohibitedForPickup});
    KXShipmentMethod station(3, QStringLiteral("Packstation"), false, QStringLiteral("postnumber"));
    // The pattern asks for 6 to 10 digits; the validator test relies on it when it refuses 123 and
    // accepts 12345678.
    station.setAdditionalField(QStringLiteral("Postnummer"), QStringLiteral("\\d{6,10}"));
    return {standard, pickup, station};
}

class ShipmentScreen : public OrderPathAgainstLoopbackServer
{
protected:
    void SetUp() override
    {
        // The override replaces the inherited set-up, so the base version has to be called here or
        // it would not run at all.
        OrderPathAgainstLoopbackServer::SetUp();
        KXOrderingDetails::instance()->setShipmentMethods(shippers(INVOICE));
        // Express fees of the photo books' group.
        for (const int type : {2, 4}) {
            // The fee follows from the speed: 490 * 2 / 2 is 490 and 490 * 4 / 2 is 980, the same
            // amounts the scenario below gives for speeds 2 and 4. The articles become 9982 and
            // 9984, with price classes express-2 and express-4.
            KXArticle fee(9980 + type, QStringLiteral("Expresszuschlag"), KXArticleClass(0), 1, KXMoney(490 * type / 2));
            fee.setPriceClass(QStringLiteral("express-%1").arg(type));
            KXArticleCatalogue::instance()->add(fee);
        }
        changeScenario([](KXLoopbackScenario& scenario) {
            scenario.expressTypes[1] = {{2, QDate(2026, 12, 18), 490}, {4, QDate(2026, 12, 17), 980}};
        });
    }
    // The payment method is written to the wizard before the screen is shown, because the offer
    // depends on it. The status is a local copy, so a change counts only after setAPMStatus().
    // Calling this again shows the screen anew with another payment.
    void showShipment(int payment = DIRECT_DEBIT)
    {
        KXAPMStatus status = wizard->apmStatus();
        status.setPaymentMethod(payment);
        wizard->setAPMStatus(status);
        screen = static_cast<KXOrderWizardScreenShipmentMethod*>(show(QStringLiteral("KXOrderWizardScreenShipmentMethod")));
    }
    QList<KXExpressTypeFrame*> frames() const { return screen->widget()->findChildren<KXExpressTypeFrame*>(); }
    // Finds a frame by shipper and speed, whatever its position, and returns null when the offer
    // has no such frame. Tests call it again after each show instead of keeping the pointer, as
    // the offer may have been rebuilt.
    KXExpressTypeFrame* frame(const QString& methodName, int expressType) const
    {
        for (KXExpressTypeFrame* candidate : frames()) {
            // Names other than Paketshop and Packstation stand for the default shipper, so a
            // further shipper needs a branch of its own here.
            const KXShipmentMethod method = methodName == QLatin1String("Paketshop") ? shippers(INVOICE).at(1)
                                            : methodName == QLatin1String("Packstation")
                                                ? shippers(INVOICE).at(2)
                                                : shippers(INVOICE).at(0);
            if (candidate->matches(method, KXExpressType::fromInt(expressType)))
                return candidate;
        }
        return nullptr;
    }
    static QString nameOf(const KXExpressTypeFrame* frame)
    {
        return frame->findChild<QLabel*>(QStringLiteral("expressNameLabel"))->text();
    }

    KXOrderWizardScreenShipmentMethod* screen = nullptr;
};

// withSurcharge tells whether the frame's name label has to show a price added in bold.
struct FrameCase
{
    const char* name;
    QString method;
    int expressType;
    bool withSurcharge;
};

void PrintTo(const FrameCase& frameCase, std::ostream* os)
{
    *os << frameCase.name;
}

class ShipmentFrames : public ShipmentScreen, public ::testing::WithParamInterface<FrameCase>
{
};
}

TEST_P(ShipmentFrames, TheDefaultMethodOffersTheCalculatedSpeedsOthersOne)
{
    logIn();
    showShipment();

    // Three speeds of the default shipper (1, 2 and 4) and speed 1 for each of the two others make
    // five frames.
    ASSERT_EQ(frames().size(), 5);
    EXPECT_EQ(wizard->nextButton()->text(), QStringLiteral("Weiter zur Übersicht"));
    const KXExpressTypeFrame* shown = frame(GetParam().method, GetParam().expressType);
    ASSERT_NE(shown, nullptr);
    // Comparing the two truth values catches a missing surcharge as well as one shown where none
    // is due.
    EXPECT_EQ(nameOf(shown).contains(QStringLiteral("<b>+ ")), GetParam().withSurcharge) << nameOf(shown).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Offer, ShipmentFrames,
                         ::testing::Values(FrameCase{"Standard", QStringLiteral("Standardversand"), 1, false},
                                           FrameCase{"Express", QStringLiteral("Standardversand"), 2, true},
                                           FrameCase{"Overnight", QStringLiteral("Standardversand"), 4, true},
                                           FrameCase{"PickupPoints", QStringLiteral("Paketshop"), 1, false},
                                           FrameCase{"PostNumber", QStringLiteral("Packstation"), 1, false}),
                         [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

TEST_F(ShipmentScreen, AProhibitedPaymentDisablesTheMethodAndSelectsTheDefault)
{
    logIn();
    showShipment();
    // The pick-up shipper has to be chosen while direct debit is set; with invoice its frame is
    // disabled, and a click on a disabled button does nothing.
    frame(QStringLiteral("Paketshop"), 1)->button()->click();
    ASSERT_TRUE(frame(QStringLiteral("Paketshop"), 1)->button()->isChecked());

    showShipment(INVOICE);

    EXPECT_FALSE(frame(QStringLiteral("Paketshop"), 1)->isEnabled());
    EXPECT_TRUE(frame(QStringLiteral("Standardversand"), 1)->button()->isChecked());
    EXPECT_TRUE(nextEnabled());
}

TEST_F(ShipmentScreen, AnEmptyPostNumberWarnsAndStays)
{
    logIn();
    showShipment();
    frame(QStringLiteral("Packstation"), 1)->button()->click();
    // The log line proves that the click was taken as the choice of this shipper, so the warning
    // below stems from its empty extra field.
    ASSERT_TRUE(logLines.contains(QStringLiteral("WIZARD ACTION:setShipment VALUE:Packstation")));

    wizard->next();

    ASSERT_EQ(promptsOfKind(KXPrompt::Warning).size(), 1);
    EXPECT_EQ(promptsOfKind(KXPrompt::Warning).first().text,
              QStringLiteral("Der gewählte Versender verlangt die Angabe einer zusätzlichen Information. Bitte füllen "
                             "Sie das entsprechende Eingabefeld aus."));
    EXPECT_EQ(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenShipmentMethod"));
}

// The extra field keeps one validator however often the shippers are
// switched and the offer is rebuilt; it checks by the chosen shipper.
TEST_F(ShipmentScreen, TheExtraFieldKeepsOneValidatorThatFollowsTheShipper)
{
    logIn();
    showShipment();
    auto* edit = qobject_cast<QLineEdit*>(
        KXCustomer::findWidget(screen->widget(), KXCustomerFieldType(57), KXCustomerFieldType::Editor));
    ASSERT_NE(edit, nullptr);

    // Each round switches to the shipper with the extra field, back to one without it, and
    // rebuilds the offer. The edit found above is used throughout, so it has to outlive the
    // rebuilds.
    for (int round = 0; round < 5; ++round) {
        frame(QStringLiteral("Packstation"), 1)->button()->click();
        frame(QStringLiteral("Standardversand"), 1)->button()->click();
        screen->update();
    }
    frame(QStringLiteral("Packstation"), 1)->button()->click();

    // QLineEdit does not delete a validator that is replaced, so leftovers parented to the field
    // would be counted here.
    EXPECT_EQ(edit->findChildren<QValidator*>().size(), 1);
    // setText() is not held back by a validator, so the three digits do arrive and
    // hasAcceptableInput() judges them against the pattern.
    edit->setText(QStringLiteral("123"));
    EXPECT_FALSE(edit->hasAcceptableInput());
    edit->setText(QStringLiteral("12345678"));
    EXPECT_TRUE(edit->hasAcceptableInput());
}

TEST_F(ShipmentScreen, NoCheckedChoiceKeepsNextDisabled)
{
    logIn();
    showShipment();
    frame(QStringLiteral("Paketshop"), 1)->button()->click();
    // The cart's express speed is one the chosen shipper does not offer.
    KXOrderGroup::instance()->setExpressType(
        KXExpressKey(KXOrderGroup::instance()->orderedShippingGroups().first(), KXExpressType::fromInt(2)));

    // The pick-up shipper has a frame for speed 1 only while the cart now asks for speed 2. No
    // frame fits both, so none may be checked and there is nothing to go on with.
    showShipment();

    for (const KXExpressTypeFrame* shown : frames())
        EXPECT_FALSE(shown->button()->isChecked());
    EXPECT_FALSE(nextEnabled());
}

TEST_F(ShipmentScreen, TwoShippingGroupsStoreNoExpressType)
{
    // The additional article has to be in the cart before the screen is shown, so that the order
    // spans two shipping groups by then.
    cart.add(5001);
    logIn();
    showShipment();
    frame(QStringLiteral("Standardversand"), 2)->button()->click();

    wizard->next();

    ASSERT_NE(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenShipmentMethod"));
    // Speed 2 was clicked, yet each group has to stay at 1; the chosen shipper, id 0, is stored
    // all the same.
    for (const KXShippingGroupId& group : KXOrderGroup::instance()->orderedShippingGroups())
        EXPECT_EQ(KXOrderGroup::instance()->expressType(group).value(), 1) << group.value();
    EXPECT_EQ(wizard->apmStatus().shipmentMethod().id(), 0);
}

TEST_F(ShipmentScreen, TheFrameOfTheCartsSpeedIsMarked)
{
    logIn();
    KXOrderGroup::instance()->setExpressType(
        KXExpressKey(KXOrderGroup::instance()->orderedShippingGroups().first(), KXExpressType::fromInt(4)));

    showShipment();

    // Each frame's mark is compared with whether it is the frame for speed 4, so a second marked
    // frame fails just like a missing mark.
    for (const KXExpressTypeFrame* shown : frames())
        EXPECT_EQ(shown->property("selected").toBool(), shown == frame(QStringLiteral("Standardversand"), 4))
            << nameOf(shown).toStdString();
}

namespace {
// The parameter is the class name of the screen whose address widget changes the layout.
class AddressLayouts : public ShipmentScreen, public ::testing::WithParamInterface<const char*>
{
};
}

// Payment data typed in for one address layout do not hold for another,
// whether the billing address or the shipping address changed it.
TEST_P(AddressLayouts, AnotherLayoutDropsThePaymentAuthorisation)
{
    constexpr int CARD = 74;
    KXPaymentMethod::Offer card;
    card.name = QStringLiteral("Kreditkarte");
    card.authorizationField = QStringLiteral("58");
    card.authorizationValueName = QStringLiteral("card_number");
    // The offer has to be known before showShipment() selects it. Its value name, card_number, is
    // also the key under which the authorisation is stored below.
    KXPaymentMethod::defineOffer(CARD, card);
    logIn();
    showShipment(CARD);
    KXAPMStatus status = wizard->apmStatus();
    status.setPaymentAuthorization({{QStringLiteral("card_number"), QStringLiteral("4111111111111111")}});
    wizard->setAPMStatus(status);
    const KXOrderWizardScreen* holder = screenNamed(wizard.get(), QString::fromLatin1(GetParam()));
    ASSERT_NE(holder, nullptr);
    KXAddressWidget* address = holder->widget()->findChild<KXAddressWidget*>();
    ASSERT_NE(address, nullptr);

    // This first copy leaves the layout as it is and must keep the authorisation. Only then does
    // the empty result after the second copy show that the new layout cleared it, and not the
    // copying as such.
    address->copyCustomerToScreen(false);
    ASSERT_FALSE(wizard->apmStatus().paymentAuthorizations().isEmpty());
    KXCustomer::instance()->setLayoutType(address->addressId(), KXAddressLayoutType(64));
    address->copyCustomerToScreen(false);

    EXPECT_TRUE(wizard->apmStatus().paymentAuthorizations().isEmpty());
    // The customer is a singleton, so layout 64 could carry over into later tests if it were not
    // set back.
    KXCustomer::instance()->setLayoutType(address->addressId(), KXAddressLayoutType());
}

INSTANTIATE_TEST_SUITE_P(Screen, AddressLayouts,
                         ::testing::Values("KXOrderWizardScreenBillingAddress", "KXOrderWizardScreenShipmentMethod"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // Cuts the common prefix, so KXOrderWizardScreenBillingAddress
                             // becomes BillingAddress in the test name. A new parameter has to
                             // begin with that prefix too.
                             return std::string(info.param).substr(std::string("KXOrderWizardScreen").size());
                         });
