#include "KXAutoBookController.h"
#include "KXComponentSelectionWidget.h"
#include "KXDockWidget.h"
#include "KXDockWidgetManager.h"
#include "KXLeftDockWidgetResizeManager.h"
#include "KXMainWindow.h"
#include "KXPhotoFunController.h"
#include "KXProgramModeID.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTest>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {
const int PHOTOS = 6;
const int LAYOUTS = 1;
const int WINDOW_WIDTH = 1250;
const int WIDTH_BEFORE = 250;
}

// The editor window of 1,250 pixels with the left dock container (holding
// the tab widget) and the left dock, registered as the shell does.
class KXLeftDockWidthTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = KXMainWindow::instance();
        if (!window->centralWidget())
            window->setCentralWidget(new QWidget());
        window->resize(WINDOW_WIDTH, 800);
        window->show();
        container = KXDockWidget::createLeftDockWidgetContainer(window);
        tabs = new KXComponentSelectionWidget();
        container->setWidget(tabs);
        leftDock = KXDockWidget::createLeftDockWidget(QString(), window);
        QObject::connect(tabs, &KXComponentSelectionWidget::raised, leftDock, &KXDockWidget::onTabRaised);
        manager()->setComponentSelection(tabs);
        manager()->setDockWidget(KXDockWidgetManager::LeftDock, leftDock);
        manager()->setDockWidget(KXDockWidgetManager::LeftDockContainer, container);
        container->show();
        setWidth(WIDTH_BEFORE);
        ASSERT_EQ(width(), WIDTH_BEFORE);
    }

    void TearDown() override
    {
        if (assistant()->isAssistantRunning())
            assistant()->onPleaseQuitAssistant();
        manager()->setAssistantRunning(false);
        // The width timers still running fire here, not in the next test.
        QTest::qWait(600);
        manager()->setComponentSelection(nullptr);
        manager()->setDockWidget(KXDockWidgetManager::LeftDock, nullptr);
        manager()->setDockWidget(KXDockWidgetManager::LeftDockContainer, nullptr);
        delete leftDock;
        delete container;
    }

    static KXDockWidgetManager* manager() { return KXDockWidgetManager::instance(); }
    static KXAutoBookController* assistant() { return KXPhotoFunController::instance()->autoBookController(); }
    KXLeftDockWidgetResizeManager* resizer() const { return manager()->leftDockWidgetResizeManager(); }
    int width() const { return container->geometry().width(); }
    void setWidth(int pixels)
    {
        window->resizeDocks({container}, {pixels}, Qt::Horizontal);
        QCoreApplication::processEvents();
    }

    // The assistant starts as the editor starts it: the width before it is
    // saved. The tabs it hides and raises have settled afterwards, and the
    // left side has its width from before again.
    void startAssistant()
    {
        // Its state machine runs (started once) and the editor is the current mode.
        assistant()->run();
        QCoreApplication::processEvents();
        assistant()->onProgramModeChange(KXProgramModeEditor);
        ASSERT_TRUE(assistant()->initProduct(KXArticle(9401, QStringLiteral("Buch"), KXArticleClass(1), 1), 0,
                                             KXDesignElementID()));
        emit assistant()->invokedFromEditorNewProposal();
        ASSERT_TRUE(manager()->isAssistantRunning());
        QTest::qWait(600);
        setWidth(WIDTH_BEFORE);
    }

    // The tab raised and the left dock done with it; the queued follow-up runs.
    void raise(int tab)
    {
        tabs->raiseTab(KXTabWidgetType(tab));
        leftDock->onTabRaised(tab);
        QCoreApplication::processEvents();
    }

    // The user lets go of the dock separator at this width.
    void drag(int pixels)
    {
        setWidth(pixels);
        QResizeEvent resized(QSize(pixels, container->height()), container->size());
        QCoreApplication::sendEvent(container, &resized);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(pixels, 10), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(window, &release);
    }

    KXMainWindow* window = nullptr;
    KXDockWidget* container = nullptr;
    KXDockWidget* leftDock = nullptr;
    KXComponentSelectionWidget* tabs = nullptr;
};

// A tab raised while the assistant runs: the width it gets, and after how long.
struct RaisedTab
{
    const char* name;
    int tab;
    int delayMs;
    int width;
};

class KXLeftDockTabWidthTest : public KXLeftDockWidthTest, public ::testing::WithParamInterface<RaisedTab>
{
};

TEST_P(KXLeftDockTabWidthTest, RaisedTabGetsItsWidthAfterItsDelay)
{
    const RaisedTab& raised = GetParam();
    startAssistant();

    QElapsedTimer sinceRaised;
    sinceRaised.start();
    raise(raised.tab);
    QTest::qWait(raised.delayMs / 2);
    // A busy machine may have slept past the delay: only then may the width have changed.
    if (sinceRaised.elapsed() < raised.delayMs) {
        EXPECT_EQ(width(), WIDTH_BEFORE);
    }
    QTest::qWait(raised.delayMs);
    EXPECT_EQ(width(), raised.width);
}

INSTANTIATE_TEST_SUITE_P(Tabs, KXLeftDockTabWidthTest,
                         ::testing::Values(RaisedTab{"PhotosHalfTheWindow", PHOTOS, 200, 576},
                                           RaisedTab{"OtherTabsNarrow", LAYOUTS, 100, 320}),
                         [](const ::testing::TestParamInfo<RaisedTab>& info) { return std::string(info.param.name); });

TEST_F(KXLeftDockWidthTest, AfterTheAssistantTheFirstRaiseRestoresTheWidthAfterHalfASecond)
{
    startAssistant();
    EXPECT_EQ(resizer()->savedWidth(), WIDTH_BEFORE);
    raise(PHOTOS);
    QTest::qWait(300);
    ASSERT_EQ(width(), 576);

    // Quit without the leave notice: the next raised tab gives the width back.
    assistant()->setRunning(false);
    QElapsedTimer sinceRaised;
    sinceRaised.start();
    raise(LAYOUTS);
    QTest::qWait(250);
    // A busy machine may have slept past the half second: only then may the width be back.
    if (sinceRaised.elapsed() < 500) {
        EXPECT_EQ(width(), 576);
    }
    QTest::qWait(400);
    EXPECT_EQ(width(), WIDTH_BEFORE);

    // Only the first raise restores.
    setWidth(400);
    raise(PHOTOS);
    QTest::qWait(700);
    EXPECT_EQ(width(), 400);
}

TEST_F(KXLeftDockWidthTest, LeavingTheAssistantRestoresAtOnce)
{
    startAssistant();
    raise(PHOTOS);
    QTest::qWait(300);
    ASSERT_EQ(width(), 576);

    assistant()->onPleaseQuitAssistant();

    EXPECT_EQ(width(), WIDTH_BEFORE);
}

// The width the user drags for the other tabs lasts for the process, so
// only the photos tab's is dragged here.
TEST_F(KXLeftDockWidthTest, DraggedPhotosWidthIsKeptForTheRun)
{
    startAssistant();
    raise(PHOTOS);
    QTest::qWait(300);
    drag(500);
    EXPECT_EQ(resizer()->widthForPhotosTab(), 500);

    raise(LAYOUTS);
    QTest::qWait(200);
    EXPECT_EQ(width(), 320);

    raise(PHOTOS);
    QTest::qWait(300);
    EXPECT_EQ(width(), 500);
}
