#include "KXConfigItem.h"
#include "KXGeneralSettings.h"
#include "KXInstallationSettings.h"
#include "KXSettings.h"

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
