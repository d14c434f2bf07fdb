/*
 * Checks that a proposal configuration given only a photo folder still supplies an article and a
 * design style, and that advice content survives the trip through a QVariant.
 */
#include "KXAutoBookProposalConfig.h"
#include "KXAutoBookTestFotos.h"
#include "KXProactiveHelpTransferContent.h"

#include <QVariant>
#include <gtest/gtest.h>

TEST(AutoBookProposalConfig, BuildsThePhotoFoldersIntoTheBundledPhotoBookInTheBundledStyle)
{
    KXAutoBookProposalConfig config;
    config.setPhotoSourcePaths({KXAutoBookTestFotos::folder()});

    ASSERT_EQ(config.photoSourcePaths().size(), 1);
    EXPECT_EQ(config.photoSourcePaths().first().entryList({QStringLiteral("*.jpg")}).size(), 12);
    EXPECT_TRUE(config.article().hasArticleClass(KXArticleClass(0x1)));
    EXPECT_EQ(config.article().pageCountOrganization(), KXPageCountOrganization(KXIntRange(24, 96), 2));
    EXPECT_EQ(config.designStyle().visibleName(), QStringLiteral("Klassisch"));
}

TEST(ProactiveHelpTransferContent, TravelsInAVariantUnderItsOwnTypeName)
{
    // Registration has to come first: looking up the type by name finds nothing before it.
    const int id = KXProactiveHelpTransferContent::registerMetaType();
    EXPECT_EQ(QMetaType::type("KXProactiveHelpTransferContent"), id);
    const KXProactiveHelpTransferContent advice(KXProactiveHelpAdviceManyFotosTagged, QStringLiteral("Viele Fotos"));
    const QVariant carried = QVariant::fromValue(advice);
    EXPECT_EQ(carried.userType(), id);
    EXPECT_EQ(carried.value<KXProactiveHelpTransferContent>(), advice);
    // Pins the number behind the enumerator, so that inserting a value ahead of it, which would
    // shift it from 73, is noticed.
    EXPECT_EQ(int(advice.advice()), 73);
}
