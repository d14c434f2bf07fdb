/*
 * Runs the same edit macro with run option 0, where it asks one yes or no question. Yes replaces
 * the legacy map on the page by a tile map, No leaves the map and its section alone, and the two
 * pins stay on the page either way.
 */
#include "KXAreaOsm.h"
#include "KXBasisSettings.h"
#include "KXLegacyMapFixture.h"
#include "KXMacroEditContentLocrMap.h"
#include "KXPromptScript.h"
#include "KXUndoController.h"

#include <gtest/gtest.h>

namespace {

// Outside master mode a legacy map can only be converted: editing asks that
// one question and nothing else.
class KXMacroEditContentLocrMapTest : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        KXPromptScript::reset();
        // Set explicitly, because the option is shared by the process and decides which way the
        // macro goes.
        KXBasisSettings::instance()->setRunOption(0);
    }
    void TearDown() override { KXPromptScript::reset(); }

    KXLegacyMapFixture fixture;
};

TEST_P(KXMacroEditContentLocrMapTest, OutsideMasterModeEditingOnlyOffersTheConversion)
{
    const bool convert = GetParam();
    const KXLocrMapConfig before = fixture.map->mapConfig();
    KXRequest::setAnswerer([convert](const KXPrompt&) {
        return KXPromptAnswer::pressed(convert ? QMessageBox::Yes : QMessageBox::No);
    });
    // The macro returns true just when the map was converted.
    EXPECT_EQ(KXMacroEditContentLocrMap(fixture.map).execute(), convert);
    const QList<KXPrompt> prompts = KXRequest::recordedPrompts();
    // Exactly one prompt, which also rules out that the section dialog was opened.
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts.first().title, QStringLiteral("Landkarte umwandeln."));
    EXPECT_EQ(prompts.first().text,
              QStringLiteral("In Version 7.1 sind neuere Landkarten verfügbar. Wollen Sie diese Landkarte umwandeln?"));
    EXPECT_EQ(prompts.first().objectName, QStringLiteral("convertMapsMessageBox"));
    EXPECT_EQ(prompts.first().defaultButton, QMessageBox::No);
    // Compares the pointer only; after a conversion the old map must not be read, so its section
    // is checked just for No.
    EXPECT_EQ(fixture.page->areas().contains(fixture.map), !convert);
    EXPECT_EQ(fixture.page->areas().filter<KXAreaOsm>().size(), convert ? 1 : 0);
    if (!convert) {
        EXPECT_EQ(fixture.map->mapConfig(), before);
    }
    // The pins are areas of their own and have to outlast the map they followed.
    EXPECT_EQ(fixture.pinsOnPage(), 2);
}

INSTANTIATE_TEST_SUITE_P(Answers, KXMacroEditContentLocrMapTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "yes" : "no");
                         });

} // namespace
