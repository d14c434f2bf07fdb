/*
 * Drives the tasks of the my-account wizard against the loopback server, from changed addresses
 * and passwords to the deletion of the account. SetUp writes Erika's account into the server's
 * scenario, logInToMyAccount logs her in through the login page, and open jumps to the screen of a
 * task. The tests then compare widgets, the server's journal of requests and the customer record.
 * Account data that a test wants different must be set before the login. TearDown searches what
 * was stored for the passwords and for the session ids gathered in mySessionIds.
 */
#include "KXWizardFixture.h"

#include "KXCartFixture.h"
#include "KXAPMShippingGroupManager.h"
#include "KXCustomer.h"
#include "KXLoopedOrderWizard.h"
#include "KXOrderWizardFactory.h"
#include "KXOrderWizardScreen.h"
#include "KXOrderWizardScreenMyAccountDelete.h"
#include "KXOrderWizardScreenMyAccountShowFotoPacks.h"
#include "KXOrderWizardScreenTrampolin.h"
#include "KXOrderingDetails.h"
#include "KXRequest.h"
#include "KXSettings.h"
#include "KXXTCISession.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

namespace {
const QString TASKS_NEW_PASSWORD = QStringLiteral("Lilie-0815!x");
// The fixture's accounts, for the tables.
const QString TASKS_ERIKA = QStringLiteral("erika@example.com");
const QString TASKS_OPEN_DOI = QStringLiteral("offen@example.com");
const QString TASKS_PASSWORD = QStringLiteral("Tulpe-4711");
const QString TASKS_WRONG_PASSWORD = QStringLiteral("Nelke-0000");
// Differs from TASKS_NEW_PASSWORD in the last letter only, so the repeat check has to compare the
// whole text to notice it.
const QString TASKS_OTHER_PASSWORD = QStringLiteral("Lilie-0815!y");

// The my-account tasks of a logged-in customer whose account has an
// address, stored payment data, a photo pack and one last order.
class MyAccountTasks : public WizardAgainstLoopbackServer
{
protected:
    void SetUp() override
    {
        WizardAgainstLoopbackServer::SetUp();
        // This is a copy: the changes below reach the server only with setScenario.
        KXLoopbackScenario scenario = server.scenario();
        KXLoopbackScenario::Account& erika = scenario.accounts[0];
        // The keys are customer field numbers. 37, for example, is the street, which the address
        // test reads back from the customer record. 12 is not set here; the notification test
        // expects it to be 1 after its change.
        erika.fields = {{30, QStringLiteral("mrs")},       {32, QStringLiteral("Erika")},
                        {34, QStringLiteral("Muster")},     {37, QStringLiteral("Lindenweg")},
                        {38, QStringLiteral("7")},          {44, QStringLiteral("12345")},
                        {45, QStringLiteral("Musterstadt")}, {40, QStringLiteral("DE")},
                        {10, QStringLiteral("1")},          {11, QStringLiteral("1")},
                        {60, QStringLiteral("1")}};
        erika.orders = QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("B-4711")},
                                              {QStringLiteral("timestamp"), QStringLiteral("2026-11-02T10:00:00")},
                                              {QStringLiteral("bill_sum"), QStringLiteral("29.95")},
                                              {QStringLiteral("status"), QStringLiteral("shipped")}}};
        server.setScenario(scenario);
        // The start screen offers the photo packs only if the shop supports a fitting discount
        // model; PacksAndOrdersLinks shows the link gone for an empty list. The details are shared
        // by all tests, so TearDown empties the list again.
        KXOrderingDetails::instance()->setSupportedDicountModels({512});
    }
    void TearDown() override
    {
        // Whatever a test typed or opened: no password and no session id
        // in the settings, the log or a file of the data folder.
        mySessionIds << KXXTCISession::instance()->sessionID();
        // A test that never logged in may add an empty id, and an empty text is contained in every
        // text, so a search for it would always find something.
        mySessionIds.removeAll(QString());
        // Settings still waiting to be written are brought up to date first, so that the search
        // sees them too.
        KXSettings::syncSettings();
        expectNoSecretStored(QStringList{PASSWORD, TASKS_NEW_PASSWORD, TASKS_WRONG_PASSWORD, TASKS_OTHER_PASSWORD}
                             + mySessionIds);
        KXOrderingDetails::instance()->setSupportedDicountModels({});
        WizardAgainstLoopbackServer::TearDown();
    }

    // The wizard from the cart, logged in as Erika, on the start screen.
    KXLoopedOrderWizard* logInToMyAccount(bool rememberLogin = false)
    {
        auto* looped = KXOrderWizardFactory::instance()->createMyAccountWizard(0x40a901);
        // adopt makes this the fixture's wizard, on which open, child and visibleLinks work;
        // looped remains a second pointer to the same object, and callers must not delete it.
        adopt(looped);
        QWidget* page = wizard->currentPage();
        page->findChild<QLineEdit*>(QStringLiteral("emailLineEdit"))->setText(ERIKA);
        page->findChild<QLineEdit*>(QStringLiteral("passwordLineEdit"))->setText(PASSWORD);
        // Set in both cases, so the tests do not depend on how the box starts out. With true the
        // login also goes into the keychain, which the tests of the stored login need.
        page->findChild<QAbstractButton*>(QStringLiteral("rememberLoginCheckBox"))->setChecked(rememberLogin);
        page->findChild<QPushButton*>(QStringLiteral("loginButton"))->click();
        // An ASSERT is possible only in functions that return nothing, so a failed login is
        // reported here but does not stop the test.
        EXPECT_EQ(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenTrampolin"));
        // Noted right after the login, because TearDown itself sees only the session that is
        // current at the end.
        mySessionIds << KXXTCISession::instance()->sessionID();
        return looped;
    }
    // Jumps straight to the screen without pressing a link, so it says nothing about whether the
    // start screen offers the task. The cast relies on the wizard coming from
    // createMyAccountWizard.
    KXOrderWizardScreen* open(const QString& className)
    {
        auto* looped = static_cast<KXLoopedOrderWizard*>(wizard.get());
        KXOrderWizardScreen* screen = screenNamed(looped, className);
        looped->jumpTo(screen);
        return screen;
    }
    // Searches the current page only. After Next or Back another page may be current, so a test
    // that needs a field afterwards has to fetch its pointer before.
    template <typename T> T* child(const char* name) const
    {
        return wizard->currentPage()->findChild<T*>(QLatin1String(name));
    }
    QLineEdit* edit(const char* name) const { return child<QLineEdit>(name); }
    QCheckBox* box(const char* name) const { return child<QCheckBox>(name); }
    // Goes back to the start screen before it collects the links. Several tests call it for that
    // jump alone and ignore the result.
    QStringList visibleLinks() const
    {
        auto* looped = static_cast<KXLoopedOrderWizard*>(wizard.get());
        looped->jumpTo(looped->jumpScreen());
        QStringList visible;
        // isHidden asks for the link's own state; isVisible would also be false whenever a parent
        // is not on the screen.
        for (QAbstractButton* link : looped->jumpScreen()->widget()->findChildren<QAbstractButton*>())
            if (!link->isHidden())
                visible << link->objectName();
        return visible;
    }
    static QString labelTexts(const QWidget* page)
    {
        QStringList texts;
        // isVisibleTo leaves out labels that the screen has hidden, and works even if the wizard
        // itself was never shown.
        for (const QLabel* label : page->findChildren<QLabel*>())
            if (label->isVisibleTo(page))
                texts << label->text();
        return texts.join(QLatin1Char('\n'));
    }

    QStringList mySessionIds;
};
}

