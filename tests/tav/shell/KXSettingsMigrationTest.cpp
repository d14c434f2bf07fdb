/*
 * Checks which stored preferences are reset when a newer program version meets settings written by
 * an older one. KXBugFixSettings keeps two records of the highest version seen, one for the
 * program and one whose key starts with the key account's id, and each has its own migration. Both
 * return whether they ran, log a line and store the running version, so that a repeated call does
 * nothing. The fixture starts from cleared settings and collects those log lines through the
 * logger's signal.
 */
#include "KXAutoBookSettings.h"
#include "KXBugFixSettings.h"
#include "KXEditorSettings.h"
#include "KXFotoSourceControllerFaces.h"
#include "KXFotoSourceControllerRegistry.h"
#include "KXGeneralSettings.h"
#include "KXKeyAccount.h"
#include "KXLogger.h"
#include "KXProActiveHelpSettings.h"
#include "KXProgramInitializerInteractiveApplication.h"
#include "KXVersionConfig.h"

#include <gtest/gtest.h>

class SettingsMigration : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The version records have to go too: a missing one reads as 0.0.0, which the first test
        // expects as the old version.
        KXGeneralSettings::instance()->clearAllSettings();
        KXKeyAccount* account = KXKeyAccount::instance();
        myKeyAccount = account->keyAccountId();
        account->set(QStringLiteral("6822"), account->storeId(), account->storeReviewUrl());
        // Connected without a context object, so the connection would outlive this fixture while
        // the lambda still refers to its lines; TearDown has to disconnect it.
        myConnection = QObject::connect(KXLogger::instance(), &KXLogger::newLoggedLine, [this](const QString& line) {
            if (line.startsWith(QStringLiteral("TAV ACTION:newVersionDetected")))
                lines << line;
        });
    }
    void TearDown() override
    {
        QObject::disconnect(myConnection);
        KXKeyAccount* account = KXKeyAccount::instance();
        account->set(myKeyAccount, account->storeId(), account->storeReviewUrl());
        // NewerVersionResetsThePreferencesOnce registers an object local to its body, so the
        // pointer must not stay in the registry for later tests.
        KXFotoSourceControllerRegistry::instance()->setFacesController(nullptr);
    }

    static int current() { return KXVersionConfig::currentVersion().raw(); }
    static QString line(const QString& old, const QString& keyAccount)
    {
        return QStringLiteral("TAV ACTION:newVersionDetected OLD:%1 NEW:%2  KEYACCOUNT:%3")
            .arg(old, KXVersionConfig::currentVersion().prettyPrinted(), keyAccount);
    }

    KXBugFixSettings* migration = KXBugFixSettings::instance();
    QStringList lines;

private:
    QString myKeyAccount;
    QMetaObject::Connection myConnection;
};

TEST_F(SettingsMigration, FreshInstallationStartUpLogsBothMigrationsAndStoresTheVersion)
{
    // Runs both migrations, the general one before the one for the key account; the comparison
    // below depends on that order.
    KXProgramInitializerInteractiveApplication().applyConfigStartupRules();

    EXPECT_EQ(lines, (QStringList{line(QStringLiteral("0.0.0"), QStringLiteral("all")),
                                  line(QStringLiteral("0.0.0"), QStringLiteral("6822"))}));
    EXPECT_EQ(migration->readNumEntry(QStringLiteral("highest_version_seen")), current());
    EXPECT_EQ(migration->readNumEntry(QStringLiteral("6822_highest_version_seen")), current());
}

TEST_F(SettingsMigration, NewerVersionResetsThePreferencesOnce)
{
    migration->writeEntry(QStringLiteral("highest_version_seen"), current() - 1);
    KXAutoBookSettings::instance()->setUseFaceAwarePositioning(false);
    KXEditorSettings* editor = KXEditorSettings::instance();
    // Four types are set to 1, but the migration resets just three of them: 64 has to come out
    // unchanged.
    for (int type : {2, 16384, 32, 64})
        editor->setObjectCatcherOption(type, KXDecision(1));
    KXGeneralSettings::instance()->incrementStartUpCounter();
    KXProActiveHelpSettings* help = KXProActiveHelpSettings::instance();
    help->setTourCompleted(QStringLiteral("editor"));
    help->setTourPosition(QStringLiteral("cart"), 3);
    help->setShowContextSensitiveHelp(KXDecision(2));
    help->setShowNews(KXDecision(1));
    help->setDontShowToursIfCompleted(KXDecision(2));
    KXFotoSourceControllerFaces faces;
    faces.setSearchRootFolder(QStringLiteral("/home/user/Bilder"));
    KXFotoSourceControllerRegistry::instance()->setFacesController(&faces);

    EXPECT_TRUE(migration->updateSomeSettingsIfThisIsANewerVersion());

    EXPECT_EQ(lines, QStringList{line(KXProgramVersion(current() - 1).prettyPrinted(), QStringLiteral("all"))});
    EXPECT_TRUE(KXAutoBookSettings::instance()->useFaceAwarePositioning());
    for (int type : {2, 16384, 32})
        EXPECT_EQ(editor->objectCatcherOption(type), KXDecision(0)) << type;
    EXPECT_EQ(editor->objectCatcherOption(64), KXDecision(1));
    EXPECT_EQ(KXGeneralSettings::instance()->startUpCounter(), 0);
    EXPECT_TRUE(help->completedTours().isEmpty());
    EXPECT_EQ(help->tourPosition(QStringLiteral("cart")), 0);
    EXPECT_EQ(help->showContextSensitiveHelp(), KXDecision(0));
    EXPECT_EQ(help->showNews(), KXDecision(0));
    // This one returns to 1 and not to 0 like the two decisions above.
    EXPECT_EQ(help->dontShowToursIfCompleted(), KXDecision(1));
    EXPECT_EQ(faces.retainedSearchRootFolder(), QStringLiteral("/home/user/Bilder"));

    // Changed by hand after the migration: the version is stored now, so the second call has to
    // return false and leave this value alone.
    KXAutoBookSettings::instance()->setUseFaceAwarePositioning(false);
    EXPECT_FALSE(migration->updateSomeSettingsIfThisIsANewerVersion());
    EXPECT_FALSE(KXAutoBookSettings::instance()->useFaceAwarePositioning());
}

