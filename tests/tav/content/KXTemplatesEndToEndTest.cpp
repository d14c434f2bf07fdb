/*
 * Drives the layouts pane through the shared editor and real project files, and checks that a
 * layout picked with the mouse survives undo, redo, saving and reopening. SetUp writes a fresh
 * book into a temporary folder, loads it back through openProject() and hands it to edit(), which
 * puts it into the editor and turns to the wanted double page. The pane's model and selection feed
 * a visible list view, so the test can click where a user would. Editor and pane are shared
 * instances that outlive the fixture, so TearDown has to take back what a test set on them.
 */
#include "KXActionRegistryFindTemplate.h"
#include "KXAreaFoto.h"
#include "KXAreaType.h"
#include "KXArticle.h"
#include "KXContentControllerRegistry.h"
#include "KXFindTemplateSpecification.h"
#include "KXGraphicsPagesView.h"
#include "KXModel.h"
#include "KXModelFactory.h"
#include "KXModelLoadController.h"
#include "KXModelSaver.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXScene.h"
#include "KXTemplateLayerType.h"
#include "KXTemplateListModel.h"
#include "KXTemplateListView.h"
#include "KXTemplateSelectionControllerLayouts.h"
#include "KXUndoController.h"

#include <QAction>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {
const QString TWO_PHOTOS = QStringLiteral("200102");

KXModel* openProject(const QString& path)
{
    return KXModelLoadController::instance()->loadProjectFromFile(QFileInfo(path), KXModelLoadNormal, false);
}
}

// A new photo book of the catalogue, saved and opened again, in the editor
// on its first inner double page; the layouts pane with a list view on it.
class TemplatesEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        path = folder.filePath(QStringLiteral("buch.vbk"));
        std::unique_ptr<KXModel> made(KXModelFactory::createFullModel(KXArticle::createFromArticleId(1001), false));
        ASSERT_TRUE(KXModelSaver::save(*made, path));
        edit(openProject(path));
        layouts->connectView(&view);
        view.setTemplateModel(layouts->model(), layouts->selectionModel());
        view.resize(400, 600);
        view.show();
    }
    void TearDown() override
    {
        layouts->setUpdateAllImmediately(false);
        editor->setModel(nullptr);
        // No event loop runs between tests, so pending deleteLater() calls are carried out here
        // instead of waiting into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void edit(KXModel* product)
    {
        ASSERT_TRUE(product);
        // The pane follows the editor at once, not after its pause.
        layouts->setUpdateAllImmediately(true);
        editor->setModel(product);
        editor->graphicsPagesView()->setPageBundle(product->allScenes().at(1));
    }
    QList<QString> layoutsOfVisiblePages() const
    {
        QList<QString> ids;
        for (const KXPage* page : editor->visiblePages())
            ids << page->currentTemplate(KXTemplateLayerType::Layout).id();
        return ids;
    }

    QTemporaryDir folder;
    QString path;
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXTemplateSelectionControllerLayouts* layouts = KXContentControllerRegistry::instance()->layoutSelectionController();
    KXTemplateListView view;
};

TEST_F(TemplatesEndToEnd, ADoubleClickedLayoutIsUndoneRedoneSavedAndFoundAgain)
{
    editor->visiblePages().first()->addArea<KXAreaFoto>(KXAreaTypePhoto)->setFoto(KXFoto(QStringLiteral("/p/a.jpg")));
    // The pane follows the page to layouts for one photo; the user asks for two.
    EXPECT_EQ(layouts->numberOfImageAreas(), 1);
    layouts->setNumberOfImageAreasDirectly(2);
    const QModelIndex twoPhotos = layouts->model()->indexOfDesignElementID(KXDesignElementID(TWO_PHOTOS));
    ASSERT_TRUE(twoPhotos.isValid()) << "the bundled layout for two photos is listed";
    // visualRect() answers in viewport coordinates, which is why the clicks go to the viewport and
    // not to the view itself.
    const QPoint centre = view.visualRect(twoPhotos).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, centre);

    EXPECT_EQ(layoutsOfVisiblePages(), (QList<QString>{TWO_PHOTOS, TWO_PHOTOS}));
    KXUndoController* undo = editor->model()->undoController();
    // One step covers both pages, so a single undo clears both. Adding the photo and asking for
    // two photos leave no step of their own.
    ASSERT_EQ(undo->steps(), 1);
    undo->undo();
    EXPECT_EQ(layoutsOfVisiblePages(), (QList<QString>{QString(), QString()}));
    undo->redo();
    EXPECT_EQ(layoutsOfVisiblePages(), (QList<QString>{TWO_PHOTOS, TWO_PHOTOS}));
    ASSERT_TRUE(KXModelSaver::save(*editor->model(), path));

    edit(openProject(path));
    EXPECT_EQ(layoutsOfVisiblePages(), (QList<QString>{TWO_PHOTOS, TWO_PHOTOS}));
    // The photo placed before the layout was applied is still the only filled photo area after the
    // layout, the saving and the loading.
    EXPECT_EQ(editor->visiblePages().first()->findSomeAreas(KXAreaTypePhoto).withContent().size(), 1);
    layouts->selectionModel()->clear();
    QAction* findLeftLayout = KXActionRegistryFindTemplate::instance()->action(KXFindTemplateSpecification(8, 1));
    // A disabled QAction ignores trigger(), so the action is enabled by hand first.
    findLeftLayout->setEnabled(true);
    findLeftLayout->trigger();
    EXPECT_EQ(layouts->currentTemplate().id(), TWO_PHOTOS);
}
