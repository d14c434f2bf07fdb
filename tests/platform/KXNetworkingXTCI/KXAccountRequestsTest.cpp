/*
 * Runs login, registration, password, update and end-of-session requests against the loopback
 * server and checks the error code, the prompts, the session and the customer record. Small
 * helpers put an action or a list of actions into a controller, run it and hand back its error,
 * while login goes through the order processor. Registration and code entry take their input from
 * the customer singleton, so its numbered fields are filled before the action is created. Within a
 * test, the session left by one step is what the next step works on.
 */
#include "KXAccountFixture.h"

#include "KXCredentials.h"
#include "KXCustomer.h"
#include "KXCustomerAddress.h"
#include "KXNetworkingAction.h"
#include "KXNetworkingController.h"
#include "KXNetworkingFactory.h"
#include "KXOrderProcessor.h"
#include "KXRequest.h"
#include "KXXTCIAbortReason.h"
#include "KXXTCISession.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
const QString ERIKA = QStringLiteral("erika@example.com");
const QString ERIKA_PASSWORD = QStringLiteral("Tulpe-4711");
// Not among the scenario's accounts, so a registration finds the address free.
const QString NEW_CUSTOMER = QStringLiteral("neu@example.com");
const QString NEW_PASSWORD = QStringLiteral("Rose-0815");
// Handed to the server in the scenario, so a test knows the mailed code without reading a mail.
const QString DOI_CODE = QStringLiteral("246810");

// Drops the result of run(), as the callers judge by the error: code 7 is an answer worth checking
// although it does not count as a failure. The error is returned by value, since the controller
// ends with this function.
KXNetworkingError runOver(KXNetworkingAction* action)
{
    KXNetworkingController controller(action);
    controller.run();
    return controller.error();
}

KXNetworkingError runOver(const QList<KXNetworkingAction*>& actions)
{
    KXNetworkingController controller(actions);
    controller.run();
    return controller.error();
}

// A login that succeeds leaves the shared session logged in, and later steps of a test build on
// that.
KXNetworkingError login(const QString& email, const QString& password)
{
    return KXOrderProcessor(0).login(KXCredentials(email, password));
}

// Fields 1, 3 and 6 (address, password and opt-in step) are set on the customer as a whole, field
// 32 on the new billing address. The insert actions take no arguments, so whatever they are to
// send must be in the record before they run.
void fillRegistration(const QString& email, const QString& doiMode)
{
    KXCustomer* customer = KXCustomer::instance();
    customer->set(KXCustomerFieldType(1), email);
    customer->set(KXCustomerFieldType(3), NEW_PASSWORD);
    customer->set(KXCustomerFieldType(6), doiMode);
    customer->set(KXCustomerFieldType(32), QStringLiteral("Jonas"), KXCustomerAddress::newBillingAddressId());
}

// With "none" the account is ready at once and the answer is code 0; with "sendhash" it is code 7
// until the mailed code has been entered.
KXNetworkingError registerNew(const QString& doiMode)
{
    fillRegistration(NEW_CUSTOMER, doiMode);
    return runOver(KXNetworkingFactory::createUserInsertActionList());
}

// Needs the session of an earlier registration or login. Field 6 turns the update into a code
// check, and field 5 carries the code.
KXNetworkingError authenticate(const QString& code)
{
    KXCustomer::instance()->set(KXCustomerFieldType(6), QStringLiteral("authenticate"));
    KXCustomer::instance()->set(KXCustomerFieldType(5), code);
    return runOver(KXNetworkingFactory::createUserUpdateAction(QString()));
}
}

