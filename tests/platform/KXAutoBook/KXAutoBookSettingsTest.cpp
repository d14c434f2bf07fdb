/*
 * Sets choices on the shared KXAutoBookSettings instance and checks that they reach the settings
 * file and that signals go out for changed values only. The stored side is read through
 * storedValue, which reopens the store and so does not rely on the instance's own getters. Both
 * tests use the same instance, so what one leaves behind is the starting state of the next.
 */
#include "KXAutoBookSettings.h"
#include "KXAutoBookTestFotos.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace KXAutoBookTestFotos;

namespace {
// A settings object of the group read anew from the settings file.
QVariant storedValue(const QString& key)
{
    // Syncing comes before reopening so that values not yet written reach the file; in the other
    // order the new read could miss them.
    KXSettings::syncSettings();
    KXSettings::reopenStore();
    return KXSettings(QStringLiteral("AutoBook")).value(key);
}
} // namespace

TEST(AutoBookSettings, ChoicesPersistInTheSettingsFile)
{
    KXAutoBookSettings* settings = KXAutoBookSettings::instance();
    settings->setUseQrCodes(true);
    settings->setUseVideos(false);
    settings->setEnableRegionOfInterestAI(true);
    settings->setSortOption(KXFotoSortName);
    settings->setLastUsedPageCount(36);
    settings->setLastUsedFotos(fotos({2, 7}));

    EXPECT_TRUE(storedValue(QStringLiteral("useQrCodes")).toBool());
    EXPECT_FALSE(storedValue(QStringLiteral("useVideos")).toBool());
    EXPECT_TRUE(storedValue(QStringLiteral("enableRegionOfInterestAI")).toBool());
    EXPECT_EQ(storedValue(QStringLiteral("sortOption")).toInt(), int(KXFotoSortName));
    EXPECT_EQ(storedValue(QStringLiteral("lastUsedPageCount")).toInt(), 36);
    EXPECT_EQ(settings->lastUsedPageCount(), 36);
    EXPECT_EQ(settings->lastUsedFotos(), fotos({2, 7}));

    // A fresh start's rule forgets the last book.
    settings->applyStartupRuleInternal(1);
    EXPECT_LT(settings->lastUsedPageCount(), 0);
    EXPECT_TRUE(settings->lastUsedFotos().isEmpty());
    // The instance outlives this test, so these are the values a later test finds.
    settings->setUseQrCodes(false);
    settings->setUseVideos(true);
    settings->setEnableRegionOfInterestAI(false);
    settings->setSortOption(KXFotoSortDateTaken);
}

TEST(AutoBookSettings, AnnounceOnlyChangedSortingAndPositioning)
{
    KXAutoBookSettings* settings = KXAutoBookSettings::instance();
    settings->setSortOption(KXFotoSortDateTaken);
    settings->setUseFaceAwarePositioning(true);
    QList<KXFotoSortOption> sorting;
    const QMetaObject::Connection connection = QObject::connect(
        settings, &KXAutoBookSettings::sortingChanged, [&sorting](KXFotoSortOption option) { sorting << option; });
    QSignalSpy positioning(settings, &KXAutoBookSettings::faceAwarePositioningChanged);

    // Date order is already set, so only the change to rating may be announced. Positioning works
    // alike: true repeats, false counts.
    settings->setSortOption(KXFotoSortDateTaken);
    settings->setSortOption(KXFotoSortRating);
    settings->setUseFaceAwarePositioning(true);
    settings->setUseFaceAwarePositioning(false);

    // The lambda refers to the local list, so it must be disconnected before the test returns.
    QObject::disconnect(connection);
    EXPECT_EQ(sorting, QList<KXFotoSortOption>({KXFotoSortRating}));
    EXPECT_EQ(positioning.count(), 1);
    settings->setSortOption(KXFotoSortDateTaken);
    settings->setUseFaceAwarePositioning(true);
}
