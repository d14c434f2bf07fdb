/*
 * Drives the wizard's login step against a loopback server and a test keychain, and checks which
 * screen follows, what the customer object holds and which warnings appear. A test first prepares
 * the keychain, strategy or server, then calls showLogin, which builds the wizard, and then acts
 * through logIn or a button. Outcomes are read directly after the click, so the login must have
 * finished by the time click returns. The parameterized suites at the end vary how a stored login
 * is removed, how a prompt is answered and which client strategy the shop uses.
 */
#include "KXWizardFixture.h"

#include "KXCustomer.h"
#include "KXHeartbeat.h"
#include "KXNetworkClient.h"
#include "KXOrderWizardScreenLogin.h"
#include "KXPlatformIndependent.h"
#include "KXRequest.h"
#include "KXSendNewPasswordDialog.h"
#include "KXXTCISession.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace {
class LoginScreen : public WizardAgainstLoopbackServer
{
protected:
    // Builds a new wizard on each call and points page at its login screen. Whatever the screen
    // should find when it is built, such as a stored login or a strategy, has to be set before
    // this call.
    void showLogin()
    {
        createWizard(0, 1);
        page = screenNamed(wizard.get(), QStringLiteral("KXOrderWizardScreenLogin"))->widget();
        wizard->showPage(page);
    }
    // Returns null when no line edit has that name. Most callers dereference the result directly,
    // so a renamed widget shows up as a crash rather than a failed expectation.
    QLineEdit* edit(const char* name) const { return page->findChild<QLineEdit*>(QLatin1String(name)); }
    // Searches for the common base class, so the one helper reaches push buttons, the check box
    // and the clickable labels alike. Null means the screen does not offer the button, which some
    // tests expect.
    QAbstractButton* button(const char* name) const { return page->findChild<QAbstractButton*>(QLatin1String(name)); }
    // Types and clicks like a user. click does nothing on a disabled button, so an incomplete
    // address or an empty password would send no login at all.
    void logIn(const QString& email, const QString& password)
    {
        edit("emailLineEdit")->setText(email);
        edit("passwordLineEdit")->setText(password);
        button("loginButton")->click();
    }
    void storeLogin()
    {
        KXCustomer::instance()->set(KXCustomerFieldType(1), ERIKA);
        KXCustomer::instance()->set(KXCustomerFieldType(3), PASSWORD);
        bool saved = false;
        // The callback writes into a local variable and the result is checked on the next line, so
        // the keychain has to answer before saveLogin returns. That is why a test that silences
        // the keychain does so after storeLogin.
        KXCustomer::instance()->saveLogin(nullptr, [&saved](bool stored) { saved = stored; });
        ASSERT_TRUE(saved);
    }
    // Finds the code field by its customer field type on the DOI screen, which need not be the
    // page shown. The result is null when that editor is missing or is not a line edit.
    QLineEdit* codeEdit() const
    {
        QWidget* doiPage = screenNamed(wizard.get(), QStringLiteral("KXOrderWizardScreenDOI"))->widget();
        return qobject_cast<QLineEdit*>(
            KXCustomer::findWidget(doiPage, KXCustomerFieldType(5), KXCustomerFieldType::Editor));
    }
    // Takes the first check box found on the DOI page, without a name; a second box placed before
    // it would be picked up instead.
    QCheckBox* resendBox() const
    {
        return screenNamed(wizard.get(), QStringLiteral("KXOrderWizardScreenDOI"))->widget()->findChild<QCheckBox*>();
    }

    // Owned by the wizard, so the pointer is valid only as long as the wizard from the last
    // showLogin.
    QWidget* page = nullptr;
};
}