KXLoopbackScenario AccountsAgainstLoopbackServer::scenario()
{
    KXLoopbackScenario scenario;
    QString error;
    // The three values go in with one arg() call, which replaces all places in a single pass, so a
    // percent sign in a value would not be taken for a place. %3 occurs three times: the accounts
    // share one password, and a login test has to change only the address.
    scenario.parse(QStringLiteral(R"({"doi_code": "%1", "accounts": [
                       {"email": "%2", "password": "%3", "fields": {"32": "Erika", "34": "Muster"}},
                       {"email": "offen@example.com", "password": "%3", "double_opt_in": true},
                       {"email": "zurueck@example.com", "password": "%3", "email_bounced": true}]})")
                       .arg(DOI_CODE, ERIKA, ERIKA_PASSWORD)
                       .toUtf8(),
                   &error);
    return scenario;
}

struct AccountCase
{
    const char* name;
    // A plain function pointer, so a row's lambda cannot capture anything and works with the
    // constants and helpers above.
    KXNetworkingError (*steps)();
    int code;
    // Kept apart from the code, because a code other than 0 need not be a failure: 7 comes with
    // false, 3, 5 and 6 with true.
    bool failed;
    // Warnings the networking controller showed.
    int warnings;
    // The state after the last step. It can be true although the code is 7, as an account with an
    // open opt-in still gets a session.
    bool loggedIn;
};

// GoogleTest finds this overload through the row's type. Without it a failing row would be printed
// as raw bytes, pointers included.
void PrintTo(const AccountCase& row, std::ostream* os)
{
    *os << row.name;
}

// The base fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AccountRequests : public AccountsAgainstLoopbackServer, public ::testing::WithParamInterface<AccountCase>
{
};

TEST_P(AccountRequests, AnswerAndWhatTheUserSees)
{
    const AccountCase& row = GetParam();

    const KXNetworkingError error = row.steps();

    EXPECT_EQ(error.errorCode(), row.code);
    EXPECT_EQ(error.errorOccurred(), row.failed);
    // Counts the prompts of all steps in the row, so a registration that goes before the checked
    // step must not have warned either.
    EXPECT_EQ(KXRequest::recordedPrompts().size(), row.warnings);
    EXPECT_EQ(KXXTCISession::instance()->isLoggedIn(), row.loggedIn);
}

// A wrong password and an unknown address both give code 3, and a request for a new password gives
// code 0 whether or not the address is known.
INSTANTIATE_TEST_SUITE_P(
    Table, AccountRequests,
    ::testing::Values(
        AccountCase{"LoginOk", [] { return login(ERIKA, ERIKA_PASSWORD); }, 0, false, 0, true},
        AccountCase{"LoginWrongPassword", [] { return login(ERIKA, QStringLiteral("falsch")); }, 3, true, 1, false},
        AccountCase{"LoginUnknownAddress", [] { return login(QStringLiteral("wer@example.com"), ERIKA_PASSWORD); }, 3,
                    true, 1, false},
        AccountCase{"LoginDoubleOptInOpen", [] { return login(QStringLiteral("offen@example.com"), ERIKA_PASSWORD); },
                    7, false, 0, true},
        AccountCase{"InsertOk", [] { return registerNew(QStringLiteral("none")); }, 0, false, 0, true},
        AccountCase{"InsertDoubleOptIn", [] { return registerNew(QStringLiteral("sendhash")); }, 7, false, 0, true},
        AccountCase{"InsertEmailInUse",
                    [] {
                        // The scenario holds the address in lower case. Code 5 for the upper-case
                        // form shows that letter case does not make it a different account.
                        fillRegistration(ERIKA.toUpper(), QStringLiteral("none"));
                        return runOver(KXNetworkingFactory::createUserInsertActionList());
                    },
                    5, true, 1, false},
        AccountCase{"AuthenticateRightCode",
                    [] {
                        // The error of this step, code 7, is dropped; the row judges the last step
                        // alone.
                        registerNew(QStringLiteral("sendhash"));
                        return authenticate(DOI_CODE);
                    },
                    0, false, 0, true},
        AccountCase{"AuthenticateWrongCode",
                    [] {
                        registerNew(QStringLiteral("sendhash"));
                        // Any code but DOI_CODE will do here: the opt-in stays open with code 7,
                        // and the session stays logged in.
                        return authenticate(QStringLiteral("111111"));
                    },
                    7, false, 0, true},
        AccountCase{"SendHashAgain",
                    [] {
                        registerNew(QStringLiteral("sendhash"));
                        // The same mode that gives code 7 on registration gives code 0 on an
                        // update, as here it only asks for another mail.
                        KXCustomer::instance()->set(KXCustomerFieldType(6), QStringLiteral("sendhash"));
                        return runOver(KXNetworkingFactory::createUserUpdateAction(QString()));
                    },
                    0, false, 0, true},
        AccountCase{"UserInfoWithoutLogin", [] { return runOver(KXNetworkingFactory::createUserInfoAction()); }, 6,
                    true, 1, false},
        AccountCase{"NewPasswordKnownAddress",
                    [] { return runOver(KXNetworkingFactory::createRequestNewPasswordActionList(ERIKA)); }, 0, false,
                    0, false},
        AccountCase{"NewPasswordUnknownAddress",
                    [] {
                        return runOver(
                            KXNetworkingFactory::createRequestNewPasswordActionList(QStringLiteral("wer@example.com")));
                    },
                    0, false, 0, false}),
    [](const ::testing::TestParamInfo<AccountCase>& info) { return std::string(info.param.name); });

