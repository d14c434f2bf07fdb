/*
 * Exercises the wizard's registration screen and the dialog that requests a new password, both
 * against the loopback server of the fixture. A test shows the page, fills editors that are looked
 * up by customer field number, and moves on with next(). Results are then read from the KXCustomer
 * singleton, the wizard's state and the server's journal. RepeatHint runs one check for two pairs
 * of fields, and the dialog tests drive its Ok button directly.
 */
#include "KXWizardFixture.h"

#include "KXCustomer.h"
#include "KXCustomerAddress.h"
#include "KXOrderWizardScreenRegistration.h"
#include "KXOrderingDetails.h"
#include "KXRequest.h"
#include "KXSendNewPasswordDialog.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

namespace {
class RegistrationScreen : public WizardAgainstLoopbackServer
{
protected:
    QWidget* showRegistration()
    {
        createWizard(0, 1);
        wizard->setWantsToRegister(true);
        QWidget* page = screenNamed(wizard.get(), QStringLiteral("KXOrderWizardScreenRegistration"))->widget();
        wizard->showPage(page);
        return page;
    }
    static QLineEdit* editor(QWidget* page, int kind)
    {
        // The cast gives null when the widget found is not a QLineEdit, so RepeatHint asserts on
        // the result before it writes into it.
        return qobject_cast<QLineEdit*>(
            KXCustomer::findWidget(page, KXCustomerFieldType(kind), KXCustomerFieldType::Editor));
    }
    static QString value(int kind) { return KXCustomer::instance()->get(KXCustomerFieldType(kind), QString()); }
};
}

