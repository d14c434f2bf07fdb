#include "KXConfigItem.h"
#include "KXGeneralSettings.h"
#include "KXInstallationSettings.h"
#include "KXSettings.h"
#include "KXSettingsBatch.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(KXSettings, ValuesPersistInTheSettingsFileOfTheDataFolder)
{
    KXSettings settings(QStringLiteral("Test"));
    settings.writeEntry(QStringLiteral("answer"), 42, true);
    KXSettings::reopenStore();
    EXPECT_EQ(KXSettings(QStringLiteral("Test")).readNumEntry(QStringLiteral("answer")), 42);
    EXPECT_TRUE(KXSettings::storeFile().startsWith(qEnvironmentVariable("TAV_DATA_HOME")));
    EXPECT_TRUE(QFile::exists(KXSettings::storeFile()));
    settings.deleteEntry(QStringLiteral("answer"));
    EXPECT_FALSE(settings.doesEntryExist(QStringLiteral("answer")));
}

// A setting set again as it is (the editor sets some at every selection)
// does not write the file again; a changed one does.
TEST(KXSettings, AValueSetAgainAsItIsLeavesTheFileAlone)
{
    KXSettings settings(QStringLiteral("Test"));
    settings.writeEntry(QStringLiteral("autoLayout"), true, true);
    int writes = KXSettings::fileWrites();
    settings.writeEntry(QStringLiteral("autoLayout"), true, true);
    KXSettings(QStringLiteral("Test")).writeEntry(QStringLiteral("autoLayout"), true);
    KXSettings::syncSettings();
    EXPECT_EQ(KXSettings::fileWrites(), writes);

    settings.writeEntry(QStringLiteral("autoLayout"), false, true);
    EXPECT_EQ(KXSettings::fileWrites(), writes + 1);
    KXSettings::reopenStore();
    EXPECT_FALSE(settings.value(QStringLiteral("autoLayout")).toBool());
    // Read back from the file, the same value in another type is the same.
    writes = KXSettings::fileWrites();
    settings.writeEntry(QStringLiteral("autoLayout"), false, true);
    EXPECT_EQ(KXSettings::fileWrites(), writes);
    settings.deleteEntry(QStringLiteral("autoLayout"));
}

TEST(KXConfigItem, LoadsStoredValueAndFallsBackToDefault)
{
    KXSettings settings(QStringLiteral("Items"));
    KXConfigItem<int> item(QStringLiteral("count"), 3);
    item.load(settings);
    EXPECT_EQ(item.value(), 3);
    item.setValue(9);
    item.save(settings);
    KXConfigItem<int> again(QStringLiteral("count"), 3);
    again.load(settings);
    EXPECT_EQ(again.value(), 9);
}

TEST(KXGeneralSettings, ClearAllSettingsForgetsEverythingButWhatIsSavedAfterwards)
{
    KXInstallationSettings* installation = KXInstallationSettings::instance();
    const QDateTime installed = installation->dateOfInstallation();
    KXGeneralSettings* general = KXGeneralSettings::instance();
    general->incrementStartUpCounter();
    KXSettings other(QStringLiteral("Other"));
    other.writeEntry(QStringLiteral("key"), 1, true);

    general->clearAllSettings();
    EXPECT_EQ(general->startUpCounter(), 0);
    EXPECT_FALSE(other.doesEntryExist(QStringLiteral("key")));

    installation->saveSettings();
    KXSettings::reopenStore();
    installation->loadSettings();
    EXPECT_EQ(installation->dateOfInstallation(), installed);
}

namespace {
// A start's kind of writes: several entries each asking for the file, and
// a group's explicit sync.
void writeStartDefaults()
{
    KXSettings rules(QStringLiteral("BugFix"));
    for (int rule : {8010, 8612, 12131})
        rules.writeEntry(QStringLiteral("rule_%1_applied").arg(rule), true, true);
    KXSettings general(QStringLiteral("General"));
    general.writeEntry(QStringLiteral("startUpCounter"), 1);
    KXSettings::syncSettings();
    general.deleteEntry(QStringLiteral("shutdownCounter"));
    rules.writeEntry(QStringLiteral("highest_version_seen"), 70300, true);
}

QByteArray fileContent()
{
    QFile file(KXSettings::storeFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

TEST(KXSettingsBatch, WritesTheFileOnceAtItsEndWithTheSameContentAsEntryByEntry)
{
    KXSettings::clearStore();
    int writes = KXSettings::fileWrites();
    writeStartDefaults();
    EXPECT_GT(KXSettings::fileWrites() - writes, 1);
    const QByteArray entryByEntry = fileContent();

    KXSettings::clearStore();
    writes = KXSettings::fileWrites();
    {
        KXSettingsBatch outer;
        {
            KXSettingsBatch inner;
            writeStartDefaults();
        }
        EXPECT_EQ(KXSettings::fileWrites(), writes);
        EXPECT_TRUE(KXSettings(QStringLiteral("BugFix")).value(QStringLiteral("rule_8010_applied")).toBool());
    }
    EXPECT_EQ(KXSettings::fileWrites() - writes, 1);
    EXPECT_EQ(fileContent(), entryByEntry);
    EXPECT_TRUE(entryByEntry.contains("rule_8612_applied=true"));
    KXSettings::clearStore();
}

TEST(KXSettingsBatch, WithoutAnAskedWriteWritesNothing)
{
    KXSettings::syncSettings();
    const int writes = KXSettings::fileWrites();
    {
        KXSettingsBatch batch;
        KXSettings(QStringLiteral("Test")).value(QStringLiteral("answer"));
    }
    EXPECT_EQ(KXSettings::fileWrites(), writes);
}
