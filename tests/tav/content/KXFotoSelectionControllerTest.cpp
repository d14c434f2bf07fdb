/*
 * Drives the photo selection controller from both of its ends: the photos it takes from a photo
 * browser, and the backgrounds, collages, searches and folder changes it makes out of them.
 * Controller and editor are shared objects that outlive a test, while browser, photo folder and
 * product are new for each, so the fixture connects them in SetUp and disconnects them in
 * TearDown. Tests act through the controller and then read the result from the pages, the browser,
 * KXFotoBuilder or the prompts that KXRequest recorded.
 */
#include "KXAreaAbstract.h"
#include "KXAreaBackground.h"
#include "KXContentControllerRegistry.h"
#include "KXFotoBuilder.h"
#include "KXFotoExplorerWidget.h"
#include "KXFotoSafeContainer.h"
#include "KXFotoSelectionController.h"
#include "KXGraphicsPagesView.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXRequest.h"
#include "KXScene.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QComboBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The registry's photo selection controller with a photo browser that
// shows a folder of two photos, both selected, and a product of three
// double pages in the editor, the second shown.
class FotoSelection : public ::testing::Test
{
protected:
    // The order matters: the files are written before the browser reads the folder, and the load
    // is over before the photos are selected.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        first = photo(QStringLiteral("a.jpg"));
        second = photo(QStringLiteral("b.jpg"));
        show(&explorer, folder.path());
        explorer.selectFotos({first, second});
        controller->setFotoExplorerWidget(&explorer);

        model = new KXModel();
        // With the middle one of three double pages shown, the visible pages are neither the first
        // nor the last of the product, so a slot that used those instead would be noticed.
        for (int i = 0; i < 3; ++i) {
            KXScene* scene = model->addScene();
            scene->addPage(8);
            scene->addPage(8);
        }
        editor->setModel(model);
        editor->graphicsPagesView()->setPageBundle(model->allScenes().at(1));
    }
    void TearDown() override
    {
        // The controller lives on with the registry but the browser dies with the fixture, so the
        // pointer is taken back here.
        controller->setFotoExplorerWidget(nullptr);
        editor->setModel(nullptr);
        // Carries out pending deleteLater calls now; no event loop does so between two tests.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    KXFoto photo(const QString& name)
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = QDir(folder.path()).filePath(name);
        image.save(path, "JPG");
        return KXFoto(path);
    }
    // Returns void because ASSERT_TRUE needs that. wait() counts only signals that arrive while it
    // runs, so this relies on the browser announcing its photos after selectNode has returned.
    static void show(KXFotoExplorerWidget* browser, const QString& path)
    {
        QSignalSpy loaded(browser, &KXFotoExplorerWidget::fotosChanged);
        browser->selectNode(KXFotoSourceNode(QDir(path)));
        ASSERT_TRUE(loaded.wait());
    }
    QList<KXPage*> visible() const { return editor->graphicsPagesView()->visiblePages(); }

    // Declared before the browser and so removed after it.
    QTemporaryDir folder;
    KXFoto first;
    KXFoto second;
    KXFotoExplorerWidget explorer;
    KXFotoSelectionController* controller = KXContentControllerRegistry::fotoSelectionController();
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXModel* model = nullptr;
};

TEST_F(FotoSelection, TheSelectionIsTheBrowsersAndTheFirstPhotoIsTheSelectedOne)
{
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(controller->selectedFotos(), (KXFotoList{first, second}));
    EXPECT_EQ(controller->selectedFoto(), first);
    EXPECT_EQ(controller->createEditPool().fotos(), (KXFotoList{first, second}));

    controller->setFotoExplorerWidget(nullptr);
    EXPECT_TRUE(controller->selectedFotos().isEmpty());
    EXPECT_FALSE(controller->selectedFoto().isValid());
    EXPECT_TRUE(controller->createEditPool().isEmpty());
}

