/*
 * Checks which page ranges KXDesignStyleTargetDialog returns for a cover choice and a range of
 * inner pages. Each case builds a book, sets the cover first and the range second, and compares
 * the whole list including its order. In that list KXIntRange(0, -1) stands for the cover.
 */
#include "KXArticleCatalogue.h"
#include "KXDesignStyleTargetDialog.h"
#include "KXModel.h"
#include "KXPhotoBookFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
const int STYLED_BOOK = 9511;
const int STYLED_FRONT_COVER = 0x20;
const KXDesignStyle STYLE(KXDesignElementID(QStringLiteral("125115")), QStringLiteral("Klassisch"));
}

struct StyleTargetCase
{
    const char* name;
    bool cover;
    int first;
    // A last page below the first means no inner pages: 1 to 0 adds no range. A last page beyond
    // the book is cut back, so 6 to 12 becomes 6 to 8.
    int last;
    QList<KXIntRange> expected;
};

class DesignStyleTargets : public ::testing::TestWithParam<StyleTargetCase>
{
protected:
    static void SetUpTestSuite()
    {
        KXArticleCatalogue::instance()->add(KXArticle(STYLED_BOOK, QStringLiteral("Buch"), KXArticleClass(1), 1));
    }
};

TEST_P(DesignStyleTargets, GiveTheCoverRangeFirstAndThenTheChosenPages)
{
    const StyleTargetCase& c = GetParam();
    // Four inner double pages make the eight numbered pages that the cases count with.
    std::unique_ptr<KXModel> book(createPhotoBook(STYLED_BOOK, 4, {STYLED_FRONT_COVER}));
    KXDesignStyleTargetDialog dialog(nullptr, book.get(), STYLE, true);
    dialog.setUseCover(c.cover);
    dialog.setInnerRange(c.first, c.last);

    EXPECT_EQ(dialog.resultRange(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesignStyleTargets,
    ::testing::Values(StyleTargetCase{"PagesTwoToFive", false, 2, 5, {KXIntRange(2, 5)}},
                      StyleTargetCase{"CoverAndAllPages", true, 1, 8, {KXIntRange(0, -1), KXIntRange(1, 8)}},
                      StyleTargetCase{"OnlyTheCover", true, 1, 0, {KXIntRange(0, -1)}},
                      StyleTargetCase{"Nothing", false, 1, 0, {}},
                      // The book has eight numbered pages.
                      StyleTargetCase{"PastTheLastPage", false, 6, 12, {KXIntRange(6, 8)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DesignStyleTargetsWithoutCover, OfferNoCover)
{
    std::unique_ptr<KXModel> book(createPhotoBook(STYLED_BOOK, 2, {}));
    KXDesignStyleTargetDialog dialog(nullptr, book.get(), STYLE, false);
    // The book was made without a cover type, so this request adds no cover range. The inner range
    // is left as the dialog proposes it: all four pages of the two double pages.
    dialog.setUseCover(true);
    EXPECT_EQ(dialog.resultRange(), (QList<KXIntRange>{KXIntRange(1, 4)}));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Designstil entfernen"));
}
