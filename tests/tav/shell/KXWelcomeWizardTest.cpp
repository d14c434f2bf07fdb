/*
 * Simulates starts of the program and checks when the consent page appears, which log lines and
 * reports it causes, and how the stored answer steers the usage log. A test prepares the shared
 * singletons (settings, key account, configuration), sets the replies with answer(), then calls
 * start(). The results are read from the prompts recorded by KXPromptScript and from the log lines
 * gathered in the fixture. The replies must be in place before start(), since the prompts come up
 * during it. The singletons outlive a test, so SetUp() and TearDown() bring them to a known state.
 */
#include "KXApplicationConfig.h"
#include "KXApplicationController.h"
#include "KXBugFixSettings.h"
#include "KXCrashReportSender.h"
#include "KXGeneralSettings.h"
#include "KXGenericKeyAccountController.h"
#include "KXKeyAccount.h"
#include "KXFotoModeStartParameter.h"
#include "KXLogger.h"
#include "KXProgramStartHandler.h"
#include "KXPromptScript.h"
#include "KXWelcomeWizard.h"
#include "KXWelcomeWizardController.h"
#include "KXWelcomeWizardData.h"
#include "KXTestMainWindow.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Object names by which the replies in answer() and the prompt counts recognise a dialog.
const QString WIZARD = QStringLiteral("KXWelcomeWizard");
const QString PARTNER_CHOICE = QStringLiteral("selectKeyAccount");
}

// Each test begins with cleared settings, the account 6822, not generic, and a configuration that
// allows logging.
class WelcomeWizard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KXGeneralSettings::instance()->clearAllSettings();
        KXWelcomeWizardController::deleteInstance();
        KXKeyAccount* account = KXKeyAccount::instance();
        // Read before setAccount() overwrites it, so that TearDown() can put it back.
        myKeyAccount = account->keyAccountId();
        setAccount(QStringLiteral("6822"), false);
        allowLogging(true);
        myConnection = QObject::connect(KXLogger::instance(), &KXLogger::newLoggedLine, [this](const QString& line) {
            // Other log lines are left out, because the tests compare the whole list, order
            // included.
            if (line.startsWith(QStringLiteral("TAV LOGDECISION")) || line.startsWith(QStringLiteral("REPORT NOT SENT")))
                lines << line;
        });
    }
    void TearDown() override
    {
        // The lambda holds this fixture's address and the logger lives on, so the connection must
        // end before the fixture does.
        QObject::disconnect(myConnection);
        setAccount(myKeyAccount, false);
        KXApplicationConfig::instance()->reload();
        KXPromptScript::reset();
        // A start with a stored refusal switches the log off, which would carry over into the next
        // test.
        KXLogger::instance()->setLogging(true);
        KXWelcomeWizardController::deleteInstance();
    }

    // Changes only the id and the generic flags; the store id and review URL are passed back as
    // they were.
    void setAccount(const QString& id, bool generic)
    {
        KXKeyAccount* account = KXKeyAccount::instance();
        account->set(id, account->storeId(), account->storeReviewUrl());
        account->setGeneric(generic, generic);
    }
    // Writes a small configuration that allows the accounts 6822 and 10422 and loads it in place
    // of the current one. A second call in the same test overwrites the file. A failed open ends
    // only this helper, not the test that called it.
    void allowLogging(bool allowed)
    {
        const QString path = myDir.filePath(QStringLiteral("default.xml"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<config><allowLogOnShutdown enabled=\"%1\" allowableAccounts=\"6822,10422\"/></config>")
                       .arg(allowed ? QStringLiteral("true") : QStringLiteral("false"))
                       .toUtf8());
        // Closed before loading, so that the buffered text is on disk when the file is read.
        file.close();
        KXApplicationConfig::instance()->loadFrom(path);
    }
    // Answers the consent page, and the partner choice with the given id
    // (none: cancelled).
    static void answer(bool consent, const QString& partner = QString())
    {
        // Captured by value, because the answerer is called after answer() has returned.
        KXRequest::setAnswerer([consent, partner](const KXPrompt& prompt) {
            if (prompt.objectName == WIZARD)
                return consent ? KXPromptAnswer::acceptedDialog() : KXPromptAnswer::cancelled();
            if (prompt.objectName == PARTNER_CHOICE && !partner.isEmpty())
                return KXPromptAnswer::entered(partner);
            // Also reached by a partner choice without an id, and by prompts a test did not
            // foresee.
            return KXPromptAnswer::cancelled();
        });
    }
    // A start of the program: a new process shows the wizard once.
    static void start()
    {
        // Dropping the controller forgets that the page was shown in this run, while the settings
        // keep the counter and the answer, as they would between two processes.
        KXWelcomeWizardController::deleteInstance();
        KXWelcomeWizardController::instance()->showWelcomeWizard();
    }

    QStringList lines;

private:
    QTemporaryDir myDir;
    QString myKeyAccount;
    QMetaObject::Connection myConnection;
};

