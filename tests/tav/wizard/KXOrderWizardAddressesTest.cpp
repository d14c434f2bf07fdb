/*
 * Drives the address and delivery pages of the order wizard through their widgets and checks what
 * reaches the server, the customer data and the next page. The billing tests log in and show one
 * page, except for the disc order, which works without a login. The delivery tests share
 * showShipment(), which must run before the other helpers because it sets the screen they search
 * in. Fields are addressed by their customer field numbers, for example 37 for the street and 45
 * for the city.
 */
#include "KXOrderPathFixture.h"

#include "KXAddressWidget.h"
#include "KXCustomer.h"
#include "KXCustomerAddress.h"
#include "KXExpressTypeFrame.h"
#include "KXOrderWizardScreenShipmentMethod.h"
#include "KXOrderWizardScreenShippingAddress.h"
#include "KXOrderingDetails.h"
#include "KXShippingAddressSelectionComboBox.h"
#include "KXStore.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {
const KXCustomerFieldType STREET(37);

// Null if the editor is not a line edit. Field 30 is therefore set through its currentIndex
// property instead.
QLineEdit* editOf(QWidget* page, int kind)
{
    return qobject_cast<QLineEdit*>(KXCustomer::findWidget(page, KXCustomerFieldType(kind), KXCustomerFieldType::Editor));
}

class BillingAddressScreen : public OrderPathAgainstLoopbackServer
{
protected:
    QWidget* showBilling() { return show(QStringLiteral("KXOrderWizardScreenBillingAddress"))->widget(); }
};
}

