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
struct TargetCase
{
    const char* name;
    bool wholeProduct;
    KXTextFormatMask parts;
    bool textsOnTheDoublePage;
    int targets;
    bool acceptable;
};
} // namespace

class SelectTextFormatTargets : public ::testing::TestWithParam<TargetCase>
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
    KXScene* first = nullptr;
    KXScene* second = nullptr;
};

TEST_P(SelectTextFormatTargets, OffersTheTextsOfTheChosenRangeAndNeedsAPart)
{
    if (GetParam().textsOnTheDoublePage) {
        first->pages().at(0)->addArea(KXAreaTypeText);
        first->pages().at(1)->addArea(KXAreaTypeText2);
        first->pages().at(1)->addArea(KXAreaTypePhoto);
    }
    second->pages().at(0)->addArea(KXAreaTypeText);
    KXSelectTextFormatTargetsDialog dialog(nullptr, first, KXTextFormat());
    dialog.setWholeProduct(GetParam().wholeProduct);
    dialog.setFormatChanges(GetParam().parts);
    EXPECT_EQ(dialog.targetAreas().size(), GetParam().targets);
    EXPECT_EQ(dialog.formatChanges(), GetParam().parts);
    EXPECT_EQ(dialog.okButton()->isEnabled(), GetParam().acceptable);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, SelectTextFormatTargets,
    ::testing::Values(TargetCase{"DoublePage", false, OFFERED, true, 2, true},
                      TargetCase{"WholeProduct", true, OFFERED, true, 3, true},
                      TargetCase{"NoPart", false, KXTextFormatMask(), true, 2, false},
                      TargetCase{"FontOnly", false, KXTextFormatFamily, true, 2, true},
                      TargetCase{"NoTextOnTheDoublePage", false, OFFERED, false, 0, false},
                      TargetCase{"NoTextHereButInTheProduct", true, OFFERED, false, 1, true}),
    [](const ::testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.name); });
