/*
 * Runs the macros that change a book's page count, apply or remove a design style and set a photo
 * against a small book built in memory, and checks the pages before and after undo. The tests
 * share one path: book() builds the pages, a macro's execute() changes them, and the model's undo
 * controller takes the change back. Where undo steps are counted, a macro has to leave exactly
 * one. Setup goes straight to pages and areas, in several tests followed by clearUndoStack(), so
 * that an undo meets the macro's change and not the setup. Page numbers count inner pages from 1,
 * while indexes into pages() and scenes() start at 0 with the cover.
 */
#include "KXAreaContent.h"
#include "KXAreaFoto.h"
#include "KXDesignStyleRegistry.h"
#include "KXExifPhotos.h"
#include "KXFittingLayouts.h"
#include "KXMacroApplyStyle.h"
#include "KXMacroChangePageCount.h"
#include "KXMacroListOfCommands.h"
#include "KXMacroRemoveStyle.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXTemplateLayerType.h"
#include "KXTemplateRegistry.h"
#include "KXUndoCommandSetFoto.h"
#include "KXUndoController.h"

#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QUndoStack>
#include <gtest/gtest.h>

#include <memory>

namespace {
// A book: a cover double page of one wrapping page, then double pages of a
// left and a right page, numbered 1, 2, ...
std::unique_ptr<KXModel> book(int innerDoublePages)
{
    // The first scene holds a single page of type 1, the cover; each later scene has a left page
    // of type 2 and a right page of type 4. book(3) thus has 7 pages in 4 scenes, and
    // scenes().at(1) holds the pages numbered 1 and 2.
    auto model = std::make_unique<KXModel>();
    model->addScene()->addPage(1);
    for (int i = 0; i < innerDoublePages; ++i) {
        KXScene* scene = model->addScene();
        scene->addPage(2);
        scene->addPage(4);
    }
    return model;
}

// Makes photos from consecutive paths beginning at the given number: fotos(5, 4) gives 4.jpg to
// 8.jpg. Calls with ranges that do not overlap give distinct photos, so a photo on the wrong page
// shows up in a comparison. The tests write no files at these paths; they compare photos without
// needing pixels.
KXFotoList fotos(int count, int from = 0)
{
    KXFotoList result;
    for (int i = from; i < from + count; ++i)
        result << KXFoto(QStringLiteral("/photos/%1.jpg").arg(i));
    return result;
}

// Keeps the order of the page's photo areas, and an area without a photo adds an invalid entry.
// Comparing the result with a list therefore checks number, order and content of the frames at
// once.
KXFotoList shownFotos(const KXPage* page)
{
    KXFotoList result;
    for (const KXAreaAbstract* area : page->findSomeAreas(KXAreaTypePhoto))
        result << area->foto();
    return result;
}
}

// With three double pages the inner pages are 1 to 6. Numbers 2 to 5 begin on the right page of
// the first double page and end on the left page of the third. The cover's range and numbers past
// the last page find nothing, rather than the nearest page.
TEST(PageNumbers, CountInnerPagesOnlyAndFindThePagesOfARange)
{
    const std::unique_ptr<KXModel> model = book(3);
    const KXPageList pages = model->pages();

    const KXPageList found = pages.filterPageNumbers(KXIntRange(2, 5));

    ASSERT_EQ(found.size(), 4);
    EXPECT_EQ(found.first(), model->scenes().at(1)->rightPage());
    EXPECT_EQ(found.last(), model->scenes().at(3)->leftPage());
    EXPECT_TRUE(pages.filterPageNumbers(model->rangeOfCoverPages()).isEmpty());
    EXPECT_TRUE(pages.filterPageNumbers(KXIntRange(7, 9)).isEmpty());
}

namespace {
// One change of the page count; the counts here leave the cover out.
struct PageCountCase
{
    // Inner double pages at the start, so 12 means 24 pages.
    int doublePages;
    // The number of pages asked for; it may be odd, which no book of whole double pages can have.
    int target;
    // The inner pages afterwards: an odd target is rounded up, and a refused one leaves the count
    // as it was.
    int expectedPages;
    // What execute() returns; false means the target was not reached.
    bool result;
};
}

class ChangePageCount : public ::testing::TestWithParam<PageCountCase>
{
};