TEST_F(WelcomeWizard, FirstStartShowsTheConsentPageAndRecordsTheAnswer)
{
    answer(true);
    start();

    EXPECT_EQ(KXPromptScript::promptsNamed(WIZARD).size(), 1);
    // The counter is already 1 when the page is announced, and the answer is logged last, with the
    // same count.
    EXPECT_EQ(lines, (QStringList{QStringLiteral("TAV LOGDECISION:showing SHOWNCOUNTER:1"),
                                  QStringLiteral("REPORT NOT SENT (no server)"),
                                  QStringLiteral("TAV LOGDECISION:yes SHOWNCOUNTER:1")}));
    // The sender's list may still hold reports of earlier tests, so only the newest is compared.
    EXPECT_EQ(KXCrashReportSender::instance()->unsentReports().last(), QStringLiteral("Usagedata:1 C:1"));
    EXPECT_EQ(KXGeneralSettings::instance()->sendLogOnShutDownDecision(), KXDecision(1));
    EXPECT_EQ(KXGeneralSettings::instance()->userHasSeenWelcomeWizardCounter(), 1);
}

TEST_F(WelcomeWizard, RefusedPageShowsAtTheNextStartAndThenNeverAgain)
{
    answer(false);
    start();
    start();
    // The counter stands at 2 by now, so this start shows no page and adds no lines.
    start();

    EXPECT_EQ(KXPromptScript::promptsNamed(WIZARD).size(), 2);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("TAV LOGDECISION:showing SHOWNCOUNTER:1"),
                                  QStringLiteral("REPORT NOT SENT (no server)"),
                                  QStringLiteral("TAV LOGDECISION:no SHOWNCOUNTER:1"),
                                  QStringLiteral("TAV LOGDECISION:showing SHOWNCOUNTER:2"),
                                  QStringLiteral("REPORT NOT SENT (no server)"),
                                  QStringLiteral("TAV LOGDECISION:no SHOWNCOUNTER:2")}));
    EXPECT_EQ(KXCrashReportSender::instance()->unsentReports().mid(
                  KXCrashReportSender::instance()->unsentReports().size() - 2),
              (QStringList{QStringLiteral("Usagedata:0 C:1"), QStringLiteral("Usagedata:0 C:2")}));
    EXPECT_EQ(KXGeneralSettings::instance()->sendLogOnShutDownDecision(), KXDecision(2));
}

// A new process starts with the usage log on; the stored answer decides
// at every later start, also when the page is no longer shown.
TEST_F(WelcomeWizard, TheStoredAnswerSwitchesTheUsageLogAtLaterStarts)
{
    for (const bool consent : {false, true}) {
        // Puts the counter and the answer back, so that the second round shows the page again.
        KXGeneralSettings::instance()->clearAllSettings();
        answer(consent);
        start();
        start();
        // Forced on, so that the last start has to apply the stored answer itself. After two
        // refusals the counter is used up, and after a consent the page is settled, so no page
        // appears there in either round.
        KXLogger::instance()->setLogging(true);
        start();
        EXPECT_EQ(KXLogger::instance()->isLogging(), consent) << (consent ? "consent" : "refusal");
    }
}

TEST_F(WelcomeWizard, PageShowsOnlyOncePerRun)
{
    // A refusal leaves the page due at the next start, so only the once-per-run rule can hold back
    // the second call.
    answer(false);
    start();
    // Entering the photo prints mode later in the same run.
    KXWelcomeWizardController::instance()->showWelcomeWizard();

    EXPECT_EQ(KXPromptScript::promptsNamed(WIZARD).size(), 1);
}

// One row of the table below: the state before a start and whether the page is then expected.
struct ConsentCase
{
    const char* name;
    int shownBefore;
    // 0 is no answer yet, 1 a consent, 2 a refusal.
    int decision;
    bool generic;
    const char* keyAccount;
    bool loggingAllowed;
    bool shown;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second Test base
// beside the fixture's.
class WelcomeWizardConsent : public WelcomeWizard, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(WelcomeWizardConsent, ShowsThePageOnlyWhenEveryConditionHolds)
{
    const ConsentCase& c = GetParam();
    KXGeneralSettings* settings = KXGeneralSettings::instance();
    for (int i = 0; i < c.shownBefore; ++i)
        settings->incrementUserHasSeenWelcomeWizardCounter();
    // With 0 the setter is not called, since either of its values would count as an answer.
    if (c.decision != 0)
        settings->setSendTrackingDataToBrix(c.decision == 1);
    setAccount(QString::fromLatin1(c.keyAccount), c.generic);
    // A generic account already configured: no partner choice in the way.
    if (c.generic)
        KXGenericKeyAccountController::instance()->writeEntry(QStringLiteral("configuredKeyAccount"),
                                                              QString::fromLatin1(c.keyAccount));
    allowLogging(c.loggingAllowed);
    answer(false);

    start();

