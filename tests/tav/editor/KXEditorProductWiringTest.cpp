/*
 * Follows a product through the controller while the application changes between start page,
 * editor and cart: when a change marks it dirty, when the old product is let go, how emptying and
 * undo work, and when the autosave writes. The fixture registers bare modes on a stacked widget
 * and begins on the start page; a test changes the mode where that matters. The autosave tests
 * call the timer's handler directly and wait for the background job before they look at the disk.
 * TearDown deletes the autosave and the application controller, so armed saves and the current
 * mode do not carry over.
 */
#include "KXPlainModeFactory.h"
#include "KXApplicationController.h"
#include "KXAreaAbstract.h"
#include "KXBackgroundJobManager.h"
#include "KXController.h"
#include "KXDirectoryConfig.h"
#include "KXItemFoto.h"
#include "KXMacro.h"
#include "KXMainWindow.h"
#include "KXModeFactory.h"
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXOrderSaver.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXSaveInBackground.h"
#include "KXScene.h"
#include "KXUndoController.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Two double pages of two pages with four areas each, three on the left page and one on the other.
// The tests for emptying and undo rely on these counts and on the clipart being third on the left
// page.
KXModel* productWithAreas()
{
    auto* model = new KXModel();
    for (int i = 0; i < 2; ++i) {
        KXScene* scene = model->addScene();
        KXPage* page = scene->addPage(2);
        page->addArea(KXAreaTypePhoto);
        page->addArea(KXAreaTypeText);
        page->addArea(KXAreaTypeClipart);
        scene->addPage(4)->addArea(KXAreaTypePhotoBackground);
    }
    return model;
}

// deleteLater destroys an object only when its deferred event is handled, which does not happen by
// itself in a test without an event loop. The null receiver means objects of any kind are covered.
void dropDeletedProducts()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
}

class EditorProductWiring : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The stack must be known and the modes created before the first change of mode. The
        // assertion stops the test if the start page cannot be entered.
        application->setMainWidgets(nullptr, &stack);
        KXPlainModeFactory(&start, KXProgramModeStartPage).createMode();
        KXPlainModeFactory(&editorMode, KXProgramModeEditor).createMode();
        KXPlainModeFactory(&cartMode, KXProgramModeCart).createMode();
        ASSERT_TRUE(application->changeTo(KXProgramModeStartPage));
        // The main window is shared, so a mark left from before would look like one set by the
        // test.
        KXMainWindow::instance()->setWindowModified(false);
    }
    void TearDown() override
    {
        // The product goes first, while the controllers it is connected to still exist. Then the
        // deferred deletions run, and the two instances are deleted last.
        editor->setModel(nullptr);
        dropDeletedProducts();
        KXSaveInBackground::deleteInstance();
        KXApplicationController::deleteInstance();
    }

    // The application controller has been given the address of this member, so it must live until
    // TearDown has deleted that controller.
    QStackedWidget stack;
    KXController start{nullptr, "start"};
    KXController editorMode{nullptr, "editorMode"};
    KXController cartMode{nullptr, "cartMode"};
    KXApplicationController* application = KXApplicationController::instance();
    KXPhotoFunController* editor = KXPhotoFunController::instance();
};

// The same setChanged call is made in two modes. On the start page it only arms the autosave; in
// the editor it also marks the product and the window as modified.
TEST_F(EditorProductWiring, AChangeOutsideTheEditorArmsTheAutosaveButMarksNothing)
{
    KXModel* product = productWithAreas();
    editor->setModel(product);
    product->setChanged();
    EXPECT_FALSE(editor->isDirty());
    EXPECT_FALSE(KXMainWindow::instance()->isWindowModified());
    EXPECT_TRUE(KXSaveInBackground::instance()->isArmed());

    ASSERT_TRUE(application->changeTo(KXProgramModeEditor));
    product->setChanged();
    EXPECT_TRUE(editor->isDirty());
    EXPECT_TRUE(KXMainWindow::instance()->isWindowModified());
    // Saving announces a clean product: the marks go, the armed save stays.
    product->setModified(false);
    EXPECT_FALSE(editor->isDirty());
    EXPECT_FALSE(KXMainWindow::instance()->isWindowModified());
    EXPECT_TRUE(KXSaveInBackground::instance()->isArmed());
}