TEST_F(AccountsAgainstLoopbackServer, DoubleOptInClosesOnlyWithTheMailedCode)
{
    ASSERT_EQ(registerNew(QStringLiteral("sendhash")).errorCode(), 7);
    EXPECT_EQ(authenticate(QStringLiteral("135790")).errorCode(), 7);
    // A fresh login asks the server again, so code 7 shows that the wrong code did not close the
    // opt-in there either.
    EXPECT_EQ(login(NEW_CUSTOMER, NEW_PASSWORD).errorCode(), 7);

    // Runs on the session of the login above, so the code is accepted outside the session that
    // registered the account.
    EXPECT_EQ(authenticate(DOI_CODE).errorCode(), 0);

    EXPECT_EQ(login(NEW_CUSTOMER, NEW_PASSWORD).errorCode(), 0);
}

TEST_F(AccountsAgainstLoopbackServer, UpdatedRecordComesBackWithTheNextLogin)
{
    ASSERT_FALSE(login(ERIKA, ERIKA_PASSWORD).errorOccurred());
    ASSERT_FALSE(runOver(KXNetworkingFactory::createUserInfoAction()).errorOccurred());
    ASSERT_EQ(KXCustomer::instance()->get(KXCustomerFieldType(32)), QStringLiteral("Erika"));
    KXCustomer::instance()->set(KXCustomerFieldType(45), QStringLiteral("Köln"));
    // The update is told by id, in text form, which address it is to write, so the record has to
    // be loaded first.
    const QString billing = QString::number(KXCustomer::instance()->billingAddressId());
    ASSERT_FALSE(runOver(KXNetworkingFactory::createUserUpdateAction(billing)).errorOccurred());

    // Emptied, so that the values checked below can only have come from the server and not from
    // what was set above.
    KXCustomer::instance()->clear();
    ASSERT_FALSE(login(ERIKA, ERIKA_PASSWORD).errorOccurred());
    ASSERT_FALSE(runOver(KXNetworkingFactory::createUserInfoAction()).errorOccurred());

    EXPECT_EQ(KXCustomer::instance()->get(KXCustomerFieldType(1)), ERIKA);
    EXPECT_EQ(KXCustomer::instance()->get(KXCustomerFieldType(34)), QStringLiteral("Muster"));
    EXPECT_EQ(KXCustomer::instance()->get(KXCustomerFieldType(45)), QStringLiteral("Köln"));
    // The server never hands a password back.
    EXPECT_TRUE(KXCustomer::instance()->get(KXCustomerFieldType(3)).isEmpty());
    // The flag is set for one scenario account only, and it is not this one.
    EXPECT_FALSE(KXCustomer::instance()->emailBounced());
}

