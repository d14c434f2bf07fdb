#include "KXActionFactoryTAV.h"
#include "KXActionRegistry.h"
#include "KXApplicationController.h"
#include "KXApplicationFactory.h"
#include "KXDetailsDockWidget.h"
#include "KXDetailsDockWidgetManager.h"
#include "KXDockWidget.h"
#include "KXDockWidgetManager.h"
#include "KXEditorDockBuilder.h"
#include "KXMainWindow.h"
#include "KXMappedFiles.h"
#include "KXStoryboardDockWidgetManager.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {
using DockPlace = QPair<QString, Qt::DockWidgetArea>;

// The docks in the window's dock areas, by name and area, that the last
// build of the window added.
QList<DockPlace> docksAddedSince(const QList<QPointer<QDockWidget>>& before)
{
    KXMainWindow* window = KXMainWindow::instance();
    QList<DockPlace> added;
    for (QDockWidget* dock : window->findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!before.contains(dock))
            added << DockPlace(dock->objectName(), window->dockWidgetArea(dock));
    }
    std::sort(added.begin(), added.end());
    return added;
}

QList<QPointer<QDockWidget>> docksNow()
{
    QList<QPointer<QDockWidget>> docks;
    for (QDockWidget* dock : KXMainWindow::instance()->findChildren<QDockWidget*>())
        docks << dock;
    return docks;
}

// The modules loaded on first use that the process has mapped: the web
// engine, the photo metadata reader (Exiv2, libheif) and the face detector
// (OpenCV).
QStringList mappedModules()
{
    const QByteArray mapped = kxMappedFiles();
    QStringList modules;
    for (const char* module : {"libKXGUIWidgetsWebEngine.so", "libKXImageLoaderMetaData.so", "libKXAssistantFaces.so"}) {
        if (mapped.contains(module))
            modules << QString::fromLatin1(module);
    }
    return modules;
}
}

class EditorDocks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KXActionRegistry* registry = KXActionRegistry::instance();
        if (!dynamic_cast<KXActionFactoryTAV*>(registry->factoryFor(5)))
            registry->addActionFactory(new KXActionFactoryTAV());
        KXMainWindow::instance()->hide();
        // What an earlier test's build of the window left to build comes
        // first, so that only this build's docks count as new.
        KXEditorDockBuilder::instance()->ensureBuilt();
        before = docksNow();
        modulesBefore = mappedModules();
        KXApplicationFactory().createMainWindow();
    }
    void TearDown() override
    {
        KXApplicationController::instance()->changeTo(KXProgramModeStartPage);
        KXMainWindow::instance()->hide();
    }

    // The docks as the window had them when it built them at once: in
    // their areas under their names, known to their managers. The left
    // side and the tool box are this build's own; the details and the
    // storyboard docks are made once and kept by their managers.
    void expectWholeDocks() const
    {
        KXMainWindow* window = KXMainWindow::instance();
        KXDockWidgetManager* docks = KXDockWidgetManager::instance();
        QDockWidget* leftSide = docks->dockWidgetByType(KXDockWidgetManager::LeftDockContainer);
        QDockWidget* toolBox = docks->dockWidgetByType(KXDockWidgetManager::ToolBox);
        const QList<QPair<QDockWidget*, DockPlace>> expected = {
            {leftSide, {QStringLiteral("LeftDockWidgetContainer"), Qt::LeftDockWidgetArea}},
            {toolBox, {QStringLiteral("topToolbarWidget"), Qt::TopDockWidgetArea}},
            {KXDetailsDockWidgetManager::instance()->dockWidget(),
             {QStringLiteral("detailsDockWidget"), Qt::RightDockWidgetArea}},
            {KXStoryboardDockWidgetManager::instance()->dockWidget(),
             {QStringLiteral("StoryboardDockWidget"), Qt::BottomDockWidgetArea}}};
        for (const auto& dock : expected) {
            ASSERT_TRUE(dock.first) << dock.second.first.toStdString();
            EXPECT_EQ(DockPlace(dock.first->objectName(), window->dockWidgetArea(dock.first)), dock.second);
        }
        EXPECT_FALSE(before.contains(leftSide));
        EXPECT_FALSE(before.contains(toolBox));
        QDockWidget* leftDock = docks->dockWidgetByType(KXDockWidgetManager::LeftDock);
        ASSERT_TRUE(leftDock);
        EXPECT_FALSE(before.contains(leftDock));
        EXPECT_TRUE(docks->componentSelection());
    }

    QList<QPointer<QDockWidget>> before;
    QStringList modulesBefore;
};

// The start page shows none of the editor's docks: they are built after
// its first paint, one per turn of the event loop, not in one block.
TEST_F(EditorDocks, AreBuiltAfterTheStartPageIsPaintedOneDockPerTurn)
{
    KXEditorDockBuilder* builder = KXEditorDockBuilder::instance();
    QCoreApplication::processEvents();
    EXPECT_EQ(builder->stepsBuilt(), 0);
    EXPECT_EQ(docksAddedSince(before), QList<DockPlace>());

    KXMainWindow::instance()->show();
    const QDeadlineTimer deadline(10000);
    int built = 0;
    while (!builder->isBuilt() && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        EXPECT_LE(builder->stepsBuilt() - built, 1);
        built = builder->stepsBuilt();
    }
    ASSERT_TRUE(builder->isBuilt());
    expectWholeDocks();
    for (QDockWidget* dock : KXDockWidgetManager::instance()->dockWidgets())
        EXPECT_FALSE(dock->isVisible()) << dock->objectName().toStdString();
}

// Neither the start page nor the docks built after it load a module that
// waits for its first use. (Run alone, as CTest runs it, the process has
// loaded none before; in a run of all tests an earlier one may have.)
TEST_F(EditorDocks, TheStartPageAndItsDocksLoadNoModule)
{
    KXMainWindow::instance()->show();
    const QDeadlineTimer deadline(10000);
    while (!KXEditorDockBuilder::instance()->isBuilt() && !deadline.hasExpired())
        QCoreApplication::processEvents();
    ASSERT_TRUE(KXEditorDockBuilder::instance()->isBuilt());
    QCoreApplication::processEvents();
    EXPECT_EQ(mappedModules(), modulesBefore);
}

struct AskCase
{
    const char* name;
    std::function<void()> ask;
};

class EditorDocksAskedFor : public EditorDocks, public ::testing::WithParamInterface<AskCase>
{
};

// Where the program needs the docks before the start page was painted,
// they are built at once and whole.
TEST_P(EditorDocksAskedFor, AreThereAtOnceAndWhole)
{
    ASSERT_FALSE(KXEditorDockBuilder::instance()->isBuilt());
    GetParam().ask();
    EXPECT_TRUE(KXEditorDockBuilder::instance()->isBuilt());
    expectWholeDocks();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditorDocksAskedFor,
    ::testing::Values(
        AskCase{"EnteringTheEditor",
                [] { KXApplicationController::instance()->changeTo(KXProgramModeEditor); }},
        AskCase{"OpeningTheWindowMenu",
                [] {
                    auto* menuBar = qobject_cast<QMenuBar*>(KXMainWindow::instance()->menuWidget());
                    ASSERT_TRUE(menuBar);
                    QMenu* windowMenu = menuBar->actions().constLast()->menu();
                    ASSERT_EQ(windowMenu->title(), QStringLiteral("Fenster"));
                    emit windowMenu->aboutToShow();
                }},
        AskCase{"AskingDirectly", [] { KXEditorDockBuilder::instance()->ensureBuilt(); }}),
    [](const ::testing::TestParamInfo<AskCase>& info) { return std::string(info.param.name); });
