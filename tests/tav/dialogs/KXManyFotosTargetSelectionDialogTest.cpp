/*
 * Tests the dialog that spreads many dropped photos over pages: its text, its OK button and the
 * last page it proposes. Each test builds a book in memory, may put photos on it, opens the dialog
 * for the page of the drop and then changes the choice of target pages. The dialog is expected to
 * follow each change at once, so the tests read the text and the button directly afterwards. Books
 * are built by double pages, whereas ranges and averages count single pages, so 12 double pages
 * are 24 pages.
 */
#include "KXAreaContent.h"
#include "KXAreaType.h"
#include "KXArticleCatalogue.h"
#include "KXManyFotosTargetSelectionDialog.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPageTargetChoiceBook.h"
#include "KXPhotoBookFixture.h"
#include "KXScene.h"

#include <QPushButton>
#include <QSet>
#include <gtest/gtest.h>

#include <memory>

namespace {
// Articles that the fixture adds to the catalogue; they differ in the optimum of photos per page.
const int BOOK = 9401;
const int BOOK_OPTIMUM_SIX = 9402;

// The caller owns the model, which must live longer than the dialog opened on one of its pages.
std::unique_ptr<KXModel> book(int innerDoublePages, int articleId = BOOK)
{
    return std::unique_ptr<KXModel>(createPhotoBook(articleId, innerDoublePages));
}

// Adds a new photo area for each photo, with a path made of page number and index, so no two
// photos in a test share a path.
void putPhotos(KXModel* model, int pageNumber, int count)
{
    for (int i = 0; i < count; ++i)
        setShownContent(pageNumbered(model, pageNumber)->addArea(KXAreaTypePhoto),
                        QStringLiteral("/photos/%1-%2.jpg").arg(pageNumber).arg(i));
}

// A list with one empty text gives the same as an empty list, a single empty item. The cases
// without a message expect exactly that.
QString items(const QStringList& texts)
{
    return QStringLiteral("<ul><li>") + texts.join(QStringLiteral("</li><li>")) + QStringLiteral("</li></ul>");
}
}

class ManyFotosDialog : public ::testing::Test
{
protected:
    // GoogleTest runs this once for each suite, and the suites derived from this class inherit it,
    // so the two articles are added again with the same ids.
    static void SetUpTestSuite()
    {
        KXArticleCatalogue::instance()->add(KXArticle(BOOK, QStringLiteral("Buch"), KXArticleClass(1), 1));
        KXArticle optimumSix(BOOK_OPTIMUM_SIX, QStringLiteral("Buch sechs"), KXArticleClass(1), 1);
        optimumSix.setOptimumFotosPerPage(6.0);
        KXArticleCatalogue::instance()->add(optimumSix);
    }
};

namespace {
// The first three choices are handed to the dialog as they are. Photos already there lie on page
// 1, and selection is expected both as the dialog's answer and as the state of the OK button.
struct LabelCase
{
    const char* name;
    int newFotos;
    bool cover;
    bool inner;
    KXIntRange range;
    int existingOnFirstPage;
    QStringList expected;
    bool selection;
};
}

class ManyFotosDialogLabel : public ManyFotosDialog, public ::testing::WithParamInterface<LabelCase>
{
};

TEST_P(ManyFotosDialogLabel, TellsPhotosPerPageGrowthAndPhotosMixedInAndAllowsOkOnlyWithOnePerPage)
{
    const LabelCase& c = GetParam();
    const std::unique_ptr<KXModel> model = book(12);
    putPhotos(model.get(), 1, c.existingOnFirstPage);
    KXManyFotosTargetSelectionDialog dialog(nullptr, pageNumbered(model.get(), 1), c.newFotos);
    // The setters for cover and inner pages used here belong to the choice for books, so the test
    // stops if the dialog offers another kind.
    auto* choice = qobject_cast<KXPageTargetChoiceBook*>(dialog.pageTargetChoice());
    ASSERT_TRUE(choice);

    choice->setUseCover(c.cover);
    choice->setUseInnerPages(c.inner);
    choice->setInnerPages(c.range);

    EXPECT_EQ(dialog.infoText(), items(c.expected));
    EXPECT_EQ(dialog.hasSomeSelection(), c.selection);
    EXPECT_EQ(dialog.okButton()->isEnabled(), c.selection);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("%1 Fotos verteilen").arg(c.newFotos));
}