TEST_F(AccountsAgainstLoopbackServer, RegisteredAccountHoldsTheNewBillingAddress)
{
    ASSERT_FALSE(registerNew(QStringLiteral("none")).errorOccurred());
    // Empties the customer record but leaves the session alone: the registration has already
    // logged in, so the next request needs no login.
    KXCustomer::instance()->clear();

    ASSERT_FALSE(runOver(KXNetworkingFactory::createUserInfoAction()).errorOccurred());

    EXPECT_EQ(KXCustomer::instance()->get(KXCustomerFieldType(32)), QStringLiteral("Jonas"));
    EXPECT_EQ(KXCustomer::instance()->get(KXCustomerFieldType(1)), NEW_CUSTOMER);
}

TEST_F(AccountsAgainstLoopbackServer, UserInfoTellsOfABouncedAddress)
{
    // A bounced address does not hinder the login; the flag is read after the user info request.
    ASSERT_FALSE(login(QStringLiteral("zurueck@example.com"), ERIKA_PASSWORD).errorOccurred());

    ASSERT_FALSE(runOver(KXNetworkingFactory::createUserInfoAction()).errorOccurred());

    EXPECT_TRUE(KXCustomer::instance()->emailBounced());
}

TEST_F(AccountsAgainstLoopbackServer, ChangedPasswordAndLoginTakeEffect)
{
    ASSERT_FALSE(login(ERIKA, ERIKA_PASSWORD).errorOccurred());
    const QString newEmail = QStringLiteral("erika.neu@example.com");
    // The first flag goes with the new address, the second with the new password. Each call
    // changes one of them and leaves the other's text empty.
    ASSERT_FALSE(runOver(KXNetworkingFactory::createUserUpdateLoginAction(true, false, false, newEmail, QString(), QString()))
                     .errorOccurred());
    ASSERT_FALSE(runOver(KXNetworkingFactory::createUserUpdateLoginAction(false, true, false, QString(), NEW_PASSWORD, QString()))
                     .errorOccurred());

    // Each half of the old login is tried: the old address fails, the new address with the old
    // password fails, and only the new pair gives code 0.
    EXPECT_EQ(login(ERIKA, ERIKA_PASSWORD).errorCode(), 3);
    EXPECT_EQ(login(newEmail, ERIKA_PASSWORD).errorCode(), 3);
    EXPECT_EQ(login(newEmail, NEW_PASSWORD).errorCode(), 0);
}

TEST_F(AccountsAgainstLoopbackServer, NewPasswordIsMailedOnlyToKnownAddressesWithTheSameAnswer)
{
    KXNetworkingController known(KXNetworkingFactory::createRequestNewPasswordActionList(ERIKA));
    KXNetworkingController unknown(KXNetworkingFactory::createRequestNewPasswordActionList(QStringLiteral("wer@example.com")));
    ASSERT_TRUE(known.run());
    ASSERT_TRUE(unknown.run());

    // Two requests, one mail: the known address got it, and the unknown one was still answered
    // without an error.
    EXPECT_EQ(server.passwordMails(), 1);
    const KXLoopbackJournal::Entry last = server.journal().last();
    // The known address was asked for first, so its entry is the older of the two. This holds as
    // long as each run ends with a single new journal entry.
    const KXLoopbackJournal::Entry before = server.journal().at(server.journal().size() - 2);
    EXPECT_EQ(last.toJson().value(QStringLiteral("details")), before.toJson().value(QStringLiteral("details")));
    EXPECT_EQ(last.errorCode, before.errorCode);
}

struct EndCase
{
    const char* name;
    bool ordered;
    // Goes into the journal as a number. "Ordered" and "CancelledOnLogin" both have 0, so the
    // ordered flag alone tells them apart.
    int reason;
};

