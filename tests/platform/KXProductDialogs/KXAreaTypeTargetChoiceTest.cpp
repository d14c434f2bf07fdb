/*
 * Checks how the choice of area kinds works together with the choice of pages on a small photo
 * book. The page choice holds the range, and checkEnabledStatus hands it to the kinds choice,
 * which offers only kinds found on those pages. The kinds choice then gives its target areas, and
 * the page choice filters them down to the chosen pages. Both choices are built on the same model,
 * so the fixture creates the model and its areas first.
 */
#include "KXAreaAbstract.h"
#include "KXAreaType.h"
#include "KXAreaTypeTargetChoice.h"
#include "KXArticleCatalogue.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPageTargetChoice.h"
#include "KXPhotoBookFixture.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

namespace {
const int AREA_BOOK = 9511;

// Which pages are chosen, which kinds are checked, and what the choice gives.
struct AreaTargetCase
{
    const char* name;
    KXIntRange pages;
    // Area types joined as bits, so one case can check several kinds at once.
    int checked;
    bool textOffered;
    int targets;
    QStringList log;
};
} // namespace

// A book of four inner pages: photos on pages 1 and 2, a text on page 3,
// a photo on the cover.
class AreaTypeTargetChoice : public ::testing::TestWithParam<AreaTargetCase>
{
protected:
    static void SetUpTestSuite()
    {
        KXArticleCatalogue::instance()->add(KXArticle(AREA_BOOK, QStringLiteral("Buch"), KXArticleClass(1), 1));
    }
    void SetUp() override
    {
        model.reset(createPhotoBook(AREA_BOOK, 2));
        // The cover photo must not slip into the counts: texts and photos of pages 1 to 4 give 3
        // targets, not 4.
        model->pages().first()->addArea(KXAreaTypePhoto);
        pageNumbered(model.get(), 1)->addArea(KXAreaTypePhoto);
        pageNumbered(model.get(), 2)->addArea(KXAreaTypePhoto);
        pageNumbered(model.get(), 3)->addArea(KXAreaTypeText);
        pages.reset(KXPageTargetChoice::create(model->scenes().at(1), 2, nullptr));
        pages->prepare();
        kinds.reset(new KXAreaTypeTargetChoice(model.get(), KXAreaDecorationPart(1), nullptr));
    }

    // Members are destroyed in reverse order, so both choices go before the model they were built
    // on. Keep the model declared first.
    std::unique_ptr<KXModel> model;
    std::unique_ptr<KXPageTargetChoice> pages;
    std::unique_ptr<KXAreaTypeTargetChoice> kinds;
};

TEST_P(AreaTypeTargetChoice, OffersTheKindsOfTheChosenPagesAndGivesTheirAreas)
{
    pages->setInnerPages(GetParam().pages);
    // Clears every kind first, so that only the kinds of the case are checked, whatever the choice
    // starts with.
    kinds->setChecked(~0, false);
    kinds->setChecked(GetParam().checked, true);
    // The spy starts after the set-up calls, so it counts only the one signal that
    // checkEnabledStatus sends.
    QSignalSpy changes(kinds.get(), &KXAreaTypeTargetChoice::choiceChanged);
    kinds->checkEnabledStatus(pages.get());
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(kinds->findChild<QCheckBox*>(QStringLiteral("textCheckBox"))->isEnabled(), GetParam().textOffered);
    EXPECT_EQ(pages->filter(kinds->targetAreas()).size(), GetParam().targets);
    // A checked kind counts only if the chosen pages have areas of it: photos checked for page 4
    // alone give no target, and so nothing counts as checked.
    EXPECT_EQ(kinds->isAnythingChecked(), GetParam().targets > 0);
    EXPECT_EQ(kinds->logStatus(), GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, AreaTypeTargetChoice,
    ::testing::Values(
        AreaTargetCase{"PhotosOfTheFirstDoublePage", KXIntRange(1, 2), KXAreaTypePhoto, false, 2, {"TYPES:foto"}},
        AreaTargetCase{"PhotosOfOnePage", KXIntRange(2, 2), KXAreaTypePhoto, false, 1, {"TYPES:foto"}},
        // Checked, but the pages hold no text: not offered, so nothing.
        AreaTargetCase{"TextsWhereThereAreNone", KXIntRange(1, 2), KXAreaTypeText, false, 0, {"TYPES:none"}},
        AreaTargetCase{"TextsAndPhotosOfAllPages", KXIntRange(1, 4), KXAreaTypeText | KXAreaTypePhoto, true, 3,
                   {"TYPES:foto,text"}},
        AreaTargetCase{"PhotosWhereThereAreNone", KXIntRange(4, 4), KXAreaTypePhoto, false, 0, {"TYPES:none"}}),
    [](const ::testing::TestParamInfo<AreaTargetCase>& info) { return std::string(info.param.name); });

TEST_F(AreaTypeTargetChoice, ThePageChoiceLogsCoverAndRange)
{
    pages->setInnerPages(KXIntRange(1, 3));
    EXPECT_EQ(pages->logStatus(), (QStringList{QStringLiteral("COVER:0"), QStringLiteral("PAGES:1-3")}));
    pages->setUseInnerPages(false);
    EXPECT_EQ(pages->logStatus(), (QStringList{QStringLiteral("COVER:0"), QStringLiteral("PAGES:none")}));
    // With the cover and the inner pages both off, even the photo on the cover page is filtered
    // out.
    EXPECT_TRUE(pages->filter(model->pages().first()->areas()).isEmpty());
}