TEST_P(ChangePageCount, AddsOrRemovesWholeDoublePagesAtTheEndAsOneUndoStep)
{
    const PageCountCase& c = GetParam();
    const std::unique_ptr<KXModel> model = book(c.doublePages);

    EXPECT_EQ(KXMacroChangePageCount(model.get(), c.target, true).execute(), c.result);

    EXPECT_EQ(model->rangeOfAllNormalPages().countElements(), c.expectedPages);
    // Pages come and go at the end, so the cover must still be the first scene's page even when
    // the book shrinks to one double page.
    EXPECT_EQ(model->firstScene()->leftPage()->pageType(), 1);
    model->undoController()->undo();
    // Holds for the refused case too: its 4 pages are there before the macro, after it and after
    // the undo.
    EXPECT_EQ(model->rangeOfAllNormalPages().countElements(), 2 * c.doublePages);
}

// From 24 pages, 31 becomes 32 and 19 becomes 20, while 30 and 24 are met exactly, the latter
// without any change. From 4 pages, 1 still leaves one double page, but 0 is refused and all 4
// stay.
INSTANTIATE_TEST_SUITE_P(Cases, ChangePageCount,
                         ::testing::Values(PageCountCase{12, 30, 30, true}, PageCountCase{12, 31, 32, true},
                                           PageCountCase{12, 24, 24, true}, PageCountCase{12, 19, 20, true},
                                           PageCountCase{2, 1, 2, true}, PageCountCase{2, 0, 4, false}));

// Shares its suite name with the parameterized fixture above without a clash, as GoogleTest puts
// the prefix Cases/ before the names of the instantiated tests.
TEST(ChangePageCount, StopsAtTheArticlesPageBound)
{
    const std::unique_ptr<KXModel> model = book(2);
    // The upper bound counts the cover page as well: the book starts with 1 + 4 pages, one more
    // double page makes 7, and the next would make 9. The macro reports failure but keeps the
    // double page that still fitted.
    model->setPageBounds(0, 7);

    EXPECT_FALSE(KXMacroChangePageCount(model.get(), 10, true).execute());
    EXPECT_EQ(model->pageCount(), 7);
}

TEST(ApplyStyle, LaysEachGroupOutOnItsPageInTheStyleAsOneUndoStep)
{
    const std::unique_ptr<KXModel> model = book(3);
    KXPage* second = model->pages().filterPageNumbers(KXIntRange(2, 2)).first();
    // Page 2 already shows a photo, to prove that given groups replace what a page shows and that
    // undo brings it back.
    setShownContent(second->addArea(KXAreaTypePhoto), QStringLiteral("/photos/old.jpg"));
    KXDesignStyle style(KXDesignElementID(QStringLiteral("125115")), QStringLiteral("Klassisch"));
    style.setLayoutRules(8, 0.1, 0.05);
    // The groups hold the photos 0 to 2, 3, and 4 to 8, one group for each of the pages 2 to 4.
    // The different sizes reveal a group that lands on the wrong page.
    const QList<KXFotoList> groups{fotos(3), fotos(1, 3), fotos(5, 4)};

    // The -1 asks for no double page of a book template, so the style's layout rules decide where
    // the frames go.
    EXPECT_TRUE(KXMacroApplyStyle(style, model.get(), nullptr, KXIntRange(2, 4), -1, KXFotosForScenePack(groups, true), 0)
                    .execute());

    const KXPageList pages = model->pages().filterPageNumbers(KXIntRange(2, 4));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(shownFotos(pages.at(i)), groups.at(i));
        EXPECT_EQ(pages.at(i)->designStyleID(), style.designElementID());
        // The margin is the style's share of the page's shorter side. 209 is one unit less than
        // 210, a tenth of 2100, which leaves room for rounding.
        const QRectF inner = QRectF(QPointF(), pages.at(i)->size()).adjusted(209, 209, -209, -209);
        for (const KXAreaAbstract* area : pages.at(i)->areas())
            EXPECT_TRUE(inner.contains(area->rect())) << i;
    }
    // Page 1 is the other half of page 2's double page but lies outside the range, so it must stay
    // empty.
    EXPECT_TRUE(model->pages().filterPageNumbers(KXIntRange(1, 1)).first()->areas().isEmpty());
    EXPECT_EQ(model->undoController()->steps(), 1);
    model->undoController()->undo();
    EXPECT_EQ(shownFotos(second), (KXFotoList{KXFoto(QStringLiteral("/photos/old.jpg"))}));
    EXPECT_FALSE(second->designStyleID().isValid());
}

