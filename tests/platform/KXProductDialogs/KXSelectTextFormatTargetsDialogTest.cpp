/*
 * Checks which text areas KXSelectTextFormatTargetsDialog collects and when its OK button is
 * enabled. The fixture builds a product of two double pages, and the dialog is opened for the
 * first of them. The test places the areas before it opens the dialog, then sets the range and the
 * parts to change and reads back targets, parts and button state.
 */
#include "KXAreaType.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXSelectTextFormatTargetsDialog.h"

#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

namespace {
// Every part the dialog offers (0x400 is no part of a text format).
const KXTextFormatMask OFFERED = KXTextFormatMask(KXTextFormatAll) & ~KXTextFormatMask(0x400);

// Which texts the dialog offers and when it may be accepted.
struct TextTargetCase
{
    const char* name;
    bool wholeProduct;
    KXTextFormatMask parts;
    bool textsOnTheDoublePage;
    int targets;
    // Needs at least one target and at least one part: two texts without a part are refused, and
    // so are all parts without a text.
    bool acceptable;
};
} // namespace

class SelectTextFormatTargets : public ::testing::TestWithParam<TextTargetCase>
{
protected:
    void SetUp() override
    {
        first = product->addScene();
        second = product->addScene();
        for (KXScene* scene : {first, second}) {
            scene->addPage(2);
            scene->addPage(2);
        }
    }
    std::unique_ptr<KXModel> product = std::make_unique<KXModel>();
    // Set in SetUp and not deleted by the fixture. Use them only while the product lives.
    KXScene* first = nullptr;
    KXScene* second = nullptr;
};

TEST_P(SelectTextFormatTargets, OffersTheTextsOfTheChosenRangeAndNeedsAPart)
{
    if (GetParam().textsOnTheDoublePage) {
        first->pages().at(0)->addArea(KXAreaTypeText);
        // Both text types count as targets and the photo does not, so this double page gives 2 of
        // its 3 areas.
        first->pages().at(1)->addArea(KXAreaTypeText2);
        first->pages().at(1)->addArea(KXAreaTypePhoto);
    }
    // Present in every case, but reached only with the whole product: the count goes from 2 to 3,
    // or from 0 to 1 if the first double page has no text.
    second->pages().at(0)->addArea(KXAreaTypeText);
    KXSelectTextFormatTargetsDialog dialog(nullptr, first, KXTextFormat());
    dialog.setWholeProduct(GetParam().wholeProduct);
    dialog.setFormatChanges(GetParam().parts);
    EXPECT_EQ(dialog.targetAreas().size(), GetParam().targets);
    // The parts must come back exactly as they were set, so a case may only use parts that the
    // dialog can show.
    EXPECT_EQ(dialog.formatChanges(), GetParam().parts);
    EXPECT_EQ(dialog.okButton()->isEnabled(), GetParam().acceptable);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, SelectTextFormatTargets,
    ::testing::Values(TextTargetCase{"DoublePage", false, OFFERED, true, 2, true},
                      TextTargetCase{"WholeProduct", true, OFFERED, true, 3, true},
                      TextTargetCase{"NoPart", false, KXTextFormatMask(), true, 2, false},
                      TextTargetCase{"FontOnly", false, KXTextFormatFamily, true, 2, true},
                      TextTargetCase{"NoTextOnTheDoublePage", false, OFFERED, false, 0, false},
                      TextTargetCase{"NoTextHereButInTheProduct", true, OFFERED, false, 1, true}),
    [](const ::testing::TestParamInfo<TextTargetCase>& info) { return std::string(info.param.name); });