namespace {
enum class Pages
{
    VisibleLeft,
    VisibleRight,
    VisibleBoth,
    All,
    AllLeft,
    AllRight
};

struct BackgroundCase
{
    const char* name;
    void (KXFotoSelectionController::*slot)();
    Pages pages;
};
}

class FotoAsBackground : public FotoSelection, public ::testing::WithParamInterface<BackgroundCase>
{
protected:
    // Builds the list in the order of the product, the order in which the test collects pages too.
    // The visible cases return in the first round of the loop, as they do not depend on the scene;
    // the others add up over three scenes, so All gives six pages and AllLeft three.
    QList<KXPage*> expected() const
    {
        QList<KXPage*> pages;
        for (KXScene* scene : model->allScenes()) {
            switch (GetParam().pages) {
            case Pages::VisibleLeft:
                return {visible().first()};
            case Pages::VisibleRight:
                return {visible().last()};
            case Pages::VisibleBoth:
                return visible();
            case Pages::All:
                pages << scene->pages();
                break;
            case Pages::AllLeft:
                pages << scene->pages().first();
                break;
            case Pages::AllRight:
                pages << scene->pages().last();
                break;
            }
        }
        return pages;
    }
};

TEST_P(FotoAsBackground, TheFirstSelectedPhotoBecomesTheBackgroundOfItsPages)
{
    (controller->*GetParam().slot)();

    // Every page of the product is looked at, so a photo on a page too many fails the test just as
    // a missing one does.
    QList<KXPage*> withPhoto;
    for (KXScene* scene : model->allScenes()) {
        for (KXPage* page : scene->pages()) {
            if (page->backgroundArea()->hasFoto()) {
                withPhoto << page;
                EXPECT_EQ(page->backgroundArea()->foto(), first);
            }
        }
    }
    EXPECT_EQ(withPhoto, expected());
}

// The names become part of the test names and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, FotoAsBackground,
    ::testing::Values(
        BackgroundCase{"CurrentLeft", &KXFotoSelectionController::setBackgroundFotoCurrentLeft, Pages::VisibleLeft},
        BackgroundCase{"CurrentRight", &KXFotoSelectionController::setBackgroundFotoCurrentRight, Pages::VisibleRight},
        BackgroundCase{"DoublePage", &KXFotoSelectionController::setBackgroundFotoCurrentDoublePage,
                       Pages::VisibleBoth},
        BackgroundCase{"AllPages", &KXFotoSelectionController::setBackgroundFotoAllPageBundle, Pages::All},
        BackgroundCase{"AllLeft", &KXFotoSelectionController::setBackgroundFotoAllLeftPages, Pages::AllLeft},
        BackgroundCase{"AllRight", &KXFotoSelectionController::setBackgroundFotoAllRightPages, Pages::AllRight}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FotoSelection, ACollageOnTheRightGoesToTheLastVisiblePage)
{
    controller->makeCollageRightFromSelected();

    EXPECT_TRUE(visible().first()->areas().isEmpty());
    EXPECT_EQ(visible().last()->areas().size(), 2);
}

TEST_F(FotoSelection, ACollageOnTheRightOfADoublePageWithOnePageGoesToThatPage)
{
    // A scene with one page makes first and last visible page the same; the ASSERT makes sure of
    // that before the collage is placed.
    KXScene* single = model->addScene();
    KXPage* only = single->addPage(8);
    editor->graphicsPagesView()->setPageBundle(single);
    ASSERT_EQ(visible(), QList<KXPage*>{only});

    controller->makeCollageRightFromSelected();

    EXPECT_EQ(only->areas().size(), 2);
}