TEST_F(LoginScreen, GoodLoginLoadsTheAccountAndGoesOn)
{
    showLogin();

    logIn(ERIKA, PASSWORD);

    EXPECT_EQ(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenBillingAddress"));
    EXPECT_EQ(KXCustomer::instance()->get(KXCustomerFieldType(32), QString()), QStringLiteral("Erika"));
    EXPECT_TRUE(promptsOfKind(KXPrompt::Warning).isEmpty());
}

TEST_F(LoginScreen, WrongPasswordStaysWithOneError)
{
    showLogin();

    logIn(ERIKA, QStringLiteral("Nelke-0000"));

    EXPECT_EQ(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenLogin"));
    EXPECT_EQ(promptsOfKind(KXPrompt::Warning).size(), 1);
    // The address survives the failed login, so the user has to correct the password alone.
    EXPECT_EQ(edit("emailLineEdit")->text(), ERIKA);
}

TEST_F(LoginScreen, LoginButtonWaitsForAnAddressAndAPassword)
{
    showLogin();
    // The password is already complete here, so the disabled button can only be due to the
    // address, which lacks its domain.
    edit("emailLineEdit")->setText(QStringLiteral("erika@"));
    edit("passwordLineEdit")->setText(PASSWORD);
    EXPECT_FALSE(button("loginButton")->isEnabled());

    edit("emailLineEdit")->setText(ERIKA);
    EXPECT_TRUE(button("loginButton")->isEnabled());
    // The reverse case: a valid address without a password disables the button again, so it has to
    // follow both fields on every change.
    edit("passwordLineEdit")->clear();
    EXPECT_FALSE(button("loginButton")->isEnabled());
}

TEST_F(LoginScreen, OpenDoubleOptInLeadsToTheCodeScreen)
{
    showLogin();

    logIn(OPEN_DOI, PASSWORD);

    EXPECT_EQ(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenDOI"));
    EXPECT_TRUE(wizard->needDOIInput());
}

TEST_F(LoginScreen, WrongRegistrationCodeWarnsAndEmptiesTheField)
{
    showLogin();
    logIn(OPEN_DOI, PASSWORD);
    ASSERT_NE(codeEdit(), nullptr);
    // Drops the prompts recorded during the login, so that the single warning counted below
    // belongs to the wrong code.
    KXRequest::clearRecording();

    codeEdit()->setText(QStringLiteral("135791"));
    wizard->next();

    EXPECT_EQ(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenDOI"));
    ASSERT_EQ(promptsOfKind(KXPrompt::Warning).size(), 1);
    EXPECT_TRUE(promptsOfKind(KXPrompt::Warning)
                    .first()
                    .text.contains(QStringLiteral("Registrierungscode konnte vom Server nicht verifiziert werden")));
    // An emptied field means the rejected code cannot simply be sent again by pressing Next.
    EXPECT_TRUE(codeEdit()->text().isEmpty());
}

TEST_F(LoginScreen, ResendAsksTheServerToMailTheCodeAndStays)
{
    showLogin();
    logIn(OPEN_DOI, PASSWORD);
    ASSERT_NE(resendBox(), nullptr);

    // With the box checked, Next sends the resend request although no code was typed, and it does
    // not warn about the empty field.
    resendBox()->setChecked(true);
    wizard->next();

    EXPECT_EQ(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenDOI"));
    // Must stop the test when nothing was sent, because last() may not be called on an empty list.
    ASSERT_FALSE(journalOf(QStringLiteral("userupdate_request")).isEmpty());
    EXPECT_EQ(journalOf(QStringLiteral("userupdate_request")).last().details.value(QStringLiteral("double_opt_in")),
              QStringLiteral("sendhash"));
    // The box is unchecked once the request is through, so the wish to resend does not linger on
    // the screen.
    EXPECT_FALSE(resendBox()->isChecked());
    EXPECT_TRUE(promptsOfKind(KXPrompt::Warning).isEmpty());
}

TEST_F(LoginScreen, RightRegistrationCodeLoadsTheAccountLaterAndGoesOn)
{
    showLogin();
    logIn(OPEN_DOI, PASSWORD);

    codeEdit()->setText(DOI_CODE);
    wizard->next();

    EXPECT_EQ(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenBillingAddress"));
    // The flag set by the open double opt-in has to be cleared again, or the wizard would still
    // report that a code is needed.
    EXPECT_FALSE(wizard->needDOIInput());
}

namespace {
// The two ways a user can withdraw a stored login: unchecking the box before a login, or clicking
// the link that clears the fields.
enum class Removal { UncheckedBoxAndFailedLogin, ClearLink };

class StoredLoginRemoval : public LoginScreen, public ::testing::WithParamInterface<Removal>
{
};
}

TEST_P(StoredLoginRemoval, TakesTheKeychainEntryWithIt)
{
    storeLogin();
    showLogin();
    // Proves that the stored login was really read into the screen; without this, an empty
    // keychain at the end would show nothing.
    ASSERT_EQ(edit("passwordLineEdit")->text(), PASSWORD);
    ASSERT_TRUE(button("rememberLoginCheckBox")->isChecked());

    if (GetParam() == Removal::ClearLink) {
        button("clearLoginDataLabel")->click();
        EXPECT_TRUE(edit("emailLineEdit")->text().isEmpty());
        EXPECT_TRUE(edit("passwordLineEdit")->text().isEmpty());
    } else {
        // The login is made to fail on purpose: the unchecked box must remove the entry even when
        // the server rejects the password.
        button("rememberLoginCheckBox")->setChecked(false);
        logIn(ERIKA, QStringLiteral("Nelke-0000"));
    }

    // Checks both places, the customer's own record of a saved login and the keychain itself,
    // since one could be cleared without the other.
    EXPECT_FALSE(KXCustomer::instance()->isLoginSavedToRegistry());
    EXPECT_TRUE(keychain->isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Ways, StoredLoginRemoval,
                         ::testing::Values(Removal::UncheckedBoxAndFailedLogin, Removal::ClearLink));

TEST_F(LoginScreen, WithoutAKeychainNothingIsKeptAndTheScreenSaysSo)
{
    keychain->setAvailable(false);
    showLogin();
    QLabel* hint = page->findChild<QLabel*>(QStringLiteral("keychainHintLabel"));
    ASSERT_NE(hint, nullptr);
    // The hint stays hidden until a save was actually tried, so a user who does not ask to be
    // remembered is not bothered with it.
    EXPECT_TRUE(hint->isHidden());
    button("rememberLoginCheckBox")->setChecked(true);

    logIn(ERIKA, PASSWORD);

    EXPECT_FALSE(hint->isHidden());
    EXPECT_EQ(hint->text(), QStringLiteral("Die Anmeldedaten wurden nicht gespeichert: Das Passwort kann auf diesem "
                                           "Rechner nicht sicher abgelegt werden."));
    EXPECT_TRUE(keychain->isEmpty());
    EXPECT_FALSE(KXCustomer::instance()->isLoginSavedToRegistry());
    // The next start asks for the whole login.
    KXCustomer::instance()->clearCustomer();
    // The customer in memory was cleared just before, so a field filled on this new screen could
    // only come from something stored.
    showLogin();
    EXPECT_TRUE(edit("emailLineEdit")->text().isEmpty());
    EXPECT_TRUE(edit("passwordLineEdit")->text().isEmpty());
}

// A keychain that does not answer and a server that stays silent: the
// window goes on answering while the saved password is read and while
// the login waits for the server; the password typed meanwhile is kept.
TEST_F(LoginScreen, TheWindowAnswersWhileTheKeychainAndTheServerAreSilent)
{
    storeLogin();
    keychain->setSilent(true);
    // One hour in milliseconds, against a permitted silence of one second: the request therefore
    // ends by the client's limit and not by an answer.
    server.setAnswerDelay(3600 * 1000);
    KXNetworkClient::setLongestSilence(1);
    // Starts before the screen is built, so the measured gaps cover the keychain read as well as
    // the wait for the server.
    KXHeartbeat heartbeat;

    showLogin();
    EXPECT_EQ(edit("emailLineEdit")->text(), ERIKA);
    EXPECT_TRUE(edit("passwordLineEdit")->text().isEmpty());
    logIn(ERIKA, PASSWORD);
    const qint64 longestGap = heartbeat.longestGapMs();
    // The limit is shared by the whole process, so it is reset before the assertions, where a
    // failing ASSERT would leave the test early.
    KXNetworkClient::setLongestSilence(0);

#ifndef __SANITIZE_ADDRESS__
    // Left out under AddressSanitizer, whose instrumentation slows the program enough to make a
    // time limit unreliable.
    EXPECT_LT(longestGap, KXHeartbeat::FAILS_BEYOND_MS);
#else
    Q_UNUSED(longestGap)
#endif
    EXPECT_EQ(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenLogin"));
    ASSERT_EQ(promptsOfKind(KXPrompt::Warning).size(), 1);
    EXPECT_EQ(promptsOfKind(KXPrompt::Warning).first().text,
              QStringLiteral("Keine Antwort seit 1 Sekunden. Bitte versuchen Sie es später noch einmal."));
    keychain->answerPending();
    EXPECT_EQ(edit("passwordLineEdit")->text(), PASSWORD);
}

namespace {
class BouncedAddress : public LoginScreen, public ::testing::WithParamInterface<bool>
{
};
}

TEST_P(BouncedAddress, OpensMyAccountOnTheEmailScreenOnlyWhenAccepted)
{
    QStringList shownScreens;
    // Plays the user for every prompt of the login: the yes/no question gets the parameter's
    // answer, a dialog is noted and cancelled, and the rest gets the default answer. The lambda
    // captures by reference, so it must not be called after the test body has ended.
    KXRequest::setAnswerer([&](const KXPrompt& prompt) {
        if (prompt.kind == KXPrompt::YesNoQuestion)
            return KXPromptAnswer::pressed(GetParam() ? QMessageBox::Yes : QMessageBox::No);
        if (prompt.kind == KXPrompt::Dialog) {
            // The dialog is itself a KXWizard here. Its screen name has to be taken before it is
            // cancelled.
            shownScreens << currentScreenName(qobject_cast<KXWizard*>(prompt.dialog));
            return KXPromptAnswer::cancelled();
        }
        return KXRequest::defaultAnswer(prompt);
    });
    showLogin();

    logIn(BOUNCED, PASSWORD);

    // Yes yields exactly one screen, the one for changing the e-mail; No yields an empty list, so
    // no dialog opened at all.
    EXPECT_EQ(shownScreens,
              GetParam() ? QStringList{QStringLiteral("KXOrderWizardScreenMyAccountChangeEmail")} : QStringList());
    // Holds for both answers: the bounced address does not hold up the order.
    EXPECT_EQ(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenBillingAddress"));
}

INSTANTIATE_TEST_SUITE_P(Answers, BouncedAddress, ::testing::Bool());

TEST_F(LoginScreen, NoPasswordCodeOrSessionIdReachesSettingsOrLog)
{
    storeLogin();
    showLogin();
    logIn(OPEN_DOI, PASSWORD);
    // Read after the login, as the session id comes from it; the assertion below keeps an empty
    // string from being searched for.
    const QString sessionId = KXXTCISession::instance()->sessionID();
    ASSERT_FALSE(sessionId.isEmpty());
    codeEdit()->setText(DOI_CODE);
    wizard->next();
    // Makes sure the code was accepted, so that the search covers a complete pass through login
    // and registration code.
    ASSERT_EQ(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenBillingAddress"));

    expectNoSecretStored({PASSWORD, DOI_CODE, sessionId});
}

TEST_F(LoginScreen, ExpressLoginConfiguresAnOnlineMailOrderPaidByType3)
{
    // Does not use showLogin, because this wizard is created with other arguments and its login
    // page is taken as the first screen instead of by name.
    createWizard(0, 0, false);
    page = wizard->screens().first()->widget();
    wizard->showPage(page);
    EXPECT_EQ(button("registerButton"), nullptr);

    logIn(ERIKA, PASSWORD);

    EXPECT_EQ(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenProcessOrder"));
    EXPECT_TRUE(wizard->apmStatus().isOnlineMailOrder());
    EXPECT_EQ(wizard->apmStatus().paymentMethod().paymentType(), 3);
    EXPECT_EQ(KXCustomer::instance()->shippingTypeSelection(), 1);
}

namespace {
// The strategy and target go into the client strategy; link tells whether the clickable label must
// exist, dialog whether clicking it must open the new-password dialog.
struct ForgottenCase
{
    const char* name;
    int strategy;
    QString target;
    bool link;
    bool dialog;
};

void PrintTo(const ForgottenCase& c, std::ostream* os)
{
    *os << c.name;
}

class ForgottenPassword : public LoginScreen, public ::testing::WithParamInterface<ForgottenCase>
{
};
}

// "Passwort vergessen?" follows the shop's password strategy: the
// new-password dialog alone (never also the browser, whose address may be
// empty), the browser alone where there is an address to open, or a line
// naming where to write. A link without an address is not shown: it could
// only end in the browser's failure with an empty address.
TEST_P(ForgottenPassword, TheShopsStrategyOpensTheDialogTheBrowserOrNamesTheAddress)
{
    const ForgottenCase& c = GetParam();
    KXClientStrategyException strategy;
    strategy.setPassword(c.strategy, c.target);
    // Has to precede showLogin, because the checks below expect the new page to follow this
    // strategy.
    setStrategy(strategy);
    showLogin();
    QAbstractButton* link = button("forgotPasswordLabel");
    QStringList texts;
    for (const QLabel* label : page->findChildren<QLabel*>())
        texts << label->text();
    if (c.strategy == 1) {
        EXPECT_EQ(link, nullptr);
        EXPECT_TRUE(texts.contains(QStringLiteral("Passwort vergessen? Senden Sie bitte eine E-Mail an <em>%1</em>.")
                                       .arg(c.target)))
            << texts.join('|').toStdString();
        return;
    }
    if (!c.link) {
        // Checks the label texts as well as the button, so that the question does not stand there
        // without a way to answer it.
        EXPECT_EQ(link, nullptr);
        EXPECT_FALSE(texts.join('|').contains(QStringLiteral("Passwort vergessen?"))) << texts.join('|').toStdString();
        return;
    }
    ASSERT_NE(link, nullptr);
    // The browser's way is not clicked here: it would start a browser.
    if (c.strategy == 2)
        return;
    // Counts failed attempts to open a link. An attempt with an empty address would show up here,
    // next to the dialog.
    QSignalSpy browser(KXPlatformIndependent::instance(), &KXPlatformIndependent::linkCouldNotBeOpened);
    bool dialogShown = false;
    // Remembers whether one of the prompts was the new-password dialog; a later prompt of another
    // kind cannot reset the flag. Cancelling everything lets click return.
    KXRequest::setAnswerer([&dialogShown](const KXPrompt& prompt) {
        dialogShown = dialogShown || qobject_cast<KXSendNewPasswordDialog*>(prompt.dialog) != nullptr;
        return KXPromptAnswer::cancelled();
    });

    link->click();

    EXPECT_EQ(dialogShown, c.dialog);
    EXPECT_EQ(browser.count(), 0);
}

// Strategy 2 appears twice: with an address the link is expected, with an empty one neither link
// nor question. Strategies 0 and 3 both lead to the dialog without an address.
INSTANTIATE_TEST_SUITE_P(Strategies, ForgottenPassword,
                         ::testing::Values(ForgottenCase{"Dialog", 0, QString(), true, true},
                                           ForgottenCase{"DialogOfThePartner", 3, QString(), true, true},
                                           ForgottenCase{"Browser", 2, QStringLiteral("https://fotohaus.example/passwort"),
                                                         true, false},
                                           ForgottenCase{"BrowserWithoutAddress", 2, QString(), false, false},
                                           ForgottenCase{"MailToTheShop", 1, QStringLiteral("passwort@fotohaus.de"),
                                                         false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {
// The flag button says whether exactly one button labelled "Registrieren" is expected; otherwise
// there must be none.
struct NewCustomerCase
{
    const char* name;
    int strategy;
    QString target;
    bool button;
};

void PrintTo(const NewCustomerCase& c, std::ostream* os)
{
    *os << c.name;
}

class NewCustomer : public LoginScreen, public ::testing::WithParamInterface<NewCustomerCase>
{
};
}

// "Registrieren" of the shop's web page is offered only where the shop
// names the page.
TEST_P(NewCustomer, RegisteringOnTheShopsPageNeedsItsAddress)
{
    const NewCustomerCase& c = GetParam();
    KXClientStrategyException strategy;
    strategy.setUserInsert(c.strategy, c.target);
    setStrategy(strategy);
    showLogin();
    int registerButtons = 0;
    // Counts by the visible text instead of the object name, so a second button with the same
    // label would fail the test too.
    for (const QPushButton* pushButton : page->findChildren<QPushButton*>())
        registerButtons += pushButton->text() == QStringLiteral("Registrieren") ? 1 : 0;
    EXPECT_EQ(registerButtons, c.button ? 1 : 0);
}

// Strategy 0 needs no address, whereas strategy 2 shows the button with an address and hides it
// without one.
INSTANTIATE_TEST_SUITE_P(Strategies, NewCustomer,
                         ::testing::Values(NewCustomerCase{"InTheWizard", 0, QString(), true},
                                           NewCustomerCase{"OnTheShopsPage", 2,
                                                           QStringLiteral("https://fotohaus.example/konto"), true},
                                           NewCustomerCase{"OnAPageWithoutAddress", 2, QString(), false}),
                         [](const auto& info) { return std::string(info.param.name); });
