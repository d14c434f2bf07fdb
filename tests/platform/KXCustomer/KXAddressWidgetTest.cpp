/*
 * Checks the customer form: which editor a field kind gets, how values travel between the customer
 * and the widgets on a page, and who hears of a change. The fixture builds rows with
 * KXAddressWidget on a bare page, and the tests find the editors again by field kind and role.
 * Customer and configuration are shared by the whole process, so the fixture resets them around
 * the tests. A change goes to the field receiver if there is one, and otherwise to the wizard's
 * current screen.
 */
#include "KXAddressWidget.h"
#include "KXCustomer.h"
#include "KXCustomerConfig.h"
#include "KXCustomerWidgetHandlerCheckBox.h"
#include "KXFieldReceiver.h"
#include "KXLineEdit.h"
#include "KXPasswordQualityDisplayWidget.h"
#include "KXWizard.h"
#include "KXWizardScreen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {
// Used for building the rows as well as for copying and comparing, so that both sides mean the
// same address.
const QString FORM_ADDRESS_ID = QStringLiteral("new-billing");

class CustomerForm : public ::testing::Test
{
protected:
    void SetUp() override { customer->clearCustomer(); }
    // Suppressed fields would otherwise stay switched off for the tests that follow.
    void TearDown() override
    {
        customer->clearCustomer();
        KXCustomerConfig::instance()->setSuppressedFields({});
    }

    // Returns null when the kind gets no row; the layout is then left alone.
    QWidget* add(int kind, KXCustomerFieldReceiver* receiver = nullptr, KXWizard* wizard = nullptr)
    {
        QWidget* row = KXAddressWidget::createEditWidget(&page, KXCustomerFieldType(kind), KXAddressLayoutType(64),
                                                         wizard, customer, true, receiver, FORM_ADDRESS_ID);
        if (row)
            page.layout()->addWidget(row);
        return row;
    }
    QWidget* editor(int kind)
    {
        return KXCustomerAbstract::findWidget(&page, KXCustomerFieldType(kind), KXCustomerFieldType::Editor);
    }
    // Null if the field has no editor or one of another type, such as a combo box.
    QLineEdit* edit(int kind) { return qobject_cast<QLineEdit*>(editor(kind)); }

    KXCustomer* customer = KXCustomer::instance();
    QWidget page;
    // Installs itself on the page, which deletes it; the page has to be declared first because
    // members are built in that order.
    QVBoxLayout* pageLayout = new QVBoxLayout(&page);
};
}

TEST_F(CustomerForm, CopiesValuesBothWaysAndAsksForEveryRequiredField)
{
    for (const int kind : {1, 61, 3, 8, 30, 32, 40, 36})
        ASSERT_NE(add(kind), nullptr) << kind;
    customer->set(KXCustomerFieldType(1), "maria@example.de");
    // The country belongs to one address and needs its id; the value of field 1 above is kept
    // without one.
    customer->set(KXCustomerFieldType(40), "AT", FORM_ADDRESS_ID);
    // The salutation box needs its entries before a value can be shown or chosen in it.
    KXCustomer::fillSalutations(&page, KXAddressLayoutType(64), "AT");
    customer->copyToScreen(&page, FORM_ADDRESS_ID, false, false);
    EXPECT_EQ(edit(1)->text(), "maria@example.de");
    EXPECT_EQ(qobject_cast<QComboBox*>(editor(40))->currentText(), "Österreich");
    EXPECT_TRUE(customer->isSameAsOnScreen(&page, FORM_ADDRESS_ID));
    // Only fields 1 and 40 have been given values so far, so required ones are still empty.
    EXPECT_FALSE(customer->requiredFieldsOnScreenAreFilled(&page, KXAddressLayoutType(64), FORM_ADDRESS_ID));

    edit(61)->setText("maria@example.de");
    edit(3)->setText("Zq7#vLp2!x");
    edit(32)->setText("Maria");
    auto* salutation = qobject_cast<QComboBox*>(editor(30));
    // Chosen by the stored key and not by the visible text; the same "mrs" comes back from the
    // customer below.
    salutation->setCurrentIndex(salutation->findData("mrs"));
    // The company is not required; the age box is until it is ticked.
    EXPECT_FALSE(customer->requiredFieldsOnScreenAreFilled(&page, KXAddressLayoutType(64), FORM_ADDRESS_ID));
    qobject_cast<QCheckBox*>(editor(8))->setChecked(true);
    EXPECT_TRUE(customer->requiredFieldsOnScreenAreFilled(&page, KXAddressLayoutType(64), FORM_ADDRESS_ID));
    // Filling the editors does not change the customer by itself; the two agree again only after
    // copyFromScreen.
    EXPECT_FALSE(customer->isSameAsOnScreen(&page, FORM_ADDRESS_ID));

    customer->copyFromScreen(&page, true, FORM_ADDRESS_ID);
    EXPECT_EQ(customer->get(KXCustomerFieldType(32), FORM_ADDRESS_ID), "Maria");
    EXPECT_EQ(customer->get(KXCustomerFieldType(30), FORM_ADDRESS_ID), "mrs");
    EXPECT_EQ(customer->get(KXCustomerFieldType(8)), "1");
    EXPECT_TRUE(customer->minAgeAcceptedChecked(&page));
    EXPECT_TRUE(customer->addressCheckRequested());
    EXPECT_TRUE(customer->isSameAsOnScreen(&page, FORM_ADDRESS_ID));
}