TEST(ApplyStyle, PagesTakeTheStyleInOneAnnouncedCommandAndUndoGivesEachItsOwnBack)
{
    const std::unique_ptr<KXModel> model = book(2);
    const KXPageList pages = model->pages().filterPageNumbers(KXIntRange(1, 4));
    const KXDesignElementID old(QStringLiteral("125116"));
    const KXDesignStyle style(KXDesignElementID(QStringLiteral("125115")), QStringLiteral("Klassisch"));
    // The four pages start with an older style, none, none and the new style itself. An undo that
    // wrote one common value back to them would fail on at least one page.
    pages.at(0)->setDesignStyleID(old);
    pages.at(3)->setDesignStyleID(style.designElementID());
    // Created after the styles were set directly, so it counts just the signals that the macro and
    // its undo cause.
    QSignalSpy announced(model.get(), &KXModel::checkDesignElementFittingToStyle);

    EXPECT_TRUE(KXMacroApplyStyle(style, model.get(), nullptr, KXIntRange(1, 4), -1, KXFotosForScenePack(true), 0)
                    .execute());

    for (const KXPage* page : pages)
        EXPECT_EQ(page->designStyleID(), style.designElementID());
    // One signal for four pages: the style is set on them together, not page by page.
    EXPECT_EQ(announced.count(), 1);
    ASSERT_EQ(model->undoController()->steps(), 1);
    // The undo step has a single child command, which carries the style of all four pages. One
    // command per page would also undo correctly but would announce the change several times.
    EXPECT_EQ(model->undoController()->stack()->command(0)->childCount(), 1);
    model->undoController()->undo();
    EXPECT_EQ(pages.at(0)->designStyleID(), old);
    EXPECT_FALSE(pages.at(1)->designStyleID().isValid());
    EXPECT_FALSE(pages.at(2)->designStyleID().isValid());
    EXPECT_EQ(pages.at(3)->designStyleID(), style.designElementID());
    // Undo changes the styles as well and announces that once more, again with one signal for all
    // pages.
    EXPECT_EQ(announced.count(), 2);
    model->undoController()->redo();
    for (const KXPage* page : pages)
        EXPECT_EQ(page->designStyleID(), style.designElementID());
}

TEST(ApplyStyle, WithoutPhotosGivenThePagesFramesTakeTheStylesPlacesKeepingTheirPhotos)
{
    const std::unique_ptr<KXModel> model = book(3);
    KXPage* page = model->pages().filterPageNumbers(KXIntRange(2, 2)).first();
    const KXFotoList shown = fotos(3);
    QList<QRectF> before;
    for (int i = 0; i < shown.size(); ++i) {
        KXAreaAbstract* frame = page->addArea(KXAreaTypePhoto);
        // Three frames in a row at x 100, 1000 and 1900, away from the places the style will give
        // them; their old rectangles are kept for the check after the undo.
        frame->setRect(QRectF(100 + 900 * i, 100, 800, 600));
        setShownContent(frame, shown.at(i).path());
        before << frame->rect();
    }
    model->undoController()->clearUndoStack();
    KXDesignStyle style(KXDesignElementID(QStringLiteral("125116")), QStringLiteral("Modern"));
    style.setLayoutRules(4, 0.1, 0.05);

    EXPECT_TRUE(KXMacroApplyStyle(style, model.get(), nullptr, KXIntRange(2, 2), -1, KXFotosForScenePack(true), 0)
                    .execute());

    const KXAreaAbstractList frames = page->findSomeAreas(KXAreaTypePhoto);
    // Asks the macro's own layout function for the expected places, so this test covers which
    // frame goes where; the StyleLayout cases check the shape of the arrangement itself.
    const QList<QRectF> cells = KXMacroApplyStyle::layoutFor(3, page->size(), style);
    ASSERT_EQ(frames.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(frames.at(i)->foto(), shown.at(i));
        EXPECT_EQ(frames.at(i)->rect(), cells.at(i));
    }
    EXPECT_EQ(model->undoController()->steps(), 1);
    model->undoController()->undo();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(frames.at(i)->rect(), before.at(i));
}