    EXPECT_EQ(KXPromptScript::promptsNamed(WIZARD).size(), c.shown ? 1 : 0);
    // The line carries the count including this showing: with shownBefore 1 it reads
    // SHOWNCOUNTER:2.
    EXPECT_EQ(lines.contains(QStringLiteral("TAV LOGDECISION:showing SHOWNCOUNTER:%1").arg(c.shownBefore + 1)), c.shown);
}

// Each row that expects no page breaks one condition: two showings used up, a consent given, a
// generic account not on the list, or logging not allowed. A refusal does not block, and an
// account that is not generic passes even when unlisted, as 999 does. The id "6822 " with its
// trailing space shows that ids are compared untrimmed.
INSTANTIATE_TEST_SUITE_P(
    Cases, WelcomeWizardConsent,
    ::testing::Values(ConsentCase{"counter0", 0, 0, false, "6822", true, true},
                      ConsentCase{"counter1", 1, 0, false, "6822", true, true},
                      ConsentCase{"counter2", 2, 0, false, "6822", true, false},
                      ConsentCase{"alreadyYes", 0, 1, false, "6822", true, false},
                      ConsentCase{"alreadyNo", 0, 2, false, "6822", true, true},
                      ConsentCase{"otherAccount", 0, 0, false, "999", true, true},
                      ConsentCase{"genericAllowedAccount", 0, 0, true, "10422", true, true},
                      ConsentCase{"genericOtherAccount", 0, 0, true, "999", true, false},
                      ConsentCase{"genericExactMatchOnly", 0, 0, true, "6822 ", true, false},
                      ConsentCase{"loggingNotAllowed", 0, 0, false, "6822", false, false}),
    [](const ::testing::TestParamInfo<ConsentCase>& info) { return std::string(info.param.name); });

TEST_F(WelcomeWizard, SelectedPartnerCountsItsVersionAsSeen)
{
    // A generic account that is not configured yet brings up the partner choice.
    setAccount(QStringLiteral("1"), true);
    answer(false, QStringLiteral("10422"));
    start();

    EXPECT_EQ(KXPromptScript::promptsNamed(PARTNER_CHOICE).size(), 1);
    EXPECT_EQ(KXKeyAccount::instance()->keyAccountId(), QStringLiteral("10422"));
    EXPECT_TRUE(KXGenericKeyAccountController::instance()->hasBeenConfiguredToKeyAccount());
    // False means that nothing is left to update: choosing the partner has already noted this
    // version for 10422.
    EXPECT_FALSE(KXBugFixSettings::instance()->updateSomeSettingsIfThisIsANewerVersionForThisKeyAccount());
    // The partner's account is allowed to be asked.
    EXPECT_EQ(KXPromptScript::promptsNamed(WIZARD).size(), 1);

    // The account is configured now, so the number of partner choices stays at 1.
    start();
    EXPECT_EQ(KXPromptScript::promptsNamed(PARTNER_CHOICE).size(), 1);
}

TEST_F(WelcomeWizard, FailedPartnerChoiceWarnsAndStillRunsWithoutLoggingAllowed)
{
    setAccount(QStringLiteral("1"), true);
    allowLogging(false);
    // Without an id the partner choice is cancelled, which leads to the warning.
    answer(false);
    start();

    EXPECT_EQ(KXPromptScript::promptsNamed(PARTNER_CHOICE).size(), 1);
    EXPECT_EQ(KXPromptScript::promptsNamed(QStringLiteral("keyAccountDownloadFailed")).size(), 1);
    EXPECT_EQ(KXPromptScript::promptsNamed(WIZARD).size(), 0);
    EXPECT_FALSE(KXGenericKeyAccountController::instance()->hasBeenConfiguredToKeyAccount());

    // Nothing was configured, so the next start asks again.
    start();
    EXPECT_EQ(KXPromptScript::promptsNamed(PARTNER_CHOICE).size(), 2);
}

TEST_F(WelcomeWizard, StartOfTheEditorAsksAndEnteringPhotoPrintsLaterDoesNot)
{
    KXTestMainWindow::build();
    answer(false);
    // Takes the program's own start path instead of start(); SetUp() has already dropped the old
    // controller.
    KXProgramStartHandler::instance()->run();
    EXPECT_EQ(KXPromptScript::promptsNamed(WIZARD).size(), 1);

    KXApplicationController::instance()->gotoFotoMode(KXFotoModeStartParameter());
    EXPECT_EQ(KXPromptScript::promptsNamed(WIZARD).size(), 1);
    EXPECT_EQ(lines.filter(QStringLiteral("showing")), QStringList{QStringLiteral("TAV LOGDECISION:showing SHOWNCOUNTER:1")});
}

TEST(WelcomeWizardData, ConsentPageCarriesTheTexts)
{
    const QList<KXWelcomeWizardPage> pages = KXWelcomeWizardData::data();
    // Stops here on an empty list, on which first() must not be called.
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages.first().headline, QStringLiteral("Bitte unterstützen Sie uns dabei, <br> besser zu werden!"));
    // Compared character by character, so the two spaces after the second arrow count too.
    EXPECT_EQ(pages.first().note, QStringLiteral("Sie können Ihre Entscheidung unter Optionen → Rechtliches →  "
                                                 "Datenschutzerklärung jederzeit ändern."));
}
