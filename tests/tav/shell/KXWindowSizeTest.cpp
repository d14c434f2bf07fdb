#include "KXApplicationController.h"
#include "KXApplicationFactory.h"
#include "KXArticleCatalogue.h"
#include "KXCSSSkinManager.h"
#include "KXDirectoryConfig.h"
#include "KXGraphicsPagesView.h"
#include "KXMainWindow.h"
#include "KXModel.h"
#include "KXModelFactory.h"
#include "KXModelSaver.h"
#include "KXNavBar.h"
#include "KXPhotoFunController.h"
#include "KXPromptScript.h"
#include "KXScene.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QPointer>
#include <QToolBar>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace {
struct WindowSize
{
    int width;
    int height;
    // A canvas large enough shows the double page at the editor's own zoom,
    // which need not fill it.
    bool opensAtTheEditorsZoom;
};

// The window as a desktop shows it: the font of the desktop's X session
// (the test platform's own is a third larger), the size asked for, which
// the skin automation would fit into the test platform's small screen, and
// only the docks and tool bars of the last build of the window, as the
// program builds it once: those of earlier tests' builds would line up
// beside them and widen the window.
class KXDesktopWindow
{
public:
    explicit KXDesktopWindow(QMainWindow* window)
        : myFont(QApplication::font()), myAutomation(KXCSSSkinManager::instance()->automation())
    {
        QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));
        KXCSSSkinManager::instance()->setAutomation(false);
        for (QWidget* bar : window->findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly))
            myEarlier.append({bar, bar->isVisibleTo(window)});
        for (QWidget* dock : window->findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly))
            myEarlier.append({dock, dock->isVisibleTo(window)});
    }
    ~KXDesktopWindow()
    {
        for (const auto& earlier : qAsConst(myEarlier))
            if (earlier.first)
                earlier.first->setVisible(earlier.second);
        KXCSSSkinManager::instance()->setAutomation(myAutomation);
        QApplication::setFont(myFont);
    }
    void hideEarlierBuilds()
    {
        for (const auto& earlier : qAsConst(myEarlier))
            if (earlier.first)
                earlier.first->hide();
    }

private:
    QFont myFont;
    bool myAutomation;
    QList<QPair<QPointer<QWidget>, bool>> myEarlier;
};

QString describe(const QRect& page, KXGraphicsPagesView* canvas)
{
    return QStringLiteral("page %1,%2 %3x%4 in canvas %5x%6 at %7 %")
        .arg(page.x())
        .arg(page.y())
        .arg(page.width())
        .arg(page.height())
        .arg(canvas->viewport()->width())
        .arg(canvas->viewport()->height())
        .arg(canvas->zoomFactor());
}

// The double page lies wholly inside the canvas and, asked for, fills it in one direction.
void expectWholeDoublePageShown(KXGraphicsPagesView* canvas, KXScene* scene, bool filling)
{
    const QRect page = canvas->mapFromScene(scene->sceneRect()).boundingRect();
    const QSize visible = canvas->viewport()->size();
    EXPECT_TRUE(canvas->isVisible());
    EXPECT_TRUE(canvas->viewport()->rect().contains(page)) << describe(page, canvas).toStdString();
    if (filling) {
        EXPECT_TRUE(page.width() >= visible.width() * 8 / 10 || page.height() >= visible.height() * 8 / 10)
            << describe(page, canvas).toStdString();
    }
}

// The bar of the editor shown now: each build of the main window makes one.
KXNavBar* shownNavBar(QWidget* window)
{
    for (KXNavBar* bar : window->findChildren<KXNavBar*>())
        if (bar->isVisible())
            return bar;
    return nullptr;
}

// Every label and button of the bar shows its whole text, and lies inside the bar.
void expectWholeTexts(KXNavBar* bar)
{
    for (QToolButton* button : bar->findChildren<QToolButton*>()) {
        // A button with an icon shows no text.
        if (!button->isVisible() || !button->icon().isNull())
            continue;
        const QString text = button->text();
        EXPECT_GE(button->width(), button->sizeHint().width()) << text.toStdString();
        EXPECT_LE(button->fontMetrics().horizontalAdvance(text), button->width()) << text.toStdString();
        EXPECT_TRUE(bar->rect().contains(button->geometry())) << text.toStdString();
    }
    for (QLabel* label : bar->findChildren<QLabel*>()) {
        if (!label->isVisible())
            continue;
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << label->text().toStdString();
        EXPECT_TRUE(bar->rect().contains(label->geometry())) << label->text().toStdString();
    }
    EXPECT_TRUE(bar->parentWidget()->rect().contains(bar->geometry()));
}
}

class WindowOfSize : public ::testing::TestWithParam<WindowSize>
{
};

// A window of 1280 × 800, the size of many laptops, opens a photo book with
// its whole double page inside the canvas and no text of the navigation bar
// cut; "Ganze Doppelseite" shows it so again. A large window shows it too.
TEST_P(WindowOfSize, OpensWithTheWholeDoublePageAndWholeNavigationTexts)
{
    const WindowSize size = GetParam();
    KXDesktopWindow desktop(KXMainWindow::instance());
    KXArticleCatalogue::instance()->load(KXDirectoryConfig::resource(QStringLiteral("catalogue.xml")));
    KXApplicationFactory().createMainWindow();
    desktop.hideEarlierBuilds();
    KXPromptScript::reset();
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    if (KXModel* before = editor->model())
        before->setModified(false);
    KXMainWindow* window = KXMainWindow::instance();
    window->show();
    window->resize(size.width, size.height);
    QApplication::processEvents();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Querformat.vbk"));
    {
        std::unique_ptr<KXModel> book(KXModelFactory::createFullModel(KXArticle::createFromArticleId(1002), false));
        ASSERT_TRUE(KXModelSaver::save(*book, path));
    }
    KXApplicationController::instance()->loadProjectFromFile(QFileInfo(path), KXModelLoadNormal);
    ASSERT_TRUE(editor->model());
    // Entering the editor fits the window into the test platform's screen.
    window->resize(size.width, size.height);
    QApplication::processEvents();
    ASSERT_EQ(window->size(), QSize(size.width, size.height));
    KXScene* scene = editor->currentScene();
    ASSERT_TRUE(scene);
    KXGraphicsPagesView* canvas = editor->graphicsPagesView();

    expectWholeDoublePageShown(canvas, scene, !size.opensAtTheEditorsZoom);
    KXNavBar* bar = shownNavBar(window);
    ASSERT_TRUE(bar);
    expectWholeTexts(bar);

    QAction* whole = bar->findChild<QAction*>(QStringLiteral("wholeDoublePageAction"));
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->text(), QStringLiteral("Ganze Doppelseite"));
    canvas->setZoomFactor(300);
    whole->trigger();
    QApplication::processEvents();
    expectWholeDoublePageShown(canvas, scene, true);
    editor->model()->setModified(false);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowOfSize,
                         ::testing::Values(WindowSize{1280, 800, false}, WindowSize{1920, 1200, true}));