namespace {
// One way to apply the book template: to the cover or the first double page, with a double page of
// the template and an alternative to it.
struct DoublePageCase
{
    const char* name;
    bool cover;
    // Index of the template's double page; -1 asks for none, and an index the template does not
    // have is treated the same way.
    int doublePage;
    // 0 takes the double page itself, other numbers one of its alternatives. A number that is not
    // an alternative of this double page falls back to the double page.
    int alternative;
    // The layouts the range's pages take, in order; empty for the style's own arrangement.
    QStringList layouts;
};

// The page's photo-area rectangles a layout of the registry asks for.
QList<QRectF> rectsOf(const QString& layout, const QSizeF& page)
{
    // The registry keeps areas as fractions of the page, so they are scaled to its size: on a page
    // 2000 wide, an x of 0.1 becomes 200.
    QList<QRectF> rects;
    const KXConfiguredTemplate found = KXTemplateRegistry::instance()->findTemplateByDesignElementId(
        KXDesignElementID(layout));
    for (const KXTemplateAreaDefinition& area : found.areaDefinitions()) {
        const QRectF f = area.rect();
        rects << QRectF(f.x() * page.width(), f.y() * page.height(), f.width() * page.width(),
                        f.height() * page.height());
    }
    return rects;
}

QList<QRectF> photoRects(const KXPage* page)
{
    QList<QRectF> rects;
    for (const KXAreaAbstract* area : page->findSomeAreas(KXAreaTypePhoto))
        rects << area->rect();
    return rects;
}

// A set, because a layout may reorder the photos or bring more frames than there are photos.
// Frames without a valid photo are skipped; what counts is that no photo is lost or added.
QSet<QString> filledWith(const KXPage* page)
{
    QSet<QString> paths;
    for (const KXFoto& foto : shownFotos(page)) {
        if (foto.isValid())
            paths.insert(foto.path());
    }
    return paths;
}
}

// The bundled wedding book template on the first double page (or the cover):
// its first page shows three photos, its second one.
class BookTemplateDoublePage : public ::testing::TestWithParam<DoublePageCase>
{
protected:
    void SetUp() override
    {
        const KXIntRange range = GetParam().cover ? model->rangeOfCoverPages() : KXIntRange(1, 2);
        // filterStyleRange() is needed here because it finds the cover's page too, for which
        // filterPageNumbers() returns nothing. The cover gives one page, the range 1 to 2 gives
        // two.
        pages = model->pages().filterStyleRange(range);
        for (int i = 0; i < pages.size(); ++i) {
            pages.at(i)->setSize(QSizeF(2000, 3000));
            for (int k = 0; k < (i == 0 ? 3 : 1); ++k) {
                KXAreaAbstract* frame = pages.at(i)->addArea(KXAreaTypePhoto);
                frame->setRect(QRectF(100 + 300 * k, 100, 250, 250));
                // The path names page and frame, so each photo in the fixture is unique and one
                // that moved to the other page would be noticed.
                setShownContent(frame, QStringLiteral("/photos/%1-%2.jpg").arg(i).arg(k));
            }
            before << photoRects(pages.at(i));
        }
        // Drops whatever the setup may have recorded, so that the single step counted later is the
        // macro's.
        model->undoController()->clearUndoStack();
    }

    KXDesignStyle wedding = KXDesignStyleRegistry::instance()->findStyleByDesignElementId(
        KXDesignElementID(QStringLiteral("130101")));
    // Two double pages, though the style goes on the first at most: the second is there to show
    // that pages outside the range stay untouched.
    const std::unique_ptr<KXModel> model = book(2);
    // Points to pages that belong to the model, filled in SetUp(), and valid as long as the undo
    // and redo steps do not replace them.
    KXPageList pages;
    QList<QList<QRectF>> before;
};

