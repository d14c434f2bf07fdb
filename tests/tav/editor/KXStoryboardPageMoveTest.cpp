#include "KXArticleCatalogue.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPageNavigationController.h"
#include "KXPhotoFunController.h"
#include "KXScene.h"
#include "KXSceneListModel.h"
#include "KXSceneListView.h"
#include "KXUndoController.h"

#include <QCoreApplication>
#include <QMimeData>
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
        KXArticleCatalogue::instance()->add(
            KXArticle(STORYBOARD_BOOK_ARTICLE, QStringLiteral("Fotobuch"), KXArticleClass(1), 1));
    }

    void TearDown() override
    {
        editor->setModel(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A photo book: the cover, then five double pages of a left and a
    // right inner page.
    KXModel* book()
    {
        auto* model = new KXModel();
        model->setArticleId(STORYBOARD_BOOK_ARTICLE);
        model->addScene()->addPage(1);
        for (int i = 0; i < 5; ++i) {
            KXScene* scene = model->addScene();
            scene->addPage(2);
            scene->addPage(4);
        }
        editor->setModel(model);
        model->undoController()->clearUndoStack();
        return model;
    }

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

    std::unique_ptr<QMimeData> dragged(storyboard()->mimeData({storyboard()->index(2)}));
    ASSERT_TRUE(dragged);
    ASSERT_TRUE(storyboard()->canDropMimeData(dragged.get(), Qt::CopyAction, -1, -1, storyboard()->index(4)));
    EXPECT_FALSE(storyboard()->canDropMimeData(dragged.get(), Qt::CopyAction, -1, -1, storyboard()->index(0)));
    EXPECT_FALSE(storyboard()->canDropMimeData(dragged.get(), Qt::CopyAction, -1, -1, storyboard()->index(2)));
    EXPECT_TRUE(storyboard()->dropMimeData(dragged.get(), Qt::CopyAction, -1, -1, storyboard()->index(4)));

    const QList<KXScene*> after = model->scenes();
    EXPECT_EQ(after, (QList<KXScene*>{before.at(0), before.at(1), before.at(3), before.at(4), moved, before.at(5)}));
    EXPECT_EQ(editor->currentScene(), moved);
    EXPECT_EQ(model->undoController()->steps(), 1);

    model->undoController()->undo();

    EXPECT_EQ(model->scenes(), before);
}

TEST_F(StoryboardPages, AreNamedByThePageNumbersTheDialogsCount)
{
    book();

    EXPECT_EQ(nameOfRow(0), QStringLiteral("Einband"));
    EXPECT_EQ(nameOfRow(1), QStringLiteral("Seiten 1–2"));
    EXPECT_EQ(nameOfRow(3), QStringLiteral("Seiten 5–6"));
    EXPECT_EQ(nameOfRow(5), QStringLiteral("Seiten 9–10"));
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
            KXSceneListView view(editable, QStringLiteral("storyboard"));
            if (horizontal)
                view.configureHorizontal();
            else
                view.configureVertical();
            EXPECT_EQ(view.dragEnabled(), editable) << horizontal;
            EXPECT_EQ(view.viewport()->acceptDrops(), editable) << horizontal;
            EXPECT_EQ(view.dragDropMode(), editable ? QAbstractItemView::DragDrop : QAbstractItemView::NoDragDrop);
        }
    }
}