TEST_F(FotoSelection, FindingSimilarPhotosAsksForTheFirstSelectedPhoto)
{
    QString startFolder;
    // The combo box is read while the prompt is being answered, when the dialog is at hand.
    // startFolder stays empty if no such prompt comes, and the comparison then fails.
    KXRequest::setAnswerer([&startFolder](const KXPrompt& prompt) {
        if (prompt.objectName == QStringLiteral("similarPhotosDialog"))
            startFolder = prompt.dialog->findChild<QComboBox*>(QStringLiteral("selectDirectoryComboBox"))->currentText();
        return KXPromptAnswer::cancelled();
    });

    controller->findSimilarFotos();

    EXPECT_EQ(startFolder, first.localFileInfo().absolutePath());
}

TEST_F(FotoSelection, SearchResultsAreShownUnderFindSimilar)
{
    QSignalSpy loaded(&explorer, &KXFotoExplorerWidget::fotosChanged);

    controller->setSearchResults({second});

    // Result list and node are set when the call returns, but the browser's own photos follow only
    // with fotosChanged.
    EXPECT_EQ(KXFotoBuilder::instance()->searchResult(), KXFotoList{second});
    EXPECT_EQ(explorer.currentNode().searchName(), QStringLiteral("findSimilar"));
    ASSERT_TRUE(loaded.wait());
    EXPECT_EQ(explorer.fotos(), KXFotoList{second});
}

TEST_F(FotoSelection, PhotosOfTheProjectsOwnFolderLeaveTheBrowsersFolder)
{
    QTemporaryDir projectFolder;
    const KXFotoSafeContainer project(projectFolder.path());
    // No file is written at this path; what counts is that it lies in the folder of the project.
    const KXFotoList copies{KXFoto(QDir(projectFolder.path()).filePath(QStringLiteral("a.jpg")))};
    const KXFotoSourceNode before = explorer.currentNode();

    controller->updateSourceNode(copies, &project);

    EXPECT_EQ(explorer.currentNode(), before);
}

TEST_F(FotoSelection, PhotosOfAnotherFolderAreShownInTheirFolder)
{
    QTemporaryDir other;
    // Here the project owns the browser's folder and the photos lie elsewhere, so the browser has
    // to move.
    const KXFotoSafeContainer project(folder.path());
    const KXFotoList fotos{KXFoto(QDir(other.path()).filePath(QStringLiteral("x.jpg"))),
                           KXFoto(QDir(other.path()).filePath(QStringLiteral("y.jpg")))};

    controller->updateSourceNode(fotos, &project);

    EXPECT_EQ(explorer.currentNode(), KXFotoSourceNode(QDir(other.path())));
}

struct SelectFotoCase
{
    const char* name;
    bool exists;
};

class SelectFoto : public FotoSelection, public ::testing::WithParamInterface<SelectFotoCase>
{
};

TEST_P(SelectFoto, TheOriginalBecomesCurrentAndAMissingOneIsReported)
{
    // weg.jpg is never written, so the path lies in an existing folder but leads to no file.
    const KXFoto wanted = GetParam().exists ? second : KXFoto(QDir(folder.path()).filePath(QStringLiteral("weg.jpg")));
    // The recording is shared by all tests; without this the count below could include prompts of
    // earlier ones.
    KXRequest::clearRecording();

    controller->selectFoto(wanted);

    const QList<KXPrompt> prompts = KXRequest::recordedPrompts();
    if (GetParam().exists) {
        EXPECT_TRUE(prompts.isEmpty());
        EXPECT_EQ(explorer.currentFoto(), second);
    } else {
        ASSERT_EQ(prompts.size(), 1);
        EXPECT_EQ(prompts.first().title, QStringLiteral("Das Ursprungsfoto kann nicht gefunden werden."));
        EXPECT_EQ(prompts.first().text,
                  QStringLiteral("Das Ursprungsfoto kann nicht gefunden werden. Es befindet sich möglicherweise auf "
                                 "einem nicht mehr angeschlossenem Speichermedium, wurde gelöscht oder verschoben."));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SelectFoto,
                         ::testing::Values(SelectFotoCase{"Present", true}, SelectFotoCase{"Missing", false}),
                         [](const auto& info) { return std::string(info.param.name); });
