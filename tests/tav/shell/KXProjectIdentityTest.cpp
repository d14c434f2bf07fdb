/*
 * Drives the program's singletons with saved projects and reads back what tells the user which
 * project is open. The ProjectIdentity tests write a product into a temporary folder, open or
 * register it through the controllers, and then look at the model, the window, the start page or
 * the dock. The singletons outlive a single test, so the fixture clears the recent files and the
 * changed flag before the next one relies on them. The ProductWindowTitle cases need none of this
 * and check the title on a bare model.
 */
#include "KXActionRegistry.h"
#include "KXApplicationController.h"
#include "KXArticleCatalogue.h"
#include "KXDirectoryConfig.h"
#include "KXDiskAccessSettings.h"
#include "KXComponentSelectionWidget.h"
#include "KXDockWidget.h"
#include "KXDockWidgetManager.h"
#include "KXMainWindow.h"
#include "KXModel.h"
#include "KXModelFactory.h"
#include "KXModelSaver.h"
#include "KXPhotoFunController.h"
#include "KXPromptScript.h"
#include "KXRecentFilesManager.h"
#include "KXSavedProduct.h"
#include "KXStartPageFactory.h"
#include "KXStartScreenHtmlController.h"
#include "KXTestMainWindow.h"

#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

// Which project is open: the window's title, the recent projects of the
// start page, and opening one of them from there.
class ProjectIdentity : public ::testing::Test
{
protected:
    // One test expects exactly two recent projects, so leftovers have to go from both places that
    // can hold them: the stored entry of each index below MAX_RECENT_FILES, and the live manager.
    void SetUp() override
    {
        KXArticleCatalogue::instance()->load(KXDirectoryConfig::resource(QStringLiteral("catalogue.xml")));
        for (int i = 0; i < KXRecentFilesManager::MAX_RECENT_FILES; ++i)
            KXDiskAccessSettings::instance()->deleteEntry(KXRecentFilesManager::myRegeditPrefix + QString::number(i));
        KXRecentFilesManager::deleteInstance();
        KXTestMainWindow::build();
        KXPromptScript::reset();
        // Null while no product is open. One still marked as changed could bring up a question
        // about saving when the test opens its own.
        if (KXModel* before = KXPhotoFunController::instance()->model())
            before->setModified(false);
    }
    void TearDown() override
    {
        KXPromptScript::reset();
        if (KXModel* left = KXPhotoFunController::instance()->model())
            left->setModified(false);
    }

    QString writeProduct(const QString& relativePath, const QString& title) const
    {
        return writeSavedProduct(dir.path(), relativePath, title);
    }
    // Null while nothing is open, so the tests assert it before reading from it. It asks the
    // controller anew on each call, as opening a project can replace the model.
    KXModel* openProduct() const { return KXPhotoFunController::instance()->model(); }

    QTemporaryDir dir;
    KXApplicationController* application = KXApplicationController::instance();
};

TEST_F(ProjectIdentity, TheWindowTitleNamesTheOpenedProject)
{
    const QString path = writeProduct(QStringLiteral("Reise.vbk"), QStringLiteral("Fotobuch A4 Hochformat"));
    application->loadProjectFromFile(QFileInfo(path), KXModelLoadNormal);
    ASSERT_TRUE(openProduct());
    // The "[*]" is Qt's placeholder for the changed mark; windowTitle() returns it as written.
    // Only the end is compared, which leaves the text before " - " open.
    EXPECT_TRUE(KXMainWindow::instance()->windowTitle().endsWith(
        QStringLiteral(" - Reise (Fotobuch A4 Hochformat)[*]")))
        << KXMainWindow::instance()->windowTitle().toStdString();

    // Saved under another name, the title follows the file.
    openProduct()->setFile(QFileInfo(dir.filePath(QStringLiteral("Urlaub.vbk"))).absoluteFilePath());
    // Urlaub.vbk is never written: setting the path on the model has to be enough to change the
    // title, without saving or loading. The product's title in the brackets stays.
    EXPECT_TRUE(KXMainWindow::instance()->windowTitle().endsWith(
        QStringLiteral(" - Urlaub (Fotobuch A4 Hochformat)[*]")))
        << KXMainWindow::instance()->windowTitle().toStdString();
}

// One row: the file and title given to a model and the window title it has to build from them. The
// name becomes part of the test's name, so it may hold only letters and digits.
struct WindowTitleCase
{
    const char* name;
    const char* file;
    const char* title;
    const char* expected;
};

class ProductWindowTitle : public ::testing::TestWithParam<WindowTitleCase>
{
};

TEST_P(ProductWindowTitle, NamesTheProjectAndTheProduct)
{
    KXModel model;
    model.setTitle(QString::fromUtf8(GetParam().title));
    model.setFile(QString::fromUtf8(GetParam().file));
    // This is the model's own part of the title, so neither the " - " before it nor the "[*]"
    // after it appears here.
    EXPECT_EQ(model.windowTitle(), QString::fromUtf8(GetParam().expected));
}

// An empty path leaves the title alone and an empty title drops the brackets. In the bundle row
// the file is data.vbk, which would name each bundle alike, so the name comes from the folder:
// Hochzeit.xvbk gives "Hochzeit".
INSTANTIATE_TEST_SUITE_P(
    Cases, ProductWindowTitle,
    ::testing::Values(WindowTitleCase{"NotSavedYet", "", "Wandkalender A3", "Wandkalender A3"},
                      WindowTitleCase{"ProjectFile", "/home/anna/Reise.vbk", "Fotobuch", "Reise (Fotobuch)"},
                      WindowTitleCase{"BundleFolder", "/home/anna/Hochzeit.xvbk/data.vbk", "Fotobuch",
                                      "Hochzeit (Fotobuch)"},
                      WindowTitleCase{"WithoutTitle", "/home/anna/Reise.vbk", "", "Reise"}),
    [](const ::testing::TestParamInfo<WindowTitleCase>& info) { return std::string(info.param.name); });

