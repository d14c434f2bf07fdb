#include "KXActionRegistry.h"
#include "KXActionStateController.h"
#include "KXApplicationController.h"
#include "KXAreaAbstract.h"
#include "KXAreaAbstractList.h"
#include "KXAreaType.h"
#include "KXArticleCatalogue.h"
#include "KXAutoBookController.h"
#include "KXCSSSkinManager.h"
#include "KXDetailsDockWidget.h"
#include "KXDetailsDockWidgetManager.h"
#include "KXDirectoryConfig.h"
#include "KXDisclosureGroup.h"
#include "KXDockWidget.h"
#include "KXDockWidgetManager.h"
#include "KXGraphicsPagesView.h"
#include "KXMainWindow.h"
#include "KXModel.h"
#include "KXModelFactory.h"
#include "KXModelSaver.h"
#include "KXNavBar.h"
#include "KXPage.h"
#include "KXPageNavigationController.h"
#include "KXPageNumberingWidget.h"
#include "KXPhotoFunController.h"
#include "KXPromptScript.h"
#include "KXScene.h"
#include "KXTestMainWindow.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QLabel>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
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

// Articles of the bundled catalogue.
const int LANDSCAPE_BOOK = 1002;
const int UPRIGHT_BOOK = 1001;
const int WALL_CALENDAR = 2001;

// With the details dock open, the canvas keeps at least this share of the
// window's width: beside the left side's tabs and lists it is the largest part.
const int CANVAS_SHARE_WITH_DETAILS_PERCENT = 45;
// Event loop rounds enough for a page to settle its layout.
const int LAYOUT_PASSES = 10;

// Lets the window's layouts settle: a folding tool bar turns in a queued
// call once its parent's layout is done, and its new size asks the layouts
// above it for further passes, so one round of events is not enough.
void settleLayouts()
{
    for (int pass = 0; pass < LAYOUT_PASSES; ++pass) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
}

// The window as a desktop shows it: the font of the desktop's X session
// (the test platform's own is a third larger) and the size asked for, which
// the skin automation would fit into the test platform's small screen.
class KXDesktopWindow
{
public:
    KXDesktopWindow() : myFont(QApplication::font()), myAutomation(KXCSSSkinManager::instance()->automation())
    {
        setApplicationFont(QFont(QStringLiteral("Sans Serif"), 9));
        KXCSSSkinManager::instance()->setAutomation(false);
    }
    ~KXDesktopWindow()
    {
        KXCSSSkinManager::instance()->setAutomation(myAutomation);
        setApplicationFont(myFont);
    }

private:
    // The program sets its font once, before it builds a widget; here the
    // widgets of earlier builds (the details pages live on) get the new one.
    // Qt's combo box keeps the least size it measured in the old font (a
    // font change renews only its preferred size), which would hold a page
    // at its old width: a style change has it measure both anew.
    static void setApplicationFont(const QFont& font)
    {
        QApplication::setFont(font);
        for (QWidget* widget : QApplication::allWidgets()) {
            if (qobject_cast<QComboBox*>(widget)) {
                QEvent styleChange(QEvent::StyleChange);
                QApplication::sendEvent(widget, &styleChange);
            }
        }
    }