void PrintTo(const EndCase& row, std::ostream* os)
{
    *os << row.name;
}

// Takes the parameter interface alone, for the same reason as AccountRequests.
class EndSession : public AccountsAgainstLoopbackServer, public ::testing::WithParamInterface<EndCase>
{
};

TEST_P(EndSession, JournalRecordsOrderedAndReasonAndTheSessionIsGone)
{
    // Without an open session the end request would not be sent and there would be no entry to
    // look at.
    ASSERT_FALSE(login(ERIKA, ERIKA_PASSWORD).errorOccurred());

    KXNetworkingController controller(KXNetworkingFactory::createEndSessionAction(
        GetParam().ordered, KXXTCIAbortReason(GetParam().reason, QStringLiteral("Seite lädt nicht"))));
    ASSERT_TRUE(controller.run());

    // Copied before the user info request at the end of the test, which could add an entry of its
    // own.
    const KXLoopbackJournal::Entry entry = server.journal().last();
    EXPECT_EQ(entry.request, QStringLiteral("endsession_request"));
    EXPECT_EQ(entry.details.value(QStringLiteral("ordered")).toBool(), GetParam().ordered);
    EXPECT_EQ(entry.details.value(QStringLiteral("abort_reason")).toInt(), GetParam().reason);
    EXPECT_TRUE(entry.details.value(QStringLiteral("known_session")).toBool());
    EXPECT_FALSE(KXXTCISession::instance()->isOpen());
    // Code 6 is also what a user info request gets when nobody has logged in, so the ended session
    // is of no more use.
    EXPECT_EQ(runOver(KXNetworkingFactory::createUserInfoAction()).errorCode(), 6);
}

INSTANTIATE_TEST_SUITE_P(Table, EndSession,
                         ::testing::Values(EndCase{"Ordered", true, 0}, EndCase{"CancelledOnLogin", false, 0},
                                           EndCase{"DialogClosed", false, 1}, EndCase{"PaymentProblems", false, 32}),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(AccountsAgainstLoopbackServer, EndingWithoutASessionSendsNothing)
{
    // Taken before the run and compared afterwards: run() reports success here although nothing
    // reached the server.
    const int journaled = server.journal().size();

    KXNetworkingController controller(KXNetworkingFactory::createEndSessionAction(false, KXXTCIAbortReason()));

    EXPECT_TRUE(controller.run());
    EXPECT_EQ(server.journal().size(), journaled);
}

TEST_F(AccountsAgainstLoopbackServer, JournalFileHoldsNoPasswordCodeOrSession)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("journal.jsonl"));
    // Set before the first request, so that every step below is written to the file.
    ASSERT_TRUE(server.setJournalFile(path));

    login(ERIKA, QStringLiteral("falsch-1"));
    login(ERIKA, ERIKA_PASSWORD);
    // Read here, because the registration that follows may replace the session.
    const QString sessionId = KXXTCISession::instance()->sessionID();
    registerNew(QStringLiteral("sendhash"));
    authenticate(DOI_CODE);
    runOver(KXNetworkingFactory::createEndSessionAction(false, KXXTCIAbortReason(8, QStringLiteral("Freitext-x"))));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString journal = QString::fromUtf8(file.readAll());
    // An empty journal would contain none of the secrets and pass without proving anything.
    ASSERT_FALSE(journal.isEmpty());
    // Every string contains the empty string, so an empty id would make the search below fail for
    // the wrong reason.
    ASSERT_FALSE(sessionId.isEmpty());
    for (const QString& secret : {QStringLiteral("falsch-1"), ERIKA_PASSWORD, NEW_PASSWORD, DOI_CODE, sessionId,
                                  QStringLiteral("Freitext-x")})
        EXPECT_FALSE(journal.contains(secret)) << secret.toStdString();
}