TEST_P(BookTemplateDoublePage, PutsItsLayoutsOnThePagesKeepingEveryPhotoAsOneUndoStep)
{
    const DoublePageCase& c = GetParam();
    ASSERT_FALSE(wedding.doublePages().isEmpty()) << "the bundled book template is missing";
    const KXIntRange range = c.cover ? model->rangeOfCoverPages() : KXIntRange(1, 2);
    QList<QSet<QString>> photos;
    for (const KXPage* page : pages)
        photos << filledWith(page);

    EXPECT_TRUE(KXMacroApplyStyle(wedding, model.get(), nullptr, range, c.doublePage, KXFotosForScenePack(true),
                                  c.alternative)
                    .execute());

    for (int i = 0; i < pages.size(); ++i) {
        KXPage* page = pages.at(i);
        EXPECT_EQ(page->designStyleID(), wedding.designElementID()) << i;
        EXPECT_EQ(filledWith(page), photos.at(i)) << i;
        const QList<QRectF> shown = photoRects(page);
        // Without a layout of the template the frames must lie as the style arranges that many
        // photos, and the page must note neither a layout nor a double page, even when index 7 was
        // asked for.
        if (c.layouts.isEmpty()) {
            EXPECT_FALSE(page->layoutTemplate().isValid()) << i;
            EXPECT_EQ(page->bookTemplateDoublePageIndex(), -1) << i;
            EXPECT_EQ(shown, KXMacroApplyStyle::layoutFor(shown.size(), page->size(), wedding)) << i;
            continue;
        }
        ASSERT_LT(i, c.layouts.size());
        EXPECT_EQ(page->layoutTemplate().id(), c.layouts.at(i)) << i;
        // The page notes the double page that was asked for, also when an alternative of it was
        // used or an unknown alternative fell back to it.
        EXPECT_EQ(page->bookTemplateDoublePageIndex(), c.doublePage) << i;
        // Looks for each of the layout's rectangles among the frames instead of comparing the
        // lists, so their order does not matter and the page may have further frames.
        for (const QRectF& wanted : rectsOf(c.layouts.at(i), page->size()))
            EXPECT_TRUE(shown.contains(wanted)) << i;
    }
    EXPECT_FALSE(model->scenes().at(2)->leftPage()->designStyleID().isValid());
    EXPECT_EQ(model->undoController()->steps(), 1);

    // Undo has to restore more than the frames: the layout, the style and the noted double page
    // must go as well, since the pages had none of them before.
    model->undoController()->undo();
    for (int i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(photoRects(pages.at(i)), before.at(i)) << i;
        EXPECT_EQ(filledWith(pages.at(i)), photos.at(i)) << i;
        EXPECT_FALSE(pages.at(i)->layoutTemplate().isValid()) << i;
        EXPECT_FALSE(pages.at(i)->designStyleID().isValid()) << i;
        EXPECT_EQ(pages.at(i)->bookTemplateDoublePageIndex(), -1) << i;
    }
}