    QFont myFont;
    bool myAutomation;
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

// Every button of the top tool bars of the last build is in sight: none
// hides behind the bar's extension arrow, each lies inside its bar, and a
// button that shows its text shows all of it.
void expectEveryToolButtonInSight()
{
    KXDockWidget* toolBox = KXDockWidgetManager::instance()->dockWidgetByType(KXDockWidgetManager::ToolBox);
    ASSERT_TRUE(toolBox);
    ASSERT_TRUE(toolBox->isVisible());
    const QList<QToolBar*> bars = toolBox->findChildren<QToolBar*>();
    ASSERT_FALSE(bars.isEmpty());
    for (QToolBar* bar : bars) {
        if (!bar->isVisible())
            continue;
        auto* extension = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        EXPECT_FALSE(extension && extension->isVisible());
        for (QAction* action : bar->actions()) {
            if (!action->isVisible() || action->isSeparator())
                continue;
            auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
            ASSERT_TRUE(button) << action->text().toStdString();
            EXPECT_TRUE(button->isVisible()) << action->text().toStdString();
            EXPECT_TRUE(bar->rect().contains(button->geometry())) << action->text().toStdString();
            const bool showsText = button->toolButtonStyle() != Qt::ToolButtonIconOnly || button->icon().isNull();
            if (showsText)
                EXPECT_GE(button->width(), button->sizeHint().width()) << action->text().toStdString();
            else
                EXPECT_EQ(button->toolTip(), action->text()) << action->text().toStdString();
        }
    }
}

// The visible parts of the bar side by side: no part starts below another's bottom.
bool liesInOneRow(QWidget* bar)
{
    int lowestTop = 0;
    int highestBottom = bar->height();
    for (QWidget* child : bar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible())
            continue;
        lowestTop = std::max(lowestTop, child->geometry().top());
        highestBottom = std::min(highestBottom, child->geometry().bottom());
    }
    return lowestTop < highestBottom;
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

// Every visible control of the dock's pages is whole: no widget between it
// and the pages clips it, and the pages are wide enough for the dock's
// scroll area to reach its right edge. A box shows at least its least width,
// so its text is not cut.
void expectEveryControlWhole(QScrollArea* scroll)
{
    QWidget* pages = scroll->widget();
    ASSERT_TRUE(pages);
    // The layouts asked for are done first: a tool bar shows or hides its
    // extension button when its layout runs, which a loaded machine may not
    // have reached yet.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QWidget* control : pages->findChildren<QWidget*>()) {
        const bool isControl = qobject_cast<QAbstractButton*>(control) || qobject_cast<QAbstractSpinBox*>(control)
            || qobject_cast<QComboBox*>(control) || qobject_cast<QLineEdit*>(control)
            || qobject_cast<QLabel*>(control);
        if (!isControl || !control->isVisible() || control->parentWidget()->inherits("QAbstractSpinBox")
            || control->parentWidget()->inherits("QComboBox"))
            continue;
        const std::string name = (control->metaObject()->className() + QStringLiteral(" ") + control->objectName()
                                  + QStringLiteral(" ") + control->property("text").toString())
                                     .toStdString();
        for (QWidget* parent = control->parentWidget(); parent != pages->parentWidget();
             parent = parent->parentWidget()) {
            const QRect inParent(control->mapTo(parent, QPoint(0, 0)), control->size());
            EXPECT_LE(inParent.right(), parent->rect().right())
                << name << " cut by " << parent->metaObject()->className() << " " << parent->width();
        }
        // A tool bar hides no button behind its extension menu.
        const QList<QAction*> barActions = control->parentWidget()->actions();
        EXPECT_NE(control->objectName(), QStringLiteral("qt_toolbar_ext_button"))
            << "in the bar of " << (barActions.isEmpty() ? std::string() : barActions.first()->text().toStdString());
        // A check box or radio button shows its whole label, in as many
        // lines as it has broken it into.
        if (auto* box = qobject_cast<QCheckBox*>(control)) {
            EXPECT_GE(box->width(), box->QCheckBox::sizeHint().width()) << name;
        }
        if (auto* radio = qobject_cast<QRadioButton*>(control)) {
            EXPECT_GE(radio->width(), radio->QRadioButton::sizeHint().width()) << name;
        }
        if (qobject_cast<QAbstractSpinBox*>(control) || qobject_cast<QComboBox*>(control)
            || qobject_cast<QLineEdit*>(control)) {
            // A control capped by its own maximum width elides; the layout
            // must not squeeze it below what it asks for otherwise.
            EXPECT_GE(control->width(), std::min(control->minimumSizeHint().width(), control->maximumWidth())) << name;
        }
    }
}
}

class LandscapeBookWindow : public ::testing::Test
{
protected:
    // A fresh build of the main window at the size, with a landscape photo book open in the editor.
    void openLandscapeBook(const WindowSize& size) { openProduct(size, LANDSCAPE_BOOK); }