TEST_F(CustomerForm, EditorsFollowTheirFieldKind)
{
    add(3);
    add(61);
    add(8);
    add(36);
    EXPECT_EQ(edit(3)->echoMode(), QLineEdit::Password);
    // Field 61 takes the same address as field 1 a second time, and pasting would defeat the
    // repetition. The password field has no such bar.
    EXPECT_TRUE(qobject_cast<KXLineEdit*>(edit(61))->preventsPastingOfEMailAddresses());
    EXPECT_FALSE(qobject_cast<KXLineEdit*>(edit(3))->preventsPastingOfEMailAddresses());
    // A check box carries its own text; required fields carry the mark.
    EXPECT_EQ(KXCustomerAbstract::findWidget(&page, KXCustomerFieldType(8), KXCustomerFieldType::Label), nullptr);
    EXPECT_NE(KXCustomerAbstract::findWidget(&page, KXCustomerFieldType(8), KXCustomerFieldType::RequiredMarker),
              nullptr);
    EXPECT_NE(KXCustomerAbstract::findWidget(&page, KXCustomerFieldType(36), KXCustomerFieldType::Label), nullptr);
    EXPECT_EQ(KXCustomerAbstract::findWidget(&page, KXCustomerFieldType(36), KXCustomerFieldType::RequiredMarker),
              nullptr);

    // The caller owns the handler, so it is kept in a unique_ptr; the box below only borrows it.
    const std::unique_ptr<KXCustomerWidgetHandler> handler(customer->getWidgetHandler(&page, KXCustomerFieldType(8)));
    auto* box = dynamic_cast<KXCustomerWidgetHandlerCheckBox*>(handler.get());
    ASSERT_NE(box, nullptr);
    box->setCheckState(Qt::Checked);
    box->setEnabled(false);
    EXPECT_TRUE(qobject_cast<QCheckBox*>(editor(8))->isChecked());
    EXPECT_FALSE(box->isEnabled());
}

TEST_F(CustomerForm, FieldsWithoutEditorOrSwitchedOffGetNone)
{
    KXCustomerConfig::instance()->setSuppressedFields({"accept_news_letter"});
    EXPECT_EQ(add(10), nullptr);
    EXPECT_EQ(add(50), nullptr);
    // A null result is not enough: no half-built widget may be left behind on the page.
    EXPECT_EQ(page.findChildren<QWidget*>().size(), 0);
}

TEST_F(CustomerForm, ChangesReachTheReceiverAndThePasswordIsRatedThroughIt)
{
    KXFieldReceiver receiver;
    add(3, &receiver);
    add(1, &receiver);
    // Types key by key, so the receiver may hear of several partial texts; the last one has to be
    // complete.
    QTest::keyClicks(edit(1), "m@x.de");
    EXPECT_EQ(receiver.checkedTexts.last(), "m@x.de");

    // The password rated is the "abc" of the signal and not the editor's text, which is still
    // empty here. The hints go back to the receiver and the rating appears in the display widget
    // on the page.
    emit receiver.changePasswordQualityData("abc", "m@x.de", "Maria", "Muster");
    ASSERT_EQ(receiver.passwordHints.size(), 1);
    EXPECT_FALSE(receiver.passwordHints.first().isEmpty());
    EXPECT_EQ(page.findChild<KXPasswordQualityDisplayWidget*>()->quality(), KXPasswordQualityEvaluator::Weak);
}

TEST_F(CustomerForm, WithoutAReceiverChangesAskTheWizard)
{
    // Counts how often the wizard has its screen checked, and accepts every time.
    struct CountingScreen : KXWizardScreen
    {
        using KXWizardScreen::KXWizardScreen;
        bool checkIntegrity() override
        {
            ++checks;
            return true;
        }
        int checks = 0;
    };
    KXWizard wizard(0x5500, "Dia");
    auto* screen = new CountingScreen(&wizard, KXWizardStatusWidget::Login);
    auto* screenPage = new QWidget;
    screen->setWidget(screenPage);
    wizard.newScreen(screen, true);
    wizard.show();
    // The null receiver is what sends the change to the wizard.
    QWidget* row = KXAddressWidget::createEditWidget(screenPage, KXCustomerFieldType(32), KXAddressLayoutType(0),
                                                     &wizard, customer, true, nullptr, QString());
    ASSERT_NE(row, nullptr);
    // Showing the wizard and building the row may already have caused checks, so only the
    // difference counts.
    const int before = screen->checks;
    qobject_cast<QLineEdit*>(
        KXCustomerAbstract::findWidget(screenPage, KXCustomerFieldType(32), KXCustomerFieldType::Editor))
        ->setText("Maria");
    // Setting the text is one change and must lead to exactly one check.
    EXPECT_EQ(screen->checks, before + 1);
}