TEST_F(BillingAddressScreen, AnUnchangedAddressSendsNothingAndGoesOn)
{
    logIn();
    QWidget* page = showBilling();
    EXPECT_EQ(page->findChild<KXAddressWidget*>()->currentIndex(), KXAddressWidget::SummaryView);
    // Asks whether the button would show if its page did, so the answer does not depend on a
    // window being on the screen.
    EXPECT_TRUE(page->findChild<QPushButton*>(QStringLiteral("changeButton"))->isVisibleTo(page));

    wizard->next();

    // The unedited address must not cost a request, though Next still has to lead on to the
    // payment.
    EXPECT_TRUE(journalOf(QStringLiteral("userupdate_request")).isEmpty());
    EXPECT_EQ(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenPayment"));
}

TEST_F(BillingAddressScreen, TheServersCorrectionComesBackIntoTheEditView)
{
    logIn();
    QWidget* page = showBilling();
    // The page opens in its summary, as the account's address is whole; the street can be edited
    // after this click.
    page->findChild<QPushButton*>(QStringLiteral("changeButton"))->click();
    editOf(page, 37)->setText(QStringLiteral("Gartenstr."));

    wizard->next();

    // Next does not go on here: "Gartenstr." comes back as "Gartenstraße", and the user stays on
    // the page to see the corrected street.
    EXPECT_EQ(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenBillingAddress"));
    EXPECT_EQ(editOf(page, 37)->text(), QStringLiteral("Gartenstraße"));
    EXPECT_EQ(page->findChild<KXAddressWidget*>()->currentIndex(), KXAddressWidget::EditView);
    EXPECT_FALSE(page->findChild<QPushButton*>(QStringLiteral("changeButton"))->isVisibleTo(page));
}

TEST_F(BillingAddressScreen, AStoreDiscOrderNeverCallsTheServer)
{
    // Built without logIn(), so that the journal is empty at the start and can be required to be
    // empty at the end.
    createWizard(1, 0);
    QWidget* page = showBilling();
    // Nothing is filled in yet, so Next is off. It has to come on once the six texts and field 30
    // are set.
    EXPECT_FALSE(nextEnabled());
    EXPECT_EQ(wizard->nextButton()->text(), QStringLiteral("Weiter"));
    // The first pair spells out its type; the remaining braces take theirs from it.
    for (const auto& [kind, value] : {std::pair<int, QString>{32, QStringLiteral("Erika")}, {34, QStringLiteral("Muster")},
                                      {37, QStringLiteral("Gartenweg")}, {38, QStringLiteral("4")},
                                      {44, QStringLiteral("10115")}, {45, QStringLiteral("Berlin")}})
        editOf(page, kind)->setText(value);
    KXCustomer::findWidget(page, KXCustomerFieldType(30), KXCustomerFieldType::Editor)->setProperty("currentIndex", 1);
    ASSERT_TRUE(nextEnabled());

    wizard->next();

    EXPECT_NE(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenBillingAddress"));
    EXPECT_TRUE(server.journal().isEmpty());
    // The address is kept locally all the same, under the billing address id, which serves as a
    // text key.
    EXPECT_EQ(KXCustomer::instance()->get(STREET, QString::number(KXCustomer::instance()->billingAddressId())),
              QStringLiteral("Gartenweg"));
}

namespace {
class DeliveryParts : public OrderPathAgainstLoopbackServer
{
protected:
    void showShipment()
    {
        // The status is taken, changed and set back before the screen is shown. Direct debit is
        // used because its offer permits a different shipping address, which prepayment does not.
        KXAPMStatus status = wizard->apmStatus();
        status.setPaymentMethod(DIRECT_DEBIT);
        wizard->setAPMStatus(status);
        screen = static_cast<KXOrderWizardScreenShipmentMethod*>(show(QStringLiteral("KXOrderWizardScreenShipmentMethod")));
    }
    // The store selection is a part inside the shipment screen, not a page of its own, so it is
    // searched for below that screen's widget.
    QWidget* storePage() const { return screen->widget()->findChild<QWidget*>(QStringLiteral("KXOrderWizardScreenStoreSelection")); }
    void searchZip(const QString& zip)
    {
        storePage()->findChild<QLineEdit*>(QStringLiteral("zipLineEdit"))->setText(zip);
        storePage()->findChild<QPushButton*>(QStringLiteral("searchLocationButton"))->click();
    }
    QListWidget* locations() const { return storePage()->findChild<QListWidget*>(QStringLiteral("locationList")); }
    void choosePickupPoints()
    {
        // Clicks the frame for shipment method 2 with express type 1, as a user would. Without a
        // matching frame nothing is clicked, and the checks that follow in the tests have to show
        // it.
        for (KXExpressTypeFrame* frame : screen->widget()->findChildren<KXExpressTypeFrame*>())
            if (frame->matches(KXShipmentMethod::fromId(2), KXExpressType::fromInt(1)))
                frame->button()->click();
    }

    // Null until showShipment() has run.
    KXOrderWizardScreenShipmentMethod* screen = nullptr;
};
}

TEST_F(DeliveryParts, AZipSearchListsThePickupPointsAndIsLogged)
{
    logIn();
    showShipment();
    choosePickupPoints();

    // Four digits are enough for a search: 1011 finds two places, the first of them in 10117.
    searchZip(QStringLiteral("1011"));

    EXPECT_TRUE(logLines.contains(QStringLiteral("WIZARD ACTION:searchLocation SEARCHTYPE:zipcode VALUE:1011 SUCCESS:1")));
    ASSERT_EQ(locations()->count(), 2);
    EXPECT_EQ(locations()->item(0)->text(), QStringLiteral("Paketshop Kiosk am Markt, Markt 5, 10117 Berlin"));
    // The test picks no row itself, yet Next is already on and hands PS-2001 over as the current
    // store.
    ASSERT_TRUE(nextEnabled());
    wizard->next();
    EXPECT_EQ(KXStore::currentStore().locationId(), QStringLiteral("PS-2001"));
    EXPECT_EQ(KXCustomer::instance()->shippingTypeSelection(), 1);
}

TEST_F(DeliveryParts, NoStoreIsNeverAChoice)
{
    logIn();
    showShipment();
    choosePickupPoints();

    searchZip(QStringLiteral("99999"));

    // A search without a result still leaves one row, the text for "no store". The count is
    // therefore 1 and not 0, and that row must not enable Next.
    ASSERT_EQ(locations()->count(), 1);
    EXPECT_EQ(locations()->item(0)->text(), QStringLiteral("keine Filiale"));
    EXPECT_FALSE(nextEnabled());
}

namespace {
// The first two flags are what the screen is told; the other four are what the page must show in
// answer.
struct AddressCase
{
    const char* name;
    bool allowed;
    bool mandatory;
    bool pageEnabled;
    bool shippingChecked;
    bool selectionShown;
    bool withToolTip;
};

void PrintTo(const AddressCase& address, std::ostream* os)
{
    *os << address.name;
}

class ShippingAddressChoice : public DeliveryParts, public ::testing::WithParamInterface<AddressCase>
{
};
}

TEST_P(ShippingAddressChoice, FollowsPaymentAndAccount)
{
    const AddressCase& address = GetParam();
    logIn();
    showShipment();
    KXOrderWizardScreenShippingAddress* part = screen->shippingAddressPart();
    QWidget* page = part->widget();

    // Raised directly instead of through a payment choice, so that all four combinations can be
    // tried, whatever the offers and the account would produce.
    emit screen->enableShippingAddress(address.allowed, address.mandatory);

    auto* shipping = page->findChild<QRadioButton*>(QStringLiteral("shippingAddressRadioButton"));
    auto* billing = page->findChild<QRadioButton*>(QStringLiteral("billingAddressRadioButton"));
    EXPECT_EQ(page->isEnabled(), address.pageEnabled);
    // Measured relative to the page, because a disabled page would disable the button too. With
    // neither flag set the page is off, but the button itself still counts as enabled.
    EXPECT_EQ(shipping->isEnabledTo(page), !address.mandatory);
    EXPECT_EQ(shipping->isChecked(), address.shippingChecked);
    EXPECT_EQ(billing->isChecked(), !address.shippingChecked);
    // isHidden() reads the widget's own state and does not depend on the page being on the screen.
    EXPECT_EQ(!page->findChild<QWidget*>(QStringLiteral("shippingAddressSelection"))->isHidden(), address.selectionShown);
    // Among the four cases only NeitherAllowedNorMandatory gets the hint; a mandatory shipping
    // address suppresses it even where the payment does not allow one.
    EXPECT_EQ(!page->findChild<QWidget*>(QStringLiteral("shippingAddressHint"))->isHidden(),
              !address.allowed && !address.mandatory);
    const QString tip = address.withToolTip ? QStringLiteral("Für eine Lieferung an Ihre Rechnungsadresse wählen Sie "
                                                             "bitte die passende Software von einer Internetseite in "
                                                             "Ihrem gewünschten Lieferland.")
                                            : QString();
    EXPECT_EQ(shipping->toolTip(), tip);
    EXPECT_EQ(billing->toolTip(), tip);
}

// Mandatory outweighs not allowed: the second and third cases differ in the allowed flag and
// expect the same page, with the shipping address checked, its button locked and the tool tip set.
INSTANTIATE_TEST_SUITE_P(
    AllowedAndMandatory, ShippingAddressChoice,
    ::testing::Values(AddressCase{"NeitherAllowedNorMandatory", false, false, false, false, false, false},
                      AddressCase{"MandatoryThoughNotAllowed", false, true, true, true, true, true},
                      AddressCase{"AllowedAndMandatory", true, true, true, true, true, true},
                      AddressCase{"AllowedNotMandatory", true, false, true, false, false, false}),
    [](const ::testing::TestParamInfo<AddressCase>& info) { return std::string(info.param.name); });

TEST_F(DeliveryParts, AFailedDeletionKeepsTheStoredAddressSelected)
{
    logIn();
    showShipment();
    KXOrderWizardScreenShippingAddress* part = screen->shippingAddressPart();
    QWidget* page = part->widget();
    page->findChild<QRadioButton*>(QStringLiteral("shippingAddressRadioButton"))->click();
    for (const auto& [kind, value] : {std::pair<int, QString>{32, QStringLiteral("Max")}, {34, QStringLiteral("Muster")},
                                      {37, QStringLiteral("Nordring")}, {38, QStringLiteral("12")},
                                      {44, QStringLiteral("20095")}, {45, QStringLiteral("Hamburg")}})
        editOf(page, kind)->setText(value);
    KXCustomer::findWidget(page, KXCustomerFieldType(30), KXCustomerFieldType::Editor)->setProperty("currentIndex", 2);
    // Called directly to store the address without leaving the page; the new entry is then the
    // current one in the selection.
    ASSERT_TRUE(part->atNext());
    auto* combo = page->findChild<KXShippingAddressSelectionComboBox*>();
    const QString stored = combo->currentData().toString();
    // Stops the test if no address was stored, since the comparisons below could otherwise hold
    // between two empty ids.
    ASSERT_TRUE(stored.startsWith(QLatin1Char('S'))) << stored.toStdString();
    // Set up only after the address is stored, so that the failure meets the deletion and not the
    // saving.
    server.failNextRequests(1, 50, 1);

    page->findChild<QPushButton*>(QStringLiteral("deleteShippingAddressButton"))->click();

    EXPECT_EQ(combo->currentData().toString(), stored);
    // The customer data and the selection box must still name the same address; if only one of
    // them moved on, the order could go elsewhere than the page shows.
    EXPECT_EQ(KXCustomer::instance()->get(KXCustomerFieldType(20)), stored);
    EXPECT_EQ(promptsOfKind(KXPrompt::Warning).size(), 1);
    EXPECT_EQ(editOf(page, 45)->text(), QStringLiteral("Hamburg"));
}