    // The same with a new product of the bundled catalogue's article.
    void openProduct(const WindowSize& size, int articleId)
    {
        desktop = std::make_unique<KXDesktopWindow>();
        KXArticleCatalogue::instance()->load(KXDirectoryConfig::resource(QStringLiteral("catalogue.xml")));
        KXTestMainWindow::build();
        KXPromptScript::reset();
        KXPhotoFunController* editor = KXPhotoFunController::instance();
        if (KXModel* before = editor->model())
            before->setModified(false);
        KXMainWindow* window = KXMainWindow::instance();
        window->show();
        window->resize(size.width, size.height);
        QApplication::processEvents();
        const QString path = dir.filePath(QStringLiteral("Produkt%1.vbk").arg(articleId));
        {
            std::unique_ptr<KXModel> book(
                KXModelFactory::createFullModel(KXArticle::createFromArticleId(articleId), false));
            ASSERT_TRUE(KXModelSaver::save(*book, path));
        }
        KXApplicationController::instance()->loadProjectFromFile(QFileInfo(path), KXModelLoadNormal);
        ASSERT_TRUE(editor->model());
        // Entering the editor fits the window into the test platform's small
        // screen a second later; the tests size it afterwards, so that a slow
        // run is not shrunk in their middle.
        for (int step = 0; step < 300 && window->windowGeometryCheckPending(); ++step)
            QTest::qWait(10);
    }

    std::unique_ptr<KXDesktopWindow> desktop;
    QTemporaryDir dir;
};

class WindowOfSize : public LandscapeBookWindow, public ::testing::WithParamInterface<WindowSize>
{
};