// The average counts old and new photos over the inner pages: 6 new and 2 old on 4 pages give 2,0.
// The cover is not counted, as 8 photos on the cover and 4 pages also give 2,0. Five on 10 pages
// give 0,5, which is less than one and disables OK. Pages 21 to 30 end 6 beyond the 24 pages of
// the book, hence the growth by 6. With the cover alone, or with nothing chosen, there is no text,
// and photos already there are not mentioned.
INSTANTIATE_TEST_SUITE_P(
    Cases, ManyFotosDialogLabel,
    ::testing::Values(
        LabelCase{"FortyOnTwentyEmptyPages", 40, false, true, {1, 20}, 0,
                  {QStringLiteral("Auf jede Seite werden etwa 2,0 Fotos gelegt.")}, true},
        LabelCase{"FiveOnTenPages", 5, false, true, {1, 10}, 0,
                  {QStringLiteral("Auf jede Seite werden etwa 0,5 Fotos gelegt."),
                   QStringLiteral("<b>Es muss mindestens ein Foto pro Seite sein.</b>")}, false},
        LabelCase{"FiveOnOnePage", 5, false, true, {1, 1}, 0,
                  {QStringLiteral("Auf jede Seite werden etwa 5,0 Fotos gelegt.")}, true},
        LabelCase{"CoverOnly", 5, true, false, {1, 10}, 0, {QString()}, true},
        LabelCase{"CoverAndInnerPages", 8, true, true, {1, 4}, 0,
                  {QStringLiteral("Auf jede Seite werden etwa 2,0 Fotos gelegt.")}, true},
        LabelCase{"BeyondTheLastPage", 12, false, true, {21, 30}, 0,
                  {QStringLiteral("Auf jede Seite werden etwa 1,2 Fotos gelegt."),
                   QStringLiteral("Das Buch wird um 6 Seiten vergrößert.")}, true},
        LabelCase{"PhotosAlreadyThere", 6, false, true, {1, 4}, 2,
                  {QStringLiteral("Auf jede Seite werden etwa 2,0 Fotos gelegt."),
                   QStringLiteral("2 Fotos, die sich bereits auf diesen Seiten befinden, werden integriert.")}, true},
        LabelCase{"NothingChosen", 40, false, false, {1, 4}, 3, {QString()}, false}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
// A count of 0 leaves the book empty, and the page of the existing photos is then not used.
struct SweetSpotCase
{
    const char* name;
    int articleId;
    int innerDoublePages;
    int dropPage;
    int newFotos;
    // Photos already there: on this page, so many.
    int existingPage;
    int existingCount;
    int proposed;
};
}

class ManyFotosSweetSpot : public ManyFotosDialog, public ::testing::WithParamInterface<SweetSpotCase>
{
};

// Candidates share the first page and differ in the last one. For 40 photos from page 1, ending on
// 13 gives 3.08 and misses the optimum by 0.08, while 14 gives 2.86 and misses it by 0.14. The
// proposal must also be the range that the dialog starts with.
TEST_P(ManyFotosSweetSpot, ProposesTheLastPageClosestToTheOptimum)
{
    const SweetSpotCase& c = GetParam();
    const std::unique_ptr<KXModel> model = book(c.innerDoublePages, c.articleId);
    if (c.existingCount > 0)
        putPhotos(model.get(), c.existingPage, c.existingCount);

    // The photos have to be on the pages before this, because the dialog proposes its range when
    // it is created.
    KXManyFotosTargetSelectionDialog dialog(nullptr, pageNumbered(model.get(), c.dropPage), c.newFotos);

    EXPECT_EQ(dialog.findSweetSpot4OptimalDistribution(), c.proposed);
    // The range starts with the first page of the double page in view: a drop on page 6 starts it
    // on page 5.
    const KXIntRange visible = dialog.pageTargetChoice()->currentlyVisiblePages();
    EXPECT_EQ(dialog.innerTargetPages(), QList<KXIntRange>{KXIntRange(visible.first(), c.proposed)});
}

// The optimum is 3 photos per page unless the article says 6. Candidates end
// before the book's last page.
INSTANTIATE_TEST_SUITE_P(
    Cases, ManyFotosSweetSpot,
    ::testing::Values(
        // 40 / 13 pages = 3.08 is closest to 3.
        SweetSpotCase{"EmptyBook", BOOK, 12, 1, 40, 0, 0, 13},
        // From the drop's double page on: pages 5 to 14 take 31 photos as 3.1 each.
        SweetSpotCase{"FromTheDropsDoublePage", BOOK, 12, 6, 31, 0, 0, 14},
        SweetSpotCase{"DoublePageIsTheLast", BOOK, 1, 1, 40, 0, 0, 2},
        SweetSpotCase{"FewPhotosStayOnTheDoublePage", BOOK, 12, 1, 5, 0, 0, 2},
        // Every candidate holds the photo on page 1: none is empty, so the
        // double page of the drop stays.
        SweetSpotCase{"EveryCandidateHoldsPhotos", BOOK, 12, 1, 40, 1, 1, 2},
        // Page 5 holds 3 photos: 43 / 14 pages beats the best empty range
        // 1-4 (10 per page), and is much better.
        SweetSpotCase{"FilledRangeMuchBetter", BOOK, 12, 1, 40, 5, 3, 14},
        // Only 1-2 is empty (2.5 per page); 1-3 takes 18 / 3 = 6, the
        // optimum, but not fewer than twice 2.5 per page.
        SweetSpotCase{"FilledRangeNotMuchBetter", BOOK_OPTIMUM_SIX, 12, 1, 5, 3, 13, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ManyFotosDialog, ChangingTheChoiceUpdatesTextAndOkButton)
{
    const std::unique_ptr<KXModel> model = book(12);
    KXManyFotosTargetSelectionDialog dialog(nullptr, pageNumbered(model.get(), 1), 10);
    auto* choice = qobject_cast<KXPageTargetChoiceBook*>(dialog.pageTargetChoice());
    ASSERT_TRUE(choice);

    // The range still starts on page 1: 10 photos on 20 pages are 0,5 each, too few for OK.
    choice->setCurrentLastPage(20);
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    EXPECT_TRUE(dialog.infoText().contains(QStringLiteral("0,5 Fotos")));

    // Now 10 photos on 5 pages are 2,0 each, and the button must come back without the dialog
    // being opened again.
    choice->setCurrentLastPage(5);
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    EXPECT_TRUE(dialog.infoText().contains(QStringLiteral("2,0 Fotos")));
}

// A book of 24 pages (12 double pages) and 40 photos dropped on its first
// double page: every number the dialog shows counts pages, as its words say.
TEST_F(ManyFotosDialog, ABookOfTwentyFourPagesIsCountedInPages)
{
    const std::unique_ptr<KXModel> model = book(12);
    KXManyFotosTargetSelectionDialog dialog(nullptr, pageNumbered(model.get(), 1), 40);
    KXPageTargetChoice* choice = dialog.pageTargetChoice();

    EXPECT_EQ(choice->currentModelPageCount(), 24);
    EXPECT_EQ(choice->currentlyVisiblePages(), KXIntRange(1, 2));
    // About 3 photos a page: the proposal ends on page 13, and the range
    // holds 13 pages of the product, which lie on 7 double pages.
    EXPECT_EQ(dialog.innerTargetPages(), QList<KXIntRange>{KXIntRange(1, 13)});
    EXPECT_EQ(choice->countInnerTargetPages(), 13);
    const KXPageList pages = choice->targetPages();
    ASSERT_EQ(pages.size(), 13);
    QSet<const KXScene*> doublePages;
    for (const KXPage* page : pages)
        doublePages.insert(page->scene());
    EXPECT_EQ(doublePages.size(), 7);
    // 40 photos on 13 pages are 3.08 each, shown with one decimal and a comma.
    EXPECT_EQ(dialog.infoText(), items({QStringLiteral("Auf jede Seite werden etwa 3,1 Fotos gelegt.")}));

    // The whole book: 40 photos on 24 pages.
    choice->setInnerPages(KXIntRange(1, 24));
    // The last page of the book may be chosen by hand, although the proposal ends before it; 40 /
    // 24 is 1.67 and is shown as 1,7.
    EXPECT_EQ(choice->countInnerTargetPages(), 24);
    EXPECT_EQ(dialog.infoText(), items({QStringLiteral("Auf jede Seite werden etwa 1,7 Fotos gelegt.")}));
}

// Built by hand, because the model must have inner pages but no page of a cover.
TEST_F(ManyFotosDialog, APhotoBookWithoutCoverPagesOffersNoCover)
{
    auto model = std::make_unique<KXModel>();
    model->setArticleId(BOOK);
    model->addScene()->addPage(1);
    KXScene* inner = model->addScene();
    inner->addPage(2);
    inner->addPage(4);
    KXManyFotosTargetSelectionDialog dialog(nullptr, inner->leftPage(), 6);

    // Asking for the cover has no effect here. With the inner pages switched off as well, nothing
    // remains selected.
    dialog.pageTargetChoice()->setUseCover(true);
    dialog.pageTargetChoice()->setUseInnerPages(false);

    EXPECT_FALSE(dialog.usesCover());
    EXPECT_FALSE(dialog.hasSomeSelection());
}