TEST_F(EditorProductWiring, TheSameProductAgainIsReconnectedOnceAndKeptTheOldOneIsLetGo)
{
    // The guarded pointer becomes null when the product is destroyed, so it can tell a kept
    // product from a released one.
    QPointer<KXModel> first = productWithAreas();
    editor->setModel(first);
    // The second call must neither schedule the product for deletion nor connect it twice. A
    // doubled connection would show below as two announcements for one reset.
    editor->setModel(first);
    dropDeletedProducts();
    ASSERT_FALSE(first.isNull());
    QSignalSpy articleAnnounced(editor, &KXPhotoFunController::articleChanged);
    emit first->modelReset();
    EXPECT_EQ(articleAnnounced.count(), 1);

    KXModel* second = productWithAreas();
    editor->setModel(second);
    articleAnnounced.clear();
    // The old product is still alive here because its deletion is only scheduled, so it can send a
    // signal. A count of zero therefore shows that it was disconnected, not that it was gone.
    emit first->modelReset();
    EXPECT_EQ(articleAnnounced.count(), 0);
    dropDeletedProducts();
    EXPECT_TRUE(first.isNull());
    emit second->modelReset();
    EXPECT_EQ(articleAnnounced.count(), 1);
}

TEST_F(EditorProductWiring, SettingUpTheEditorAnnouncesTheProductAndStartsClean)
{
    KXModel* product = productWithAreas();
    editor->setModel(product);
    ASSERT_TRUE(application->changeTo(KXProgramModeEditor));
    // In the editor mode this makes the controller dirty, so the clean state at the end is the
    // work of setupEditor.
    product->setChanged();
    QSignalSpy announced(editor, &KXPhotoFunController::photoFunModelChanged);
    editor->setupEditor();
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(announced.at(0).at(0).value<KXModel*>(), product);
    EXPECT_FALSE(editor->isDirty());
}

TEST_F(EditorProductWiring, EmptyingKeepsThePagesRemovesAllAreasAsOneStepAndIsClean)
{
    KXModel* product = productWithAreas();
    editor->setModel(product);
    ASSERT_TRUE(application->changeTo(KXProgramModeEditor));
    product->setChanged();
    editor->resetModel();
    EXPECT_EQ(product->scenes().size(), 2);
    for (KXScene* scene : product->scenes()) {
        EXPECT_EQ(scene->pages().size(), 2);
        EXPECT_TRUE(scene->areas().isEmpty());
    }
    EXPECT_FALSE(editor->isDirty());
    // The eight removed areas count as a single step, so the one undo below must bring all of them
    // back.
    EXPECT_EQ(editor->currentUndoController()->steps(), 1);
    editor->undo();
    // Three areas from the left page and one from the other make four, and the clipart at index 2
    // shows that their order is restored too.
    EXPECT_EQ(product->scenes().at(1)->areas().size(), 4);
    EXPECT_EQ(product->scenes().at(1)->leftPage()->areas().at(2)->areaType(), KXAreaTypeClipart);
}

class InitEditor : public EditorProductWiring, public ::testing::WithParamInterface<KXProgramModeID>
{
};

// resetModel leaves an undo step, and the assertion confirms it before the mode is entered. The
// expected value is derived from the parameter: the step must survive unless the mode is the
// editor.
TEST_P(InitEditor, OnlyTheEditorModeClearsTheUndoHistory)
{
    KXModel* product = productWithAreas();
    editor->setModel(product);
    editor->resetModel();
    ASSERT_TRUE(editor->currentUndoController()->canUndo());
    editor->initEditor(GetParam());
    EXPECT_EQ(editor->currentUndoController()->canUndo(), GetParam() != KXProgramModeEditor);
}

INSTANTIATE_TEST_SUITE_P(Cases, InitEditor,
                         ::testing::Values(KXProgramModeNone, KXProgramModeStartPage, KXProgramModeEditor,
                                           KXProgramModeCart, KXProgramModeFotos));