// Stored version relative to the running one: the same, or a newer one
// after a downgrade.
class SettingsMigrationNotNewer : public SettingsMigration, public ::testing::WithParamInterface<int> {};

TEST_P(SettingsMigrationNotNewer, ChangesAndLogsNothing)
{
    // With 1000 the record is higher than the running version. It has to stay at that value
    // instead of being lowered to the current one.
    const int stored = current() + GetParam();
    migration->writeEntry(QStringLiteral("highest_version_seen"), stored);
    migration->writeEntry(QStringLiteral("6822_highest_version_seen"), stored);
    KXAutoBookSettings::instance()->setUseFaceAwarePositioning(false);
    // Gives the account's migration something to undo: had it run, the counter would be back at 0.
    KXGeneralSettings::instance()->incrementUserHasSeenWelcomeWizardCounter();

    EXPECT_FALSE(migration->updateSomeSettingsIfThisIsANewerVersion());
    EXPECT_FALSE(migration->updateSomeSettingsIfThisIsANewerVersionForThisKeyAccount());

    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(migration->readNumEntry(QStringLiteral("highest_version_seen")), stored);
    EXPECT_EQ(migration->readNumEntry(QStringLiteral("6822_highest_version_seen")), stored);
    EXPECT_FALSE(KXAutoBookSettings::instance()->useFaceAwarePositioning());
    EXPECT_EQ(KXGeneralSettings::instance()->userHasSeenWelcomeWizardCounter(), 1);
}

INSTANTIATE_TEST_SUITE_P(SameOrOlderProgram, SettingsMigrationNotNewer, ::testing::Values(0, 1000));

TEST_F(SettingsMigration, AnotherKeyAccountAtTheSameVersionResetsOnlyItsWelcomeSettings)
{
    // Both records are brought up to the running version first and the lines this logs are
    // dropped, so that what follows comes from the change of account.
    migration->updateSomeSettingsIfThisIsANewerVersion();
    migration->updateSomeSettingsIfThisIsANewerVersionForThisKeyAccount();
    lines.clear();
    KXGeneralSettings::instance()->incrementUserHasSeenWelcomeWizardCounter();
    KXGeneralSettings::instance()->incrementStartUpCounter();
    KXKeyAccount* account = KXKeyAccount::instance();
    account->set(QStringLiteral("10422"), account->storeId(), account->storeReviewUrl());

    EXPECT_FALSE(migration->updateSomeSettingsIfThisIsANewerVersion());
    // 10422_highest_version_seen has no entry yet, so this account starts from 0.0.0 although the
    // program's own record is current. It clears the welcome counter, while the start-up counter
    // belongs to the general migration and stays at 1.
    EXPECT_TRUE(migration->updateSomeSettingsIfThisIsANewerVersionForThisKeyAccount());

    EXPECT_EQ(lines, QStringList{line(QStringLiteral("0.0.0"), QStringLiteral("10422"))});
    EXPECT_EQ(KXGeneralSettings::instance()->userHasSeenWelcomeWizardCounter(), 0);
    EXPECT_EQ(KXGeneralSettings::instance()->startUpCounter(), 1);
}

TEST_F(SettingsMigration, VersionSeenForAKeyAccountSkipsItsMigrationWithoutResetting)
{
    KXGeneralSettings::instance()->incrementUserHasSeenWelcomeWizardCounter();
    // Records the running version for the key account without a log line or a reset, so the
    // migration finds nothing to do afterwards and the counter keeps its 1.
    migration->updateVersionSeen();

    EXPECT_TRUE(lines.isEmpty());
    EXPECT_FALSE(migration->updateSomeSettingsIfThisIsANewerVersionForThisKeyAccount());
    EXPECT_EQ(KXGeneralSettings::instance()->userHasSeenWelcomeWizardCounter(), 1);
}