TEST_F(ProjectIdentity, TheStartPageListsTheRecentProjectsButNoCartCopy)
{
    KXStartScreenHtmlController* page = KXStartScreenHtmlController::instance();
    // The factory is a temporary and gone after this statement, so the connection it makes must
    // not depend on it.
    KXStartPageFactory().connectRecentProjects(page);
    const QString first = writeProduct(QStringLiteral("Reise.vbk"), QStringLiteral("Fotobuch"));
    const QString second = writeProduct(QStringLiteral("Hochzeit.vbk"), QStringLiteral("Fotobuch"));
    const QString cartCopy = QDir(KXDirectoryConfig::shopCartPath()).filePath(QStringLiteral("9/part.vbk"));
    QDir().mkpath(QFileInfo(cartCopy).absolutePath());
    KXRecentFilesManager* recent = KXRecentFilesManager::instance();
    // The order matters: the newest comes first, so Hochzeit.vbk is expected at index 0 and
    // Reise.vbk at index 1.
    recent->registerRecentFile(QFileInfo(first));
    recent->registerRecentFile(QFileInfo(second));
    KXModel copy;
    copy.setArticleId(1001);
    copy.addScene();
    // Saved but not registered by the test: a save below the cart's folder must not add a third
    // entry by itself.
    ASSERT_TRUE(KXModelSaver::save(copy, cartCopy));

    const QList<KXStartScreenRecentProject> listed = page->recentProjects();
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed.at(0).path, second);
    EXPECT_EQ(listed.at(1).path, first);
    // The link carries the position in the list, so index=1 stands for Reise.vbk, the older of the
    // two.
    EXPECT_TRUE(page->pageHtml().contains(QStringLiteral("tav-start:recent?index=1")));
    EXPECT_TRUE(page->pageHtml().contains(recent->createVisibleName(first).toHtmlEscaped()));
    EXPECT_FALSE(page->pageHtml().contains(QStringLiteral("part.vbk")));
}

TEST_F(ProjectIdentity, ARecentProjectOnTheStartPageOpensInTheEditor)
{
    KXStartScreenHtmlController* page = KXStartScreenHtmlController::instance();
    KXStartPageFactory().connectRecentProjects(page);
    const QString path = writeProduct(QStringLiteral("Garten.vbk"), QStringLiteral("Gartenbuch"));
    KXRecentFilesManager::instance()->registerRecentFile(QFileInfo(path));

    page->startAction(QUrl(QStringLiteral("tav-start:recent?index=0")));
    ASSERT_TRUE(openProduct());
    EXPECT_EQ(openProduct()->title(), QStringLiteral("Gartenbuch"));
    EXPECT_EQ(QFileInfo(openProduct()->file()).absoluteFilePath(), path);
    EXPECT_EQ(application->currentModeID(), KXProgramModeEditor);

    // A link to a place the page does not offer opens nothing.
    openProduct()->setModified(false);
    // One project is registered, so index 5 lies beyond the list. An unchanged path shows that the
    // link was ignored.
    const QString before = openProduct()->file();
    page->startAction(QUrl(QStringLiteral("tav-start:recent?index=5")));
    EXPECT_EQ(openProduct()->file(), before);
}

TEST_F(ProjectIdentity, AReopenedProjectMayHoldMapsAndOffersTheMapButton)
{
    const QString path = QFileInfo(dir.filePath(QStringLiteral("Karten.vbk"))).absoluteFilePath();
    {
        // The full model is saved and destroyed before the opening, so what is checked below comes
        // from the file and not from the model that wrote it.
        std::unique_ptr<KXModel> book(KXModelFactory::createFullModel(KXArticle::createFromArticleId(1001), false));
        ASSERT_TRUE(KXModelSaver::save(*book, path));
    }
    application->loadProjectFromFile(QFileInfo(path), KXModelLoadNormal);
    ASSERT_TRUE(openProduct());
    EXPECT_TRUE(openProduct()->geoMapsAllowed());
    QAction* map = KXActionRegistry::instance()->action(521);
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->isVisible());
    EXPECT_TRUE(map->isEnabled());
}

// The tab that becomes current when the shown one is disabled was raised
// by nobody; the left dock's title names it all the same.
TEST_F(ProjectIdentity, TheLeftDockNamesTheTabItShows)
{
    const QString path = writeProduct(QStringLiteral("Tabs.vbk"), QStringLiteral("Fotobuch"));
    application->loadProjectFromFile(QFileInfo(path), KXModelLoadNormal);
    KXDockWidgetManager* docks = KXDockWidgetManager::instance();
    KXComponentSelectionWidget* tabs = docks->componentSelection();
    KXDockWidget* leftDock = docks->dockWidgetByType(KXDockWidgetManager::LeftDock);
    ASSERT_TRUE(tabs);
    ASSERT_TRUE(leftDock);
    const KXTabWidgetType shown = tabs->currentTabWidgetType();
    tabs->setTabEnabled(shown, false);
    // Without a change of tab the comparison below would hold for the old title as well and prove
    // nothing.
    EXPECT_NE(tabs->currentTabWidgetType(), shown);
    EXPECT_EQ(leftDock->windowTitle(), tabs->currentTabWidgetType().headerTitle());
    // The tabs belong to the shared main window, so the tab is enabled again for later tests.
    tabs->setTabEnabled(shown, true);
}