// A window of 1280 × 800, the size of many laptops, opens a photo book with
// its whole double page inside the canvas and no text of the navigation bar
// cut; "Ganze Doppelseite" shows it so again. A large window shows it too.
TEST_P(WindowOfSize, OpensWithTheWholeDoublePageAndWholeNavigationTexts)
{
    const WindowSize size = GetParam();
    ASSERT_NO_FATAL_FAILURE(openLandscapeBook(size));
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXMainWindow* window = KXMainWindow::instance();
    // Entering the editor fits the window into the test platform's screen.
    window->resize(size.width, size.height);
    settleLayouts();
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

// The book the assistant has built opens with its whole double page at
// 1280 × 800, whatever zoom the canvas had before.
TEST_P(WindowOfSize, TheAssistantsBookComesWithItsWholeDoublePage)
{
    const WindowSize size = GetParam();
    ASSERT_NO_FATAL_FAILURE(openLandscapeBook(size));
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXMainWindow::instance()->resize(size.width, size.height);
    settleLayouts();
    KXGraphicsPagesView* canvas = editor->graphicsPagesView();
    canvas->setZoomFactor(300);
    emit editor->autoBookController()->assistantRunning(false);
    settleLayouts();
    expectWholeDoublePageShown(canvas, editor->currentScene(), !size.opensAtTheEditorsZoom);
    editor->model()->setModified(false);
}

// At 1280 × 800 as on a large screen: every button of the top tool bars is
// in sight, and the details dock, opened, leaves the canvas room for the
// whole double page and the navigation bar one row; the dock's page is not
// cut, it scrolls where the dock is too narrow for it.
TEST_P(WindowOfSize, ShowsEveryToolButtonAndLeavesTheCanvasRoomBesideTheDetails)
{
    const WindowSize size = GetParam();
    ASSERT_NO_FATAL_FAILURE(openLandscapeBook(size));
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXMainWindow* window = KXMainWindow::instance();
    window->resize(size.width, size.height);
    settleLayouts();
    ASSERT_EQ(window->size(), QSize(size.width, size.height));

    expectEveryToolButtonInSight();

    KXDetailsDockWidgetManager::instance()->showAndRaiseUnconditionally();
    QApplication::processEvents();
    KXDetailsDockWidget* details = KXDetailsDockWidgetManager::instance()->dockWidget();
    ASSERT_TRUE(details);
    ASSERT_TRUE(details->isVisible());
    KXGraphicsPagesView* canvas = editor->graphicsPagesView();
    EXPECT_GE(canvas->width() * 100, size.width * CANVAS_SHARE_WITH_DETAILS_PERCENT)
        << "canvas " << canvas->width() << ", details " << details->width();
    QStackedWidget* pages = details->stackedWidget();
    // A page shown for the first time lays its rows out in steps (folding
    // tool bars turn once their parent's layout is done): let it settle.
    for (int step = 0; step < 100 && pages->width() < pages->currentWidget()->minimumSizeHint().width(); ++step)
        QTest::qWait(20);
    EXPECT_GE(pages->width(), pages->currentWidget()->minimumSizeHint().width());
    EXPECT_GE(pages->height(), pages->currentWidget()->minimumSizeHint().height());

    // The double page's properties, page numbers shown with all their groups open.
    ASSERT_EQ(details->currentStackItem(), KXDetailsDockWidget::SceneBookDetail);
    auto* numbering = pages->currentWidget()->findChild<KXPageNumberingWidget*>();
    ASSERT_TRUE(numbering);
    const bool numberingShown = numbering->isVisibleTo(pages);
    numbering->show();
    QList<QPair<KXDisclosureGroup*, bool>> groups{{numbering, numbering->isDisclosed()}};
    for (KXDisclosureGroup* group : numbering->findChildren<KXDisclosureGroup*>())
        groups.append({group, group->isDisclosed()});
    for (const auto& group : qAsConst(groups))
        group.first->disclose(true);
    // Rows of buttons too wide for the dock turn into columns after the
    // layout pass that sized them; their new height takes further passes.
    settleLayouts();
    expectEveryControlWhole(qobject_cast<QScrollArea*>(details->widget()));
    for (const auto& group : qAsConst(groups))
        group.first->disclose(group.second);
    numbering->setVisible(numberingShown);

    KXNavBar* bar = shownNavBar(window);
    ASSERT_TRUE(bar);
    EXPECT_TRUE(liesInOneRow(bar));
    expectWholeTexts(bar);
    QAction* whole = bar->findChild<QAction*>(QStringLiteral("wholeDoublePageAction"));
    ASSERT_TRUE(whole);
    whole->trigger();
    QApplication::processEvents();
    expectWholeDoublePageShown(canvas, editor->currentScene(), true);
    expectEveryToolButtonInSight();
    KXDetailsDockWidgetManager::instance()->setVisible(false);
    editor->model()->setModified(false);
}

// With the photos and the details beside the canvas, an upright book's
// navigation bar keeps one row, and its arrow to the next double page stays
// where it is from the first double page to the last and whatever the
// details show: a click meant for it never lands on the zoom slider.
TEST_P(WindowOfSize, TheNextPageArrowStaysInPlaceFromPageToPageAndWithTheDetails)
{
    const WindowSize size = GetParam();
    ASSERT_NO_FATAL_FAILURE(openProduct(size, UPRIGHT_BOOK));
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXMainWindow* window = KXMainWindow::instance();
    window->resize(size.width, size.height);
    KXDetailsDockWidgetManager::instance()->showAndRaiseUnconditionally();
    settleLayouts();
    KXNavBar* bar = shownNavBar(window);
    ASSERT_TRUE(bar);
    QToolButton* next = nullptr;
    for (QToolButton* button : bar->findChildren<QToolButton*>())
        if (button->defaultAction() == KXActionRegistry::instance()->declaredAction(33))
            next = button;
    ASSERT_TRUE(next);
    const QPoint place = next->mapToGlobal(next->rect().center());
    KXPageNavigationController* navigation = editor->pageNavigationController();
    const int scenes = editor->model()->scenes().size();
    for (int scene = 0; scene < scenes; ++scene) {
        navigation->gotoSceneAtIndex(scene);
        // The details show the double page, then an area of it where it has one.
        for (bool withArea : {false, true}) {
            const KXAreaAbstractList areas = editor->currentScene()->areas();
            if (withArea && areas.isEmpty())
                continue;
            KXAreaAbstractList selection;
            if (withArea)
                selection << areas.first();
            editor->graphicsPagesView()->selectAreas(selection);
            settleLayouts();
            EXPECT_TRUE(liesInOneRow(bar)) << "double page " << scene;
            EXPECT_EQ(next->mapToGlobal(next->rect().center()), place)
                << "double page " << scene << (withArea ? " with an area" : "");
        }
    }
    KXDetailsDockWidgetManager::instance()->setVisible(false);
    editor->model()->setModified(false);
}

namespace {
// How each button of the tool box's first bar stands: its action's text and
// whether it shows its label.
QStringList toolButtonLooks()
{
    QStringList looks;
    KXDockWidget* toolBox = KXDockWidgetManager::instance()->dockWidgetByType(KXDockWidgetManager::ToolBox);
    if (!toolBox)
        return looks;
    const QList<QToolBar*> bars = toolBox->findChildren<QToolBar*>();
    for (QToolBar* bar : bars) {
        for (QAction* action : bar->actions()) {
            auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
            if (!button || !action->isVisible() || action->isSeparator())
                continue;
            const bool labelled = button->toolButtonStyle() != Qt::ToolButtonIconOnly || button->icon().isNull();
            looks << action->text() + (labelled ? QStringLiteral(": text") : QStringLiteral(": icon"));
        }
    }
    return looks;
}
}

// The tool bar looks the same at every opening of a project in a window of
// one size: its editing buttons show their texts where the row has room
// for all of them, else only their icons, whatever size the window had on
// the way.
TEST_P(WindowOfSize, TheToolBarLooksTheSameAtEveryOpening)
{
    const WindowSize size = GetParam();
    ASSERT_NO_FATAL_FAILURE(openLandscapeBook(size));
    KXMainWindow* window = KXMainWindow::instance();
    window->resize(size.width, size.height);
    settleLayouts();
    const QStringList first = toolButtonLooks();
    ASSERT_FALSE(first.isEmpty());
    expectEveryToolButtonInSight();

    KXPhotoFunController::instance()->model()->setModified(false);
    ASSERT_TRUE(KXApplicationController::instance()->changeTo(KXProgramModeStartPage));
    settleLayouts();
    KXApplicationController::instance()->loadProjectFromFile(
        QFileInfo(dir.filePath(QStringLiteral("Produkt%1.vbk").arg(LANDSCAPE_BOOK))), KXModelLoadNormal);
    for (int step = 0; step < 300 && window->windowGeometryCheckPending(); ++step)
        QTest::qWait(10);
    window->resize(size.width, size.height);
    settleLayouts();
    EXPECT_EQ(toolButtonLooks(), first);
    expectEveryToolButtonInSight();

    KXPhotoFunController::instance()->model()->setModified(false);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowOfSize,
                         ::testing::Values(WindowSize{1280, 800, false}, WindowSize{1920, 1200, true}));

namespace {
struct DetailsPageCase
{
    const char* name;
    KXDetailsDockWidget::StackItem page;
    // The kind of area selected on the first page; 0 selects nothing.
    int selectedAreaType;
    // The article of the bundled catalogue the product is made of.
    int articleId = LANDSCAPE_BOOK;
};

const WindowSize LAPTOP{1280, 800, false};

// Named in the test's output by the page it shows.
void PrintTo(const DetailsPageCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}
}

class DetailsPageAtLaptopSize : public LandscapeBookWindow, public ::testing::WithParamInterface<DetailsPageCase>
{
};

// At 1280 × 800 every details page, with all its sections open, fits the
// dock's width: the dock need not scroll sideways, and no control
// or text is cut.
TEST_P(DetailsPageAtLaptopSize, FitsTheDockWithoutScrollingSideways)
{
    const DetailsPageCase& testCase = GetParam();
    ASSERT_NO_FATAL_FAILURE(openProduct(LAPTOP, testCase.articleId));
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXMainWindow* window = KXMainWindow::instance();
    window->resize(LAPTOP.width, LAPTOP.height);
    settleLayouts();
    ASSERT_EQ(window->size(), QSize(LAPTOP.width, LAPTOP.height));

    KXDetailsDockWidgetManager* manager = KXDetailsDockWidgetManager::instance();
    manager->showAndRaiseUnconditionally();
    KXAreaAbstractList selection;
    if (testCase.selectedAreaType) {
        KXScene* scene = editor->currentScene();
        ASSERT_TRUE(scene);
        KXAreaAbstract* area = scene->pages().first()->addArea(testCase.selectedAreaType);
        ASSERT_TRUE(area);
        area->setRect(QRectF(100, 100, 600, 400));
        selection.append(area);
    }
    editor->selectAreas(selection);
    manager->changeDetailViewTo(selection);
    KXDetailsDockWidget* details = manager->dockWidget();
    ASSERT_TRUE(details);
    QApplication::processEvents();
    if (testCase.page == KXDetailsDockWidget::LayoutDetail)
        details->raiseLayoutDetail();
    else if (testCase.page == KXDetailsDockWidget::DecorationDetail)
        details->raiseDecorationDetail();
    // The dock as wide as it asks to be in this window: a dock shown first
    // in a smaller window keeps the narrower width it had there.
    window->resizeDocks({details}, {details->sizeHint().width()}, Qt::Horizontal);
    QApplication::processEvents();
    ASSERT_TRUE(details->isVisible());
    ASSERT_EQ(details->currentStackItem(), testCase.page);

    // The find-template buttons follow the templates after a pause: at once
    // here, so that no row changes while the page is looked at.
    if (KXActionStateController* states = editor->actionStateController())
        states->handleTemplatesChangedNow();

    // Every section the page shows for the selection, open.
    QWidget* page = details->stackedWidget()->currentWidget();
    QList<QPair<QPointer<KXDisclosureGroup>, bool>> sections;
    for (KXDisclosureGroup* group : page->findChildren<KXDisclosureGroup*>())
        sections.append({group, group->isDisclosed()});
    for (const auto& section : qAsConst(sections))
        section.first->disclose(true);
    // Rows of buttons too wide for the dock turn into columns after the
    // layout pass that sized them; their new height takes further passes
    // up through the page's sections.
    settleLayouts();

    auto* scroll = qobject_cast<QScrollArea*>(details->widget());
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0)
        << "dock " << scroll->viewport()->width() << ", page needs " << page->minimumSizeHint().width();
    expectEveryControlWhole(scroll);

    for (const auto& section : qAsConst(sections)) {
        if (section.first)
            section.first->disclose(section.second);
    }
    editor->selectAreas({});
    manager->setVisible(false);
    editor->model()->setModified(false);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, DetailsPageAtLaptopSize,
    ::testing::Values(DetailsPageCase{"NothingSelected", KXDetailsDockWidget::SceneBookDetail, 0},
                      DetailsPageCase{"Arranging", KXDetailsDockWidget::LayoutDetail, KXAreaTypePhoto},
                      DetailsPageCase{"Photo", KXDetailsDockWidget::FotoDetail, KXAreaTypePhoto},
                      DetailsPageCase{"Text", KXDetailsDockWidget::TextDetail, KXAreaTypeText},
                      DetailsPageCase{"Clipart", KXDetailsDockWidget::ClipartDetail, KXAreaTypeClipart},
                      DetailsPageCase{"TileMap", KXDetailsDockWidget::OsmDetail, KXAreaTypeTileMap},
                      DetailsPageCase{"LegacyMap", KXDetailsDockWidget::MapsDetail, KXAreaTypeLegacyMap},
                      DetailsPageCase{"CalendarNothingSelected", KXDetailsDockWidget::SceneCalendarDetail, 0,
                                      WALL_CALENDAR},
                      DetailsPageCase{"Decorating", KXDetailsDockWidget::DecorationDetail, KXAreaTypePhoto},
                      DetailsPageCase{"Calendarium", KXDetailsDockWidget::CalendariumDetail, KXAreaTypeCalendarium,
                                      WALL_CALENDAR}),
    [](const auto& info) { return std::string(info.param.name); });
