/*
 * Moves double pages in the storyboard and drops designs on them, then checks the order of the
 * scenes, the styled pages and the undo steps. book() hands a new product to the shared editor
 * controller, whose page navigation controller supplies the list model the tests read. The move
 * test calls the mime functions of that model directly, while the design tests send drag events to
 * a view made by the factory. After each test the product is taken out of the editor again.
 */
#include "KXArticleCatalogue.h"
#include "KXBookTemplateListModel.h"
#include "KXDesignStyleList.h"
#include "KXPhotoFunFactory.h"
#include "KXSpotColor.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPageNavigationController.h"
#include "KXPhotoFunController.h"
#include "KXScene.h"
#include "KXSceneListModel.h"
#include "KXSceneListView.h"
#include "KXUndoController.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {
const int STORYBOARD_BOOK_ARTICLE = 9321;
}

class StoryboardPages : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Registered once for the whole suite, before any book() sets this article id on its
        // model.
        KXArticleCatalogue::instance()->add(
            KXArticle(STORYBOARD_BOOK_ARTICLE, QStringLiteral("Fotobuch"), KXArticleClass(1), 1));
    }

    void TearDown() override
    {
        // Taking the product out comes first; the next call then carries out pending deleteLater()
        // requests at once, since no event loop runs between the tests to do it.
        editor->setModel(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A photo book: the cover, then five double pages of a left and a
    // right inner page.
    KXModel* book()
    {
        auto* model = new KXModel();
        model->setArticleId(STORYBOARD_BOOK_ARTICLE);
        // Counted over the book the cover is page 0, and the double page at scene n holds the
        // pages 2n-1 and 2n: scene 1 has 1 and 2, scene 5 has 9 and 10. The expected lists of the
        // drop cases use this count.
        model->addScene()->addPage(1);
        for (int i = 0; i < 5; ++i) {
            KXScene* scene = model->addScene();
            scene->addPage(2);
            scene->addPage(4);
        }
        editor->setModel(model);
        // Cleared after building, so that steps() counts only what a test does itself.
        model->undoController()->clearUndoStack();
        return model;
    }

    // Asked for on each call instead of being kept, so a test reads the list model that the
    // navigation controller hands out at that moment.
    KXSceneListModel* storyboard() const
    {
        return editor->pageNavigationController()->permanentStoryBoardData().model;
    }

    QString nameOfRow(int row) const { return storyboard()->index(row).data(Qt::DisplayRole).toString(); }

    KXPhotoFunController* editor = KXPhotoFunController::instance();
};

TEST_F(StoryboardPages, ADoublePageDraggedOntoAnotherMovesThereInOneUndoStep)
{
    KXModel* model = book();
    const QList<KXScene*> before = model->scenes();
    KXScene* moved = before.at(2);
    KXSceneListView view(true, QStringLiteral("StoryBoardFirstPageListView"));
    view.init(editor->pageNavigationController()->permanentStoryBoardData());
    ASSERT_EQ(view.dragDropMode(), QAbstractItemView::DragDrop);
    ASSERT_TRUE(storyboard()->flags(storyboard()->index(2)) & Qt::ItemIsDragEnabled);
    // The cover keeps its place.
    EXPECT_FALSE(storyboard()->flags(storyboard()->index(0)) & Qt::ItemIsDragEnabled);

    // QAbstractItemModel::mimeData() hands the new object to its caller, so the test has to delete
    // it.
    std::unique_ptr<QMimeData> dragged(storyboard()->mimeData({storyboard()->index(2)}));
    ASSERT_TRUE(dragged);
    // Row and column -1 with a valid parent index is Qt's way of saying that the drop lands on
    // that item and not between two items. The same drag is refused on the cover and on the row it
    // came from.
    ASSERT_TRUE(storyboard()->canDropMimeData(dragged.get(), Qt::CopyAction, -1, -1, storyboard()->index(4)));
    EXPECT_FALSE(storyboard()->canDropMimeData(dragged.get(), Qt::CopyAction, -1, -1, storyboard()->index(0)));
    EXPECT_FALSE(storyboard()->canDropMimeData(dragged.get(), Qt::CopyAction, -1, -1, storyboard()->index(2)));
    EXPECT_TRUE(storyboard()->dropMimeData(dragged.get(), Qt::CopyAction, -1, -1, storyboard()->index(4)));

    const QList<KXScene*> after = model->scenes();
    // The scene takes the place of the one it is dropped on, and those between move up: 0 1 2 3 4
    // 5 becomes 0 1 3 4 2 5.
    EXPECT_EQ(after, (QList<KXScene*>{before.at(0), before.at(1), before.at(3), before.at(4), moved, before.at(5)}));
    EXPECT_EQ(editor->currentScene(), moved);
    EXPECT_EQ(model->undoController()->steps(), 1);

    // As the move was a single step, one undo has to bring back the complete old order.
    model->undoController()->undo();

    EXPECT_EQ(model->scenes(), before);
}

TEST_F(StoryboardPages, AreNamedByThePageNumbersTheDialogsCount)
{
    book();

    // The cover has a name instead of numbers and is left out of the count, so row n shows the
    // pages 2n-1 and 2n: row 3 gives 5 and 6.
    EXPECT_EQ(nameOfRow(0), QStringLiteral("Einband"));
    EXPECT_EQ(nameOfRow(1), QStringLiteral("Seiten 1–2"));
    EXPECT_EQ(nameOfRow(3), QStringLiteral("Seiten 5–6"));
    EXPECT_EQ(nameOfRow(5), QStringLiteral("Seiten 9–10"));
    // The page objects must give the same numbers as the list does for row 3, otherwise the
    // storyboard and the dialogs would name different pages.
    const KXScene* third = editor->model()->scenes().at(3);
    EXPECT_EQ(third->pages().first()->visiblePageNumber(), 5);
    EXPECT_EQ(third->pages().last()->visiblePageNumber(), 6);
}

// Laid out as the editor shows it, the storyboard still lets double pages
// be dragged and photos or double pages be dropped; a read-only one does not.
TEST(StoryboardView, KeepsDragAndDropInEitherDirection)
{
    for (const bool horizontal : {true, false}) {
        for (const bool editable : {true, false}) {
            // The layout is configured after construction, so the checks below fail if a configure
            // call overwrites the drag and drop settings that the editable flag decides.
            KXSceneListView view(editable, QStringLiteral("storyboard"));
            if (horizontal)
                view.configureHorizontal();
            else
                view.configureVertical();
            EXPECT_EQ(view.dragEnabled(), editable) << horizontal;
            // Item views receive their drops in the viewport, so its flag counts here and not that
            // of the view.
            EXPECT_EQ(view.viewport()->acceptDrops(), editable) << horizontal;
            EXPECT_EQ(view.dragDropMode(), editable ? QAbstractItemView::DragDrop : QAbstractItemView::NoDragDrop);
        }
    }
}

namespace {
// The test asks only whether a page has a valid design id, not which one; the two ids just have to
// be valid.
const KXDesignElementID SUMMER(QStringLiteral("4711"));
const KXDesignElementID WEDDING_BOOK(QStringLiteral("130101"));

enum class Dragged { Style, BookTemplatePage };

struct StoryboardDropCase
{
    const char* name;
    Dragged dragged;
    // The double page it is dropped on.
    int scene;
    // The pages (counted over the book) that carry the design afterwards.
    QList<int> styledPages;
};
}

// The editor's storyboard as the factory builds it, with its wiring to the
// editor and the drop controller; the drag carries a silver spot colour.
class StoryboardDesignDrop : public StoryboardPages, public ::testing::WithParamInterface<StoryboardDropCase>
{
protected:
    // Replays a drop as Qt delivers it, a drag enter first and then the drop, both sent to the
    // viewport at the centre of the target's row. The row is searched through row2sceneIndex, so
    // it need not equal the scene's index. A target without a row ends the search at rowCount(),
    // whose index is invalid and has no rectangle to aim at.
    void drop(KXSceneListView* view, const QMimeData& mime, KXScene* target)
    {
        int row = 0;
        while (row < storyboard()->rowCount()
               && storyboard()->sceneAt(storyboard()->row2sceneIndex(row)) != target)
            ++row;
        const QPoint at = view->visualRect(storyboard()->index(row)).center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent event(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &event);
        EXPECT_TRUE(event.isAccepted());
        // The design is applied once the drop returned.
        QCoreApplication::processEvents();
    }
};

TEST_P(StoryboardDesignDrop, AppliesTheDesignToWhatTheDoublePageStandsForAndHandsOnItsSpotColour)
{
    const StoryboardDropCase& c = GetParam();
    KXModel* model = book();
    QWidget parent;
    KXSceneListView* view = KXPhotoFunFactory().createStoryBoard(&parent, true, "StoryBoardFirstPageListViewTop");
    view->init(editor->pageNavigationController()->permanentStoryBoardData());
    view->configureVertical();
    // The view needs its size, has to be shown and must have handled its events before the drop,
    // because the drop position is taken from the laid out rows.
    parent.resize(200, 800);
    view->resize(200, 800);
    parent.show();
    QCoreApplication::processEvents();
    QMimeData mime;
    // The two kinds of drag differ only in the design they carry; the spot colour is added to the
    // same mime data in either case.
    if (c.dragged == Dragged::Style)
        KXDesignStyleList{KXDesignStyle(SUMMER, QStringLiteral("Sommer"))}.writeTo(&mime);
    else
        KXBookTemplateListModel::writeMimeData(KXDesignStyle(WEDDING_BOOK, QString(), true), 1, 1, &mime);
    KXSpotColor(QStringLiteral("silver")).writeTo(&mime);
    // Attached before the drop, since a spy records only what is emitted after its creation.
    QSignalSpy recommended(model, &KXModel::pleaseHandleRecommendedSpotColorsChanged);

    drop(view, mime, model->scenes().at(c.scene));

    // The index runs on over all scenes, so the result can be compared with the page numbers
    // counted over the book.
    QList<int> styled;
    int index = 0;
    for (KXScene* scene : model->scenes()) {
        for (KXPage* page : scene->pages()) {
            if (page->designStyleID().isValid())
                styled << index;
            ++index;
        }
    }
    EXPECT_EQ(styled, c.styledPages);
    // The signal may come more than once; the first one already has to carry the silver.
    ASSERT_GE(recommended.count(), 1) << "the dragged spot colour reaches the editor";
    EXPECT_EQ(recommended.first().first().value<QList<KXSpotColor>>(),
              QList<KXSpotColor>{KXSpotColor(QStringLiteral("silver"))});
    parent.hide();
}

// A style on the cover stays on page 0, while one dropped on scene 2 spreads to all the inner
// pages 1 to 10. A page of a book template stays where it is dropped: scene 3 holds the pages
// 2*3-1 = 5 and 6.
INSTANTIATE_TEST_SUITE_P(
    Kinds, StoryboardDesignDrop,
    ::testing::Values(StoryboardDropCase{"StyleOnTheCoverStylesTheCover", Dragged::Style, 0, {0}},
                      StoryboardDropCase{"StyleOnInnerPagesStylesAllInnerPages", Dragged::Style, 2,
                                         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                      StoryboardDropCase{"BookTemplatePageGoesOnThatDoublePage", Dragged::BookTemplatePage, 3,
                                         {5, 6}}),
    [](const auto& info) { return std::string(info.param.name); });