// The template's double page 1 has the layouts 200111 and 200112, its alternative 1 has 200113 and
// 200114. Alternative 4 does not exist, and alternative 1 does not belong to double page 2, so
// both cases use the double page's own layouts. The cover has one page and takes just the left
// layout, here 200113 of the alternative.
INSTANTIATE_TEST_SUITE_P(
    Cases, BookTemplateDoublePage,
    ::testing::Values(DoublePageCase{"DoublePage", false, 1, 0, {"200111", "200112"}},
                      DoublePageCase{"Alternative", false, 1, 1, {"200113", "200114"}},
                      DoublePageCase{"UnknownAlternativeTakesTheDoublePage", false, 1, 4, {"200111", "200112"}},
                      DoublePageCase{"AlternativeOfAnotherDoublePageTakesTheDoublePage", false, 2, 1,
                                     {"200102", "200102"}},
                      DoublePageCase{"CoverTakesTheLeftLayout", true, 1, 1, {"200113"}},
                      DoublePageCase{"UnknownDoublePageKeepsTheStylesArrangement", false, 7, 0, {}},
                      DoublePageCase{"NoDoublePage", false, -1, 1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BookTemplateDoublePageRemoval, TakesTheNoteOfTheDoublePageOffWithTheStyle)
{
    const std::unique_ptr<KXModel> model = book(1);
    KXPage* page = model->pages().filterPageNumbers(KXIntRange(1, 1)).first();
    page->setDesignStyleID(KXDesignElementID(QStringLiteral("130101")));
    // Set by hand next to the style, as if a template had been applied. The index must not outlive
    // the style it refers to, yet must return with it on undo.
    page->setBookTemplateDoublePageIndex(2);
    model->undoController()->clearUndoStack();

    EXPECT_TRUE(KXMacroRemoveStyle(model.get(), KXIntRange(1, 2), nullptr).execute());

    EXPECT_EQ(page->bookTemplateDoublePageIndex(), -1);
    model->undoController()->undo();
    EXPECT_EQ(page->bookTemplateDoublePageIndex(), 2);
}

TEST(RemoveStyle, PagesLoseTheStyleInOneAnnouncedCommandAndUndoGivesEachItsOwnBack)
{
    const std::unique_ptr<KXModel> model = book(2);
    const KXPageList pages = model->pages().filterPageNumbers(KXIntRange(1, 4));
    const KXDesignElementID first(QStringLiteral("125115"));
    const KXDesignElementID second(QStringLiteral("125116"));
    // Pages 1 and 4 share a style, page 3 has another and page 2 has none, so undo must remember a
    // value for each page, including the lack of one.
    pages.at(0)->setDesignStyleID(first);
    pages.at(2)->setDesignStyleID(second);
    pages.at(3)->setDesignStyleID(first);
    model->undoController()->clearUndoStack();
    QSignalSpy announced(model.get(), &KXModel::checkDesignElementFittingToStyle);

    EXPECT_TRUE(KXMacroRemoveStyle(model.get(), KXIntRange(1, 4), nullptr).execute());

    for (const KXPage* page : pages)
        EXPECT_FALSE(page->designStyleID().isValid());
    EXPECT_EQ(announced.count(), 1);
    ASSERT_EQ(model->undoController()->steps(), 1);
    model->undoController()->undo();
    EXPECT_EQ(pages.at(0)->designStyleID(), first);
    EXPECT_FALSE(pages.at(1)->designStyleID().isValid());
    EXPECT_EQ(pages.at(2)->designStyleID(), second);
    EXPECT_EQ(pages.at(3)->designStyleID(), first);
}

namespace {
// A number of cells on a page of the given size and the rows they should form.
struct LayoutCase
{
    int count;
    QSizeF page;
    int rows;
};
}

class StyleLayout : public ::testing::TestWithParam<LayoutCase>
{
};

// Checks the arrangement without a model or photos, since layoutFor() needs just a count, a page
// size and the style's rules.
TEST_P(StyleLayout, GivesCellsOfEqualSizeInRowsWithinTheMarginAndApart)
{
    KXDesignStyle style;
    style.setLayoutRules(0, 0.05, 0.02);
    const LayoutCase& c = GetParam();

    const QList<QRectF> cells = KXMacroApplyStyle::layoutFor(c.count, c.page, style);

    ASSERT_EQ(cells.size(), c.count);
    // The shorter side sets the margin on all four edges: 0.05 of 2100 is 105, for the upright and
    // the lying page alike.
    const qreal margin = 0.05 * qMin(c.page.width(), c.page.height());
    const QRectF inner = QRectF(QPointF(), c.page).adjusted(margin, margin, -margin, -margin);
    // Cells of one row share their top edge, so the number of different tops is the number of
    // rows.
    QSet<qreal> tops;
    for (int i = 0; i < cells.size(); ++i) {
        // A hundredth of a unit of slack keeps floating point rounding at the margin from failing
        // the test.
        EXPECT_TRUE(inner.adjusted(-0.01, -0.01, 0.01, 0.01).contains(cells.at(i))) << i;
        EXPECT_EQ(cells.at(i).size(), cells.first().size()) << i;
        tops.insert(cells.at(i).top());
        // Compares each cell with those before it, which covers every pair once.
        for (int k = 0; k < i; ++k)
            EXPECT_FALSE(cells.at(i).intersects(cells.at(k))) << i << " " << k;
    }
    EXPECT_EQ(tops.size(), c.rows);
}

// Four cells in four rows stand one below the other on the upright page, while five need only
// three rows, so some of them stand side by side. Three cells on the lying page take two rows.
INSTANTIATE_TEST_SUITE_P(Cases, StyleLayout,
                         ::testing::Values(LayoutCase{1, {2100, 2970}, 1}, LayoutCase{2, {2100, 2970}, 2},
                                           LayoutCase{4, {2100, 2970}, 4}, LayoutCase{5, {2100, 2970}, 3},
                                           LayoutCase{3, {2970, 2100}, 2}, LayoutCase{8, {2100, 2970}, 4}));

namespace {
struct FittingCase
{
    const char* name;
    QList<QSize> photos;
    // The files say they are to be turned a quarter (EXIF orientation 6):
    // shown, they stand the other way round than their pixels.
    bool turned = false;

    // The size as a viewer sees it: a file of 160 x 120 pixels marked as turned counts as 120 x
    // 160.
    QSize shown(int i) const { return turned ? photos.at(i).transposed() : photos.at(i); }
};

class ApplyStyleFitting : public ::testing::TestWithParam<FittingCase>
{
protected:
    // Photo files of the pixel sizes, so that their shapes can be read.
    KXFotoList writePhotos() const
    {
        KXFotoList written;
        for (int i = 0; i < GetParam().photos.size(); ++i) {
            const QString path = myFolder.filePath(QStringLiteral("photo-%1.jpg").arg(i));
            QImage image(GetParam().photos.at(i), QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            image.save(path, "JPG");
            // The tag is written into the finished file, so the image has to be saved first; its
            // pixels stay as they are and just the orientation changes.
            if (GetParam().turned)
                KXExifPhotos::writeExif(path, "Exif.Image.Orientation", "6");
            written << KXFoto(path);
        }
        return written;
    }

    // Deletes the files when the fixture is destroyed, so they can be read during the whole test.
    QTemporaryDir myFolder;
};
} // namespace

// Four lying photos on an upright page once became four strips that showed
// less than half of each photo's height.
TEST_P(ApplyStyleFitting, PutsThePhotosInFramesOfTheirShapesWithinTheStylesMargin)
{
    KXTemplateRegistry::instance()->reload();
    const std::unique_ptr<KXModel> model = book(1);
    KXPage* page = model->pages().filterPageNumbers(KXIntRange(1, 1)).first();
    KXDesignStyle style(KXDesignElementID(QStringLiteral("125115")), QStringLiteral("Klassisch"));
    style.setLayoutRules(8, 0.05, 0.02);
    const KXFotoList photos = writePhotos();

    EXPECT_TRUE(KXMacroApplyStyle(style, model.get(), nullptr, KXIntRange(1, 1), -1,
                                  KXFotosForScenePack({photos}, false), 0)
                    .execute());

    const KXAreaAbstractList frames = page->findSomeAreas(KXAreaTypePhoto);
    ASSERT_EQ(frames.size(), photos.size());
    // As above, one unit less than the margin: 0.05 of 2100 is 105.
    const QRectF inner = QRectF(QPointF(), page->size()).adjusted(104, 104, -104, -104);
    for (const KXAreaAbstract* frame : frames) {
        // The frames need not come in the order of the photos, so each frame's photo is looked up
        // by its file to find the shape it should be shown in.
        const QSize photo = GetParam().shown(photos.indexOf(frame->foto()));
        // Compares the photo's shape with its frame's: the further they differ, the more of the
        // photo is cut off. Swapping in the stored size would misjudge the turned photos.
        const double share = KXFittingLayouts::visibleShare(KXFittingLayouts::ratioOf(photo),
                                                            KXFittingLayouts::ratioOf(frame->rect().size()));
        EXPECT_GE(share, KXFittingLayouts::ENOUGH_VISIBLE) << frame->foto().fileName().toStdString();
        EXPECT_TRUE(inner.contains(frame->rect()));
    }
    // The frames come from a layout that the page notes, unlike the style's own arrangement, which
    // leaves the page without one.
    EXPECT_TRUE(page->currentTemplate(KXTemplateLayerType::Layout).isValid());
}

INSTANTIATE_TEST_SUITE_P(
    Photos, ApplyStyleFitting,
    ::testing::Values(FittingCase{"FourLying", {{160, 120}, {160, 120}, {160, 120}, {160, 120}}},
                      FittingCase{"ThreeUpright", {{120, 160}, {120, 160}, {120, 160}}},
                      FittingCase{"MixedFive", {{160, 120}, {120, 160}, {160, 120}, {120, 160}, {150, 100}}},
                      FittingCase{"FourTurnedUpright", {{160, 120}, {160, 120}, {160, 120}, {160, 120}}, true}),
    [](const ::testing::TestParamInfo<FittingCase>& info) { return info.param.name; });

TEST(SetFoto, PutsThePhotoInAndTakesItBackOnUndo)
{
    const std::unique_ptr<KXModel> model = book(1);
    // Index 1 is the left page after the cover. The area is added directly, outside the macro, so
    // undo empties it but does not remove it.
    auto* area = model->pages().at(1)->addArea<KXAreaFoto>(KXAreaTypePhoto);
    KXMacroListOfCommands macro(model.get());
    macro.add(new KXUndoCommandSetFoto(area, KXFoto(QStringLiteral("/photos/new.jpg"))));

    macro.execute();

    EXPECT_EQ(area->foto(), KXFoto(QStringLiteral("/photos/new.jpg")));
    model->undoController()->undo();
    EXPECT_FALSE(area->foto().isValid());
}