TEST_F(RegistrationScreen, GeneratedAccountsNeedNoLoginPage)
{
    KXClientStrategyException strategy;
    // The strategy is set before the wizard is created; under it the registration page has to come
    // first without setWantsToRegister().
    strategy.setUserInsert(6, QString());
    setStrategy(strategy);
    createWizard(0, 1);
    wizard->gotoFirstPage();
    ASSERT_EQ(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenRegistration"));
    KXCustomer::instance()->set(KXCustomerFieldType(7), QStringLiteral("K42"));

    wizard->next();

    EXPECT_TRUE(wizard->registrationSucceed());
    // The generated name is one or more digits, an underscore and the content of field 7: 17_K42
    // would match, _K42 would not.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+_K42$")).match(value(1)).hasMatch()) << value(1).toStdString();
    EXPECT_EQ(value(3).size(), 8);
    // Fields 3 and 4 are the password and its repeat, so a generated password has to fill both
    // alike.
    EXPECT_EQ(value(3), value(4));
    EXPECT_EQ(value(11), QStringLiteral("1"));
    EXPECT_EQ(value(12), QStringLiteral("1"));
    EXPECT_EQ(value(9), QStringLiteral("0"));
    EXPECT_EQ(journalOf(QStringLiteral("userinsert_request")).size(), 1);
}

TEST_F(RegistrationScreen, RegistrationWithDoubleOptInLeadsToTheCodeScreen)
{
    KXOrderingDetails::instance()->setRequiresDOI(true);
    QWidget* page = showRegistration();
    // The repeat fields 61 and 4 are left untouched here, and the registration is still expected
    // to succeed.
    editor(page, 1)->setText(QStringLiteral("neu@example.com"));
    editor(page, 3)->setText(QStringLiteral("Rose-0815"));

    wizard->next();

    EXPECT_TRUE(wizard->registrationSucceed());
    EXPECT_TRUE(wizard->needDOIInput());
    EXPECT_EQ(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenDOI"));
}

namespace {
// The kinds are customer field numbers, hintLabel is the object name of a QLabel, and hint need
// only be part of that label's text.
struct HintCase
{
    const char* name;
    int kind;
    int repeatKind;
    const char* hintLabel;
    QString hint;
};

// GoogleTest finds this overload through the namespace of HintCase, so it has to stay in the same
// one.
void PrintTo(const HintCase& hint, std::ostream* os)
{
    *os << hint.name;
}

class RepeatHint : public RegistrationScreen, public ::testing::WithParamInterface<HintCase>
{
};
}

TEST_P(RepeatHint, AppearsWhileTheRepeatDiffers)
{
    const HintCase& hint = GetParam();
    QWidget* page = showRegistration();
    QLabel* label = page->findChild<QLabel*>(QLatin1String(hint.hintLabel));
    ASSERT_NE(editor(page, hint.kind), nullptr);
    ASSERT_NE(editor(page, hint.repeatKind), nullptr);
    ASSERT_NE(label, nullptr);

    editor(page, hint.kind)->setText(QStringLiteral("neu@example.com"));
    editor(page, hint.repeatKind)->setText(QStringLiteral("neu@example.de"));
    wizard->checkIntegrity();
    EXPECT_TRUE(label->text().contains(hint.hint)) << label->text().toStdString();

    editor(page, hint.repeatKind)->setText(QStringLiteral("neu@example.com"));
    wizard->checkIntegrity();
    // Either outcome is accepted once the fields agree: the hint is gone from the text, or the
    // label that still holds it is hidden.
    EXPECT_FALSE(label->text().contains(hint.hint) && !label->isHidden());
}

INSTANTIATE_TEST_SUITE_P(
    Repeats, RepeatHint,
    ::testing::Values(HintCase{"Email", 1, 61, "loginHintLabel",
                               QStringLiteral("Sie müssen zweimal die gleiche E-Mail-Adresse eingeben.")},
                      HintCase{"Password", 3, 4, "passwordHintLabel",
                               QStringLiteral("Sie müssen zweimal das gleiche Passwort eingeben!")}),
    [](const ::testing::TestParamInfo<HintCase>& info) { return std::string(info.param.name); });

namespace {
class NewPasswordDialog : public WizardAgainstLoopbackServer
{
protected:
    static QAbstractButton* okButton(KXSendNewPasswordDialog& dialog)
    {
        return dialog.buttonBox()->button(QDialogButtonBox::Ok);
    }
};
}

TEST_F(NewPasswordDialog, OkWaitsForAnAddressTheFieldAccepts)
{
    // The braces matter: with parentheses this line would declare a function instead of a dialog.
    KXSendNewPasswordDialog dialog{QString()};
    EXPECT_EQ(okButton(dialog)->text(), QStringLiteral("Neues Passwort"));
    EXPECT_FALSE(okButton(dialog)->isEnabled());

    dialog.findChild<QLineEdit*>(QStringLiteral("emailLineEdit"))->setText(QStringLiteral("erika@"));
    EXPECT_FALSE(okButton(dialog)->isEnabled());
    dialog.findChild<QLineEdit*>(QStringLiteral("emailLineEdit"))->setText(ERIKA);
    EXPECT_TRUE(okButton(dialog)->isEnabled());
}

TEST_F(NewPasswordDialog, ASentRequestNamesTheMailboxAndCloses)
{
    KXSendNewPasswordDialog dialog(ERIKA);

    okButton(dialog)->click();

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(server.passwordMails(), 1);
    ASSERT_EQ(promptsOfKind(KXPrompt::Information).size(), 1);
    EXPECT_EQ(promptsOfKind(KXPrompt::Information).first().text,
              QStringLiteral("Bitte prüfen Sie die Mailbox der E-Mail-Adresse '%1'.").arg(ERIKA));
}

TEST_F(NewPasswordDialog, AFailedRequestKeepsTheDialogOpen)
{
    server.failNextRequests(1, 50, 1);
    KXSendNewPasswordDialog dialog(ERIKA);
    // -1 is neither Rejected (0) nor Accepted (1), so closing the dialog either way would
    // overwrite it and show up below.
    dialog.setResult(-1);

    okButton(dialog)->click();

    EXPECT_EQ(dialog.result(), -1);
    EXPECT_TRUE(promptsOfKind(KXPrompt::Information).isEmpty());
    EXPECT_EQ(dialog.email(), ERIKA);
}