class Autosave : public EditorProductWiring
{
protected:
    // Runs one autosave without waiting for the timer. The file is written by a background job, so
    // the wait of up to ten seconds has to end before a caller looks for it. The path comes back
    // whether or not anything was written.
    QString autosaveOnce()
    {
        KXSaveInBackground::instance()->onTimeout();
        KXBackgroundJobManager::instance()->waitUntilIdle(10000);
        return KXModelLoadController::autoRestoreFile(*editor->model());
    }
};

TEST_F(Autosave, InTheEditorTheProductIsWrittenToItsAutoRestoreCopy)
{
    KXModel* product = productWithAreas();
    product->setTitle(QStringLiteral("Urlaub"));
    editor->setModel(product);
    ASSERT_TRUE(application->changeTo(KXProgramModeEditor));
    const QString copy = autosaveOnce();
    ASSERT_TRUE(QFile::exists(copy));
    EXPECT_TRUE(copy.startsWith(KXDirectoryConfig::temporaryDirectory()));
    // Loading the copy through the normal loader shows that it is a complete project with title
    // and double pages, not just a file that exists.
    std::unique_ptr<KXModel> restored(
        KXModelLoadController::createModel(KXModelLoadController::parseVbkFile(QFileInfo(copy))));
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->title(), QStringLiteral("Urlaub"));
    EXPECT_EQ(restored->scenes().size(), 2);
    // The copy lies in the program's temporary folder, which no test object cleans up.
    QFile::remove(copy);
}

TEST_F(Autosave, NothingIsWrittenWhenSwitchedOffOutsideTheEditorOrInAHalfDoneStep)
{
    KXModel* product = productWithAreas();
    editor->setModel(product);
    // The path is known before anything is saved, so its absence can be checked after the attempts
    // that follow.
    const QString copy = KXModelLoadController::autoRestoreFile(*product);
    autosaveOnce();
    EXPECT_FALSE(QFile::exists(copy)) << "start page";

    ASSERT_TRUE(application->changeTo(KXProgramModeEditor));
    application->setAutosaveEnabled(false);
    autosaveOnce();
    EXPECT_FALSE(QFile::exists(copy)) << "autosave off";

    // Switched on again so that the open macro is the one remaining reason not to write.
    application->setAutosaveEnabled(true);
    KXMacro step(product);
    step.beginMacro();
    autosaveOnce();
    EXPECT_FALSE(QFile::exists(copy)) << "inside a macro";
}

TEST_F(Autosave, InTheCartTheCartFileIsWrittenWhateverTheAutosaveSwitchSays)
{
    // The order position needs a photo file, so a small real picture is saved in a folder that
    // vanishes with the test.
    QTemporaryDir photos;
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString photo = photos.filePath(QStringLiteral("print.png"));
    ASSERT_TRUE(picture.save(photo, "PNG"));
    auto* print = new KXItemFoto(KXFoto(photo));
    KXOrderItem* position = KXOrderGroup::instance()->addItem(print, KXArticle::createFromArticleId(5001), 3);
    ASSERT_NE(position, nullptr);
    // The item lives as long as its position, as the program's own do.
    print->setParent(position);
    // With the switch off the product's autosave writes nothing, as the test before shows; the
    // cart has to be written all the same.
    application->setAutosaveEnabled(false);
    ASSERT_TRUE(application->changeTo(KXProgramModeCart));
    // Removed after the change of mode and just before the save, so the file found afterwards can
    // only come from that save.
    QFile::remove(KXOrderSaver::cartFile());
    autosaveOnce();
    QFile cart(KXOrderSaver::cartFile());
    ASSERT_TRUE(cart.open(QIODevice::ReadOnly));
    const QByteArray content = cart.readAll();
    EXPECT_TRUE(content.contains("count=\"3\"")) << content.constData();
    EXPECT_TRUE(content.contains("articleid=\"5001\"")) << content.constData();
    // The order group is shared, so its positions must not reach later tests.
    KXOrderGroup::instance()->removeAll();
}