// Return in the password field logs in; the key goes no further, so it
// cannot press the start screen's first link once the login moved there.
TEST_F(MyAccountTasks, ReturnInThePasswordFieldLogsInAndStaysOnTheStartScreen)
{
    // The wizard is set up by hand because logInToMyAccount clicks the login button, and here the
    // key has to do it.
    adopt(KXOrderWizardFactory::instance()->createMyAccountWizard(0x40a901));
    wizard->show();
    // Keyboard focus needs a window that is shown and active, which clicking a button from code
    // does not.
    QApplication::setActiveWindow(wizard.get());
    QWidget* page = wizard->currentPage();
    page->findChild<QLineEdit*>(QStringLiteral("emailLineEdit"))->setText(ERIKA);
    auto* password = page->findChild<QLineEdit*>(QStringLiteral("passwordLineEdit"));
    password->setText(PASSWORD);
    password->setFocus();

    QTest::keyClick(password, Qt::Key_Return);

    EXPECT_TRUE(QTest::qWaitFor([&] { return !journalOf(QStringLiteral("login_request")).isEmpty(); }, 5000));
    // The request is out, but a key passed on could still act a moment later. The pause gives it
    // time to leave the start screen or send a second login, which the next two checks would
    // notice.
    QTest::qWait(100);
    EXPECT_EQ(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenTrampolin"));
    EXPECT_EQ(journalOf(QStringLiteral("login_request")).size(), 1);
    mySessionIds << KXXTCISession::instance()->sessionID();
}

TEST_F(MyAccountTasks, AdvertisingObjectionLocksTheNotificationBoxes)
{
    logInToMyAccount();
    open(QStringLiteral("KXOrderWizardScreenMyAccountChangeNewsletter"));
    const QList<QCheckBox*> notifications{box("accept_news_letter"), box("accept_notifications"),
                                          box("accept_surveys")};
    // At least this box must be ticked beforehand, otherwise the unticking below would show
    // nothing.
    ASSERT_TRUE(notifications[0]->isChecked());

    box("advertising_objection")->setChecked(true);
    for (QCheckBox* notification : notifications) {
        EXPECT_FALSE(notification->isChecked()) << notification->objectName().toStdString();
        EXPECT_FALSE(notification->isEnabled()) << notification->objectName().toStdString();
    }
    // The objection is itself a change to be saved, so Next is open although the three boxes are
    // locked.
    EXPECT_TRUE(wizard->nextButton()->isEnabled());

    // Taking the objection back unlocks the boxes but does not bring their ticks back:
    // accept_news_letter was ticked at the start and is unticked now.
    box("advertising_objection")->setChecked(false);
    for (QCheckBox* notification : notifications) {
        EXPECT_FALSE(notification->isChecked()) << notification->objectName().toStdString();
        EXPECT_TRUE(notification->isEnabled()) << notification->objectName().toStdString();
    }
}

namespace {
// The parameter is the class name of the screen to open.
class UnchangedTask : public MyAccountTasks, public ::testing::WithParamInterface<const char*>
{
};
}

TEST_P(UnchangedTask, SendsNothingAndGoesOn)
{
    logInToMyAccount();
    KXOrderWizardScreen* screen = open(QString::fromLatin1(GetParam()));

    EXPECT_FALSE(wizard->nextButton()->isEnabled());
    // Next is disabled, so the screen's own step is called directly. True means that the wizard
    // may go on, although there was nothing to send.
    EXPECT_TRUE(screen->atNext());
    EXPECT_TRUE(journalOf(QStringLiteral("userupdate_request")).isEmpty());
    EXPECT_TRUE(journalOf(QStringLiteral("userupdatelogin_request")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, UnchangedTask,
                         ::testing::Values("KXOrderWizardScreenMyAccountChangeAddress",
                                           "KXOrderWizardScreenMyAccountChangeNewsletter",
                                           "KXOrderWizardScreenMyAccountChangeEmail"));

TEST_F(MyAccountTasks, ChangedNotificationsReachTheServer)
{
    logInToMyAccount();
    open(QStringLiteral("KXOrderWizardScreenMyAccountChangeNewsletter"));
    box("accept_surveys")->setChecked(true);

    wizard->next();

    EXPECT_EQ(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenTrampolin"));
    ASSERT_EQ(journalOf(QStringLiteral("userupdate_request")).size(), 1);
    // The customer record on this side follows as well, not only the server: ticking
    // accept_surveys sets field 12 to 1.
    EXPECT_EQ(KXCustomer::instance()->get(KXCustomerFieldType(12)), QStringLiteral("1"));
}

namespace {
struct EmailCase
{
    const char* name;
    QString typed;
    QString expectedHint;
    bool nextEnabled;
    // After Next: the login of the record (empty: Next not pressed).
    QString loginAfterNext;
};

void PrintTo(const EmailCase& email, std::ostream* os)
{
    *os << email.name;
}

class EmailChange : public MyAccountTasks, public ::testing::WithParamInterface<EmailCase>
{
};
}

TEST_P(EmailChange, FollowsTheServer)
{
    const EmailCase& change = GetParam();
    // The login is remembered, so that there is a keychain entry which can follow the change or
    // stay.
    logInToMyAccount(true);
    open(QStringLiteral("KXOrderWizardScreenMyAccountChangeEmail"));

    edit("email")->setText(change.typed);
    // Both fields get the same text, so only the address itself decides about hint and Next.
    edit("email_repeat")->setText(change.typed);

    EXPECT_EQ(child<QLabel>("loginHintLabel")->text(), change.expectedHint);
    EXPECT_EQ(wizard->nextButton()->isEnabled(), change.nextEnabled);
    if (change.loginAfterNext.isEmpty())
        return;
    // Queued before Next, because the prompt comes up while next is still running.
    KXRequest::queueAnswer(KXPromptAnswer::pressed(QMessageBox::Ok));
    wizard->next();
    // Field 1 is the login. If the server refuses the address, this and the keychain check find
    // the old one still in place.
    EXPECT_EQ(KXCustomer::instance()->get(KXCustomerFieldType(1)), change.loginAfterNext);
    // The stored login follows a successful change only.
    EXPECT_TRUE(keychain->contains(QStringLiteral("Customer/") + change.loginAfterNext));
}

// The own address is stopped on the screen and never sent. The one taken by another account gives
// no hint and leaves Next open, so only the server can refuse it and the login stays Erika's. The
// free address becomes the login in the record and in the keychain.
INSTANTIATE_TEST_SUITE_P(
    Addresses, EmailChange,
    ::testing::Values(
        EmailCase{"Current", TASKS_ERIKA,
                  QStringLiteral("<i>Diese E-Mail-Adresse wird von Ihnen schon verwendet!</i>"), false, QString()},
        EmailCase{"TakenByAnother", TASKS_OPEN_DOI, QString(), true,
                  TASKS_ERIKA},
        EmailCase{"Free", QStringLiteral("erika.neu@example.com"), QString(), true,
                  QStringLiteral("erika.neu@example.com")}),
    [](const ::testing::TestParamInfo<EmailCase>& info) { return std::string(info.param.name); });

TEST_F(MyAccountTasks, AddressCorrectedByTheServerComesBackIntoTheFields)
{
    logInToMyAccount();
    open(QStringLiteral("KXOrderWizardScreenMyAccountChangeAddress"));
    edit("street")->setText(QStringLiteral("Hauptstr."));
    ASSERT_TRUE(wizard->nextButton()->isEnabled());
    // The answer for the prompt that comes with the server's correction; it has to wait in the
    // queue before Next is pressed.
    KXRequest::queueAnswer(KXPromptAnswer::pressed(QMessageBox::Ok));

    wizard->next();

    EXPECT_EQ(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenMyAccountChangeAddress"));
    EXPECT_EQ(edit("street")->text(), QStringLiteral("Hauptstraße"));
    // The first Next stayed on the screen so that the customer sees the corrected street. The
    // second finds nothing more to correct, returns to the start screen and leaves the corrected
    // street in the record.
    wizard->next();
    EXPECT_EQ(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenTrampolin"));
    EXPECT_EQ(KXCustomer::instance()->get(KXCustomerFieldType(37)), QStringLiteral("Hauptstraße"));
}

namespace {
struct PasswordCase
{
    const char* name;
    QString current;
    QString typed;
    QString repeated;
    bool nextEnabled;
    QString hint;
};

void PrintTo(const PasswordCase& password, std::ostream* os)
{
    *os << password.name;
}

class PasswordConditions : public MyAccountTasks, public ::testing::WithParamInterface<PasswordCase>
{
};
}

TEST_P(PasswordConditions, DecideNextAndHints)
{
    const PasswordCase& input = GetParam();
    logInToMyAccount();
    open(QStringLiteral("KXOrderWizardScreenMyAccountChangePassword"));

    edit("password_old")->setText(input.current);
    edit("password")->setText(input.typed);
    edit("password_repeat")->setText(input.repeated);

    EXPECT_EQ(wizard->nextButton()->isEnabled(), input.nextEnabled);
    const QString messages = child<QLabel>("passwordHintLabel")->text();
    // An empty hint stands for no message at all: the label then ends with its closing part. That
    // text is compared letter by letter, so it has to match the string of the screen exactly as it
    // stands.
    if (input.hint.isEmpty()) {
        EXPECT_TRUE(messages.endsWith(QStringLiteral("<br><br></i></hmtl>"))) << messages.toStdString();
    } else {
        EXPECT_TRUE(messages.contains(input.hint)) << messages.toStdString();
    }
}

// Hint and Next are independent of each other. Without a new password Next is closed and no hint
// is given; with the current password typed again a hint appears, yet Next stays open.
INSTANTIATE_TEST_SUITE_P(
    Conditions, PasswordConditions,
    ::testing::Values(
        PasswordCase{"WrongCurrent", TASKS_WRONG_PASSWORD, TASKS_NEW_PASSWORD, TASKS_NEW_PASSWORD, false,
                     QStringLiteral("Bitte geben Sie Ihr aktuelles Passwort ein.")},
        PasswordCase{"NoNewPassword", TASKS_PASSWORD, QString(), QString(), false, QString()},
        PasswordCase{"RepeatDiffers", TASKS_PASSWORD, TASKS_NEW_PASSWORD,
                     TASKS_OTHER_PASSWORD, false,
                     QStringLiteral("Die neu eingegebenen Passwörter stimmen nicht überein.")},
        PasswordCase{"SameAsCurrent", TASKS_PASSWORD, TASKS_PASSWORD,
                     TASKS_PASSWORD, true,
                     QStringLiteral("Das neu eingegebene Passwort stimmt mit Ihrem aktuellen Passwort überein.")}),
    [](const ::testing::TestParamInfo<PasswordCase>& info) { return std::string(info.param.name); });

TEST_F(MyAccountTasks, ChangedPasswordEmptiesTheFieldsAndTheStoredLoginFollows)
{
    logInToMyAccount(true);
    open(QStringLiteral("KXOrderWizardScreenMyAccountChangePassword"));
    edit("password_old")->setText(PASSWORD);
    edit("password")->setText(TASKS_NEW_PASSWORD);
    edit("password_repeat")->setText(TASKS_NEW_PASSWORD);
    // The pointers are taken now, because after Next the start screen is current and edit would no
    // longer find these fields.
    QLineEdit* current = edit("password_old");
    QLineEdit* typed = edit("password");

    wizard->next();

    EXPECT_EQ(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenTrampolin"));
    EXPECT_TRUE(current->text().isEmpty());
    EXPECT_TRUE(typed->text().isEmpty());
    // The record in memory is emptied first, so the password in field 3 can only come from the
    // stored login.
    KXCustomer::instance()->clearCustomer();
    ASSERT_TRUE(KXCustomer::instance()->loadlogin());
    EXPECT_EQ(KXCustomer::instance()->get(KXCustomerFieldType(3)), TASKS_NEW_PASSWORD);
}

TEST_F(MyAccountTasks, BackEmptiesThePasswordFields)
{
    logInToMyAccount();
    open(QStringLiteral("KXOrderWizardScreenMyAccountChangePassword"));
    edit("password_old")->setText(PASSWORD);
    edit("password")->setText(TASKS_NEW_PASSWORD);
    // Fetched before Back for the same reason as in the test above: edit looks on the current page
    // only.
    QLineEdit* current = edit("password_old");
    QLineEdit* typed = edit("password");

    wizard->back();

    EXPECT_TRUE(current->text().isEmpty());
    EXPECT_TRUE(typed->text().isEmpty());
}

namespace {
struct DeletionCase
{
    const char* name;
    int serverError;
    bool failureMessageEndsWithBreak;
    // What the screen offers when shown again.
    bool confirmationAgain;
};

void PrintTo(const DeletionCase& deletion, std::ostream* os)
{
    *os << deletion.name;
}

class RefusedDeletion : public MyAccountTasks, public ::testing::WithParamInterface<DeletionCase>
{
};
}

TEST_P(RefusedDeletion, ShowsTheFailureAndDecidesTheNextShow)
{
    const DeletionCase& refusal = GetParam();
    logInToMyAccount();
    open(QStringLiteral("KXOrderWizardScreenMyAccountDelete"));
    box("delete_account_confirmed")->setChecked(true);
    // Armed only after the login and the jump, so that the one failure meets the deletion and is
    // not used up by an earlier request.
    server.failNextRequests(1, refusal.serverError, 1, QStringLiteral("Offene Bestellungen"));

    wizard->next();

    const QLabel* message = child<QLabel>("failureMessageLabel");
    ASSERT_TRUE(message->isVisibleTo(wizard->currentPage()));
    EXPECT_TRUE(labelTexts(wizard->currentPage()).contains(QStringLiteral("<b>Ihr Konto kann nicht gelöscht werden.<b>")));
    // The two errors differ in how the message ends: with 20 a line break closes it, with 50 it
    // does not.
    EXPECT_EQ(message->text().endsWith(QStringLiteral("<br>")), refusal.failureMessageEndsWithBreak);
    // The refusal is told on the screen itself and not in a warning on top of it.
    EXPECT_TRUE(promptsOfKind(KXPrompt::Warning).isEmpty());

    // Called for its jump to the start screen, so that the deletion screen is really shown a
    // second time.
    visibleLinks();
    open(QStringLiteral("KXOrderWizardScreenMyAccountDelete"));
    EXPECT_EQ(box("delete_account_confirmed")->isVisibleTo(wizard->currentPage()), refusal.confirmationAgain);
}

// After error 20 the confirmation is gone when the screen is shown again. After error 50 it is
// offered once more, so the customer can try again.
INSTANTIATE_TEST_SUITE_P(Errors, RefusedDeletion,
                         ::testing::Values(DeletionCase{"KeptByTheServer", 20, true, false},
                                           DeletionCase{"OtherError", 50, false, true}),
                         [](const ::testing::TestParamInfo<DeletionCase>& info) { return std::string(info.param.name); });

TEST_F(MyAccountTasks, DeletedAccountTakesTheStoredLoginAndClosesOnNext)
{
    logInToMyAccount(true);
    // Makes sure that a login was stored at all; otherwise the empty keychain at the end would
    // prove nothing.
    ASSERT_FALSE(keychain->isEmpty());
    open(QStringLiteral("KXOrderWizardScreenMyAccountDelete"));
    EXPECT_FALSE(wizard->nextButton()->isEnabled());
    // next is called although its button is disabled: without the confirmation even this must not
    // send a deletion.
    wizard->next();
    EXPECT_TRUE(journalOf(QStringLiteral("deleteaccount_request")).isEmpty());

    box("delete_account_confirmed")->setChecked(true);
    wizard->next();
    // Gives the event loop time for what still runs after the server's answer before the page is
    // read.
    QTest::qWait(150);

    EXPECT_TRUE(labelTexts(wizard->currentPage()).contains(QStringLiteral("Ihr Konto wurde erfolgreich gelöscht.")));
    // With the account gone there is no way back into its tasks, so Next is all that remains and
    // becomes the button that closes the wizard.
    EXPECT_FALSE(wizard->backButton()->isEnabled());
    EXPECT_TRUE(wizard->nextButton()->isEnabled());
    EXPECT_EQ(wizard->nextButton()->text(), QStringLiteral("Schließen"));
    EXPECT_FALSE(KXCustomer::instance()->isLoginSavedToRegistry());
    EXPECT_TRUE(keychain->isEmpty());
}

TEST_F(MyAccountTasks, PaymentDataAreDeletedOnceAndThenReportedMissing)
{
    logInToMyAccount();
    open(QStringLiteral("KXOrderWizardScreenMyAccountDeletePaymentData"));
    EXPECT_EQ(wizard->nextButton()->text(), QStringLiteral("Bezahldaten löschen"));
    ASSERT_TRUE(wizard->nextButton()->isEnabled());

    wizard->next();
    QTest::qWait(150);

    EXPECT_TRUE(labelTexts(wizard->currentPage())
                    .contains(QStringLiteral("Ihre hinterlegten Bezahldaten wurden erfolgreich gelöscht.")));
    EXPECT_FALSE(wizard->nextButton()->isEnabled());
    // The screen is left and opened again, because the missing payment data are reported on a new
    // visit, while the first one still shows the success message.
    visibleLinks();
    open(QStringLiteral("KXOrderWizardScreenMyAccountDeletePaymentData"));
    EXPECT_TRUE(labelTexts(wizard->currentPage()).contains(QStringLiteral("Sie haben aktuell keine Bezahldaten hinterlegt.")));
    EXPECT_FALSE(wizard->nextButton()->isEnabled());
}

namespace {
struct PackCase
{
    const char* name;
    QList<int> articleIds;
    // One summary row for each run of equal article ids that stand next to each other.
    int summaryRows;
};

void PrintTo(const PackCase& packs, std::ostream* os)
{
    *os << packs.name;
}

class FotoPacks : public MyAccountTasks
{
protected:
    // Its catalogue: 5001 a photo print of group 2 "Fotoabzüge", 1001 a photo book.
    KXCartFixture catalogue;
};

class FotoPackTable : public FotoPacks, public ::testing::WithParamInterface<PackCase>
{
};
}

TEST_P(FotoPackTable, SumsPacksOfOneArticleThatFollowEachOther)
{
    KXFotopacks packs;
    for (int articleId : GetParam().articleIds)
        packs << KXFotopack(articleId, 10, QDateTime(QDate(2027, 6, 30), QTime(0, 0)));
    adopt(KXOrderWizardFactory::instance()->createMyAccountWizard(0x40a901));
    // The packs go straight into the customer record, so the table can be built without a login or
    // an answer from the server.
    KXCustomer::instance()->setFotopacks(packs);
    auto* screen = static_cast<KXOrderWizardScreenMyAccountShowFotoPacks*>(
        screenNamed(wizard.get(), QStringLiteral("KXOrderWizardScreenMyAccountShowFotoPacks")));

    const QString table = screen->buildFotoPackTable();

    EXPECT_EQ(table.count(QStringLiteral("Gesamt:")), GetParam().summaryRows) << table.toStdString();
    if (packs.isEmpty()) {
        EXPECT_EQ(table, QStringLiteral("Sie besitzen kein gültiges Fotopaket."));
    }
}

// Three packs of 5001 followed by one of 1001 make two runs and so two sums. 5001, 1001, 5001
// makes three, since equal articles that do not follow each other are not added up. Without packs
// there is no sum, only the sentence.
INSTANTIATE_TEST_SUITE_P(Packs, FotoPackTable,
                         ::testing::Values(PackCase{"AAAB", {5001, 5001, 5001, 1001}, 2},
                                           PackCase{"ABA", {5001, 1001, 5001}, 3}, PackCase{"None", {}, 0}),
                         [](const ::testing::TestParamInfo<PackCase>& info) { return std::string(info.param.name); });

TEST_F(FotoPacks, TableNamesTheShippingGroupOfPrints)
{
    adopt(KXOrderWizardFactory::instance()->createMyAccountWizard(0x40a901));
    KXCustomer::instance()->setFotopacks({KXFotopack(5001, 40, QDateTime(QDate(2027, 6, 30), QTime(0, 0)))});
    auto* screen = static_cast<KXOrderWizardScreenMyAccountShowFotoPacks*>(
        screenNamed(wizard.get(), QStringLiteral("KXOrderWizardScreenMyAccountShowFotoPacks")));

    const QString table = screen->buildFotoPackTable();

    // The article's own name is followed by the name of its shipping group, which comes from the
    // catalogue of the cart fixture.
    EXPECT_TRUE(table.contains(KXCartFixture::article(5001).name() + QStringLiteral(" Fotoabzüge")))
        << table.toStdString();
    EXPECT_TRUE(table.contains(QStringLiteral("40 Fotos"))) << table.toStdString();
}

namespace {
struct PackLinkCase
{
    const char* name;
    QList<int> discountModels;
    bool withPack;
    bool withOrders;
    // Only the links in these two lists are checked; others on the start screen may be there or
    // not.
    QStringList shown;
    QStringList hidden;
};

void PrintTo(const PackLinkCase& links, std::ostream* os)
{
    *os << links.name;
}

class PacksAndOrdersLinks : public MyAccountTasks, public ::testing::WithParamInterface<PackLinkCase>
{
};
}

TEST_P(PacksAndOrdersLinks, FollowTheShopAndTheAccount)
{
    const PackLinkCase& links = GetParam();
    // The account has to be complete before logInToMyAccount, as the start screen shown after the
    // login decides about its links from it.
    KXLoopbackScenario scenario = server.scenario();
    if (links.withPack)
        scenario.accounts[0].fotopacks = QJsonArray{QJsonObject{{QStringLiteral("article_id"), 5011},
                                                                {QStringLiteral("residual"), 20},
                                                                {QStringLiteral("valid_until"), QStringLiteral("2027-06-30")}}};
    // SetUp has given Erika one order, so only the case without orders has to change anything
    // here.
    if (!links.withOrders)
        scenario.accounts[0].orders = QJsonArray();
    server.setScenario(scenario);
    // Replaces the list from SetUp, so the case alone decides which models the shop supports.
    KXOrderingDetails::instance()->setSupportedDicountModels(links.discountModels);
    logInToMyAccount();

    const QStringList visible = visibleLinks();

    for (const QString& link : links.shown)
        EXPECT_TRUE(visible.contains(link)) << link.toStdString();
    for (const QString& link : links.hidden)
        EXPECT_FALSE(visible.contains(link)) << link.toStdString();
}

// The link to the packs needs both sides: in NoPackModel the account has a pack but the shop no
// model, in NoPackNoOrders the shop has the model but no pack was added. The link to the orders
// depends on the orders alone and stays in NoPackModel.
INSTANTIATE_TEST_SUITE_P(
    Accounts, PacksAndOrdersLinks,
    ::testing::Values(
        PackLinkCase{"PackAndOrders", {512}, true, true,
                 {QStringLiteral("toPhotoPacksScreenButton"), QStringLiteral("toOrderesScreenButton")}, {}},
        PackLinkCase{"NoPackModel", {}, true, true, {QStringLiteral("toOrderesScreenButton")},
                 {QStringLiteral("toPhotoPacksScreenButton")}},
        PackLinkCase{"NoPackNoOrders", {512}, false, false, {},
                 {QStringLiteral("toPhotoPacksScreenButton"), QStringLiteral("toOrderesScreenButton")}}),
    [](const ::testing::TestParamInfo<PackLinkCase>& info) { return std::string(info.param.name); });

TEST_F(MyAccountTasks, OrdersAreFetchedAtEveryStartScreenAndShown)
{
    logInToMyAccount();
    // The login may already have fetched orders, so the count is taken as the starting point, and
    // the return to the start screen has to add exactly one.
    const int fetchedAtLogin = journalOf(QStringLiteral("orderinfolist_request")).size();
    visibleLinks();
    EXPECT_EQ(journalOf(QStringLiteral("orderinfolist_request")).size(), fetchedAtLogin + 1);

    open(QStringLiteral("KXOrderWizardScreenMyAccountShowOrders"));

    EXPECT_TRUE(child<QLabel>("ordersLabel")->text().contains(QStringLiteral("B-4711")));
    EXPECT_FALSE(wizard->nextButton()->isVisible());
}

TEST_F(MyAccountTasks, NoPasswordOrSessionIdReachesSettingsOrLog)
{
    logInToMyAccount(true);
    // Taken before the password change, so the search below looks for the session of the login
    // even if a later step should replace it.
    const QString sessionId = KXXTCISession::instance()->sessionID();
    ASSERT_FALSE(sessionId.isEmpty());
    open(QStringLiteral("KXOrderWizardScreenMyAccountChangePassword"));
    edit("password_old")->setText(PASSWORD);
    edit("password")->setText(TASKS_NEW_PASSWORD);
    edit("password_repeat")->setText(TASKS_NEW_PASSWORD);
    wizard->next();
    visibleLinks();

    // The same search as in TearDown, but made while the customer is still logged in and the login
    // is remembered, when the most could have been written down.
    expectNoSecretStored({PASSWORD, TASKS_NEW_PASSWORD, sessionId});
}
