/*
 * Checks how the one shared customer record keeps its values: account fields once for the whole
 * customer, address fields and layout types per address id. The later tests cover the reset by
 * init() and the rich text built from the address fields, including which address the shipping
 * text is taken from.
 */
#include "KXCustomer.h"
#include "KXCustomerAddress.h"

#include <gtest/gtest.h>

namespace {
class CustomerRecord : public ::testing::Test
{
protected:
    // Cleared on both sides of a test, because the record is a process-wide instance: values left
    // by other suites would distort these tests, and the other way round.
    void SetUp() override { customer->clearCustomer(); }
    void TearDown() override { customer->clearCustomer(); }
    KXCustomer* customer = KXCustomer::instance();
};
}

TEST_F(CustomerRecord, AccountValuesAreOneWhateverAddressTheyAreAskedWith)
{
    customer->set(KXCustomerFieldType(1), "maria@example.de", KXCustomerAddress::newBillingAddressId());
    EXPECT_EQ(customer->get(KXCustomerFieldType(1)), "maria@example.de");
    // Nothing was ever stored under "other"; for an account field the address id is ignored in
    // reading as in writing.
    EXPECT_EQ(customer->get(KXCustomerFieldType(1), "other"), "maria@example.de");
}

TEST_F(CustomerRecord, AddressValuesArePerAddressAndAnEmptyIdMeansTheBillingAddress)
{
    const KXCustomerFieldType firstName(32);
    customer->set(firstName, "Maria");
    customer->set(firstName, "Max", KXCustomerAddress::newShippingAddressId());
    EXPECT_EQ(customer->get(firstName, customer->billingAddressId()), "Maria");
    EXPECT_EQ(customer->get(firstName, QString()), "Maria");
    EXPECT_EQ(customer->get(firstName, KXCustomerAddress::newShippingAddressId()), "Max");

    customer->setLayoutType(KXCustomerAddress::newShippingAddressId(), KXAddressLayoutType(64));
    EXPECT_EQ(customer->layoutType(KXCustomerAddress::newShippingAddressId()).value(), 64);
    EXPECT_EQ(customer->layoutType(customer->billingAddressId()).value(), 0);

    // Without an address, set() writes to the billing address only, whereas clear() removes the
    // value from every address checked here.
    customer->clear(firstName);
    EXPECT_TRUE(customer->get(firstName).isEmpty());
    EXPECT_TRUE(customer->get(firstName, KXCustomerAddress::newShippingAddressId()).isEmpty());
}

TEST_F(CustomerRecord, InitStartsAFreshRecordWithTheNewsletterDefault)
{
    customer->set(KXCustomerFieldType(32), "Maria");
    customer->setEmailBounced(true);
    // The second round starts with the "1" of the first, so init(false) has to overwrite it. Name
    // and bounce flag are set only before the loop, so the first round is the one that proves
    // their reset.
    for (const bool accept : {true, false}) {
        customer->init(accept);
        EXPECT_EQ(customer->get(KXCustomerFieldType(10)), accept ? "1" : "0");
        EXPECT_TRUE(customer->get(KXCustomerFieldType(32)).isEmpty());
        EXPECT_FALSE(customer->emailBounced());
    }
}

TEST_F(CustomerRecord, AddressesShowAsEscapedRichTextWithoutEmptyLines)
{
    customer->set(KXCustomerFieldType(32), "Maria");
    customer->set(KXCustomerFieldType(34), "<b>Muster</b>");
    customer->set(KXCustomerFieldType(37), "Hauptstraße");
    customer->set(KXCustomerFieldType(38), "1");
    customer->set(KXCustomerFieldType(44), "10115");
    customer->set(KXCustomerFieldType(45), "Berlin");
    // "s7" is the address id, while field 27 holds the number 2 by which
    // getAddressIdForAddressNo() finds it.
    customer->set(KXCustomerFieldType(32), "Max", "s7");
    customer->set(KXCustomerFieldType(27), "2", "s7");
    EXPECT_EQ(customer->billingAddressToRichText(), "Maria &lt;b&gt;Muster&lt;/b&gt;<br>Hauptstraße 1<br>10115 Berlin");
    // With no shipping address selected, the shipping text is that of the billing address, even
    // though "s7" already exists.
    EXPECT_EQ(customer->shippingAddressToRichText(), customer->billingAddressToRichText());

    EXPECT_EQ(customer->getAddressIdForAddressNo("2"), "s7");
    customer->setShippingAddressSelection(customer->getAddressIdForAddressNo("2"));
    EXPECT_EQ(customer->shippingTypeSelection(), 2);
    // Only the name shows: the address number is not part of the text, and the unset street and
    // city leave no <br> behind.
    EXPECT_EQ(customer->shippingAddressToRichText(), "Max");
    customer->clearShippingAddressSelection();
    EXPECT_EQ(customer->shippingTypeSelection(), 1);
}
