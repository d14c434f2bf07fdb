/*
 * Drives the details dock through its manager, the action registry and the photo controller, then
 * reads back the page on top, the window title, the visibility and the checked state of actions
 * 601 to 603. The fixture docks the widget in a window of its own, and its helpers set the current
 * product and build area lists to hand over as selections. Two tables feed parameterized tests:
 * one maps an article class and area types to a page, the other decides whether a selection opens
 * a closed dock. The remaining tests follow single sequences, where the order of showing,
 * selecting and raising decides the result.
 */
#include "KXActionFactoryTAV.h"
#include "KXAreaContent.h"
#include "KXActionRegistry.h"
#include "KXAreaAbstract.h"
#include "KXArticleCatalogue.h"
#include "KXDetailsDockWidget.h"
#include "KXDetailsDockWidgetManager.h"
#include "KXDetailsWidgetAbstract.h"
#include "KXDisclosureGroup.h"
#include "KXModel.h"
#include "KXModelFactory.h"
#include "KXPhotoFunController.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXGraphicsPagesView.h"
#include "KXScene.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QSignalSpy>
#include <QStackedWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {
using Item = KXDetailsDockWidget::StackItem;

// Article classes as KXArticle takes them. They matter to the page choice when the selection is
// empty or mixed, or holds a QR code.
const int PHOTO_BOOK = 1;
const int CALENDAR = 2;
const int CARD = 8;

// Every test runs in a process of its own, so the manager, its dock and
// its automatic-opening flag start fresh.
class DetailsDock : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // QSignalSpy stores signal arguments as QVariants by meta type, so both types are
        // registered before a test creates a spy and reads them back with value<>().
        qRegisterMetaType<KXAreaAbstractList>();
        qRegisterMetaType<KXScene*>();
        KXActionRegistry* registry = KXActionRegistry::instance();
        // The cast also gives null when no factory answers for type 5, so the factory is added in
        // that case too, but not a second time when it is already there.
        if (!dynamic_cast<KXActionFactoryTAV*>(registry->factoryFor(5)))
            registry->addActionFactory(new KXActionFactoryTAV());
        // Qt counts a child widget as visible only while its window is shown, so the window comes
        // up before a test looks at the dock's visibility.
        window.show();
        dock = manager->createWidget(&window);
    }

    // Makes a product of the given class the current one. appropriateStackItem() takes only areas,
    // so the product has to reach it by way of the controller. CARD, for example, gives article id
    // 99100 + 8 = 99108, and each class gets an id of its own.
    void useProduct(int articleClass)
    {
        // Beyond the bundled catalogue's ids, whose add-ons other tests price.
        const int articleId = 99100 + articleClass;
        // The article goes into the catalogue before the model carrying its id becomes current, so
        // that a lookup by this id can find it.
        KXArticleCatalogue::instance()->add(KXArticle(articleId, QStringLiteral("editor"), articleClass, 0));
        auto* product = new KXModel();
        product->setArticleId(articleId);
        KXPhotoFunController::instance()->setModel(product);
    }

    // Creates one area per type, duplicates included, and gives them all the same content. The
    // list holds plain pointers while myAreas keeps ownership, so it stays valid until the fixture
    // goes, even after further calls: a growing vector moves the unique_ptrs, not the areas.
    KXAreaAbstractList areas(const QList<int>& types, const QString& content = QString())
    {
        KXAreaAbstractList list;
        for (int type : types) {
            myAreas.emplace_back(KXModelFactory::createArea(type));
            setShownContent(myAreas.back().get(), content);
            list << myAreas.back().get();
        }
        return list;
    }

    static bool checked(int type) { return KXActionRegistry::instance()->action(type)->isChecked(); }
    // In this order the flags stand for the content pages, the arrange page and the decoration
    // page; {false, false, true} means that only the decoration action is checked.
    static QList<bool> detailsActionsChecked() { return {checked(601), checked(602), checked(603)}; }

    QMainWindow window;
    KXDetailsDockWidgetManager* manager = KXDetailsDockWidgetManager::instance();
    // Set in SetUp(). The main window it is docked in is its Qt parent and deletes it, so tests
    // must not.
    KXDetailsDockWidget* dock = nullptr;
    std::vector<std::unique_ptr<KXAreaAbstract>> myAreas;
};

// One row of the page table. The product is set from articleClass first, then areaTypes becomes
// the selection, one area per entry.
struct PageChoiceCase
{
    int articleClass;
    QList<int> areaTypes;
    Item expected;
};

// DetailsDock is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class DetailsPageChoice : public DetailsDock, public ::testing::WithParamInterface<PageChoiceCase> {};

TEST_P(DetailsPageChoice, SelectionGivesItsPage)
{
    useProduct(GetParam().articleClass);
    // Only the choice is asked for. No page is raised, so the dock can stay hidden here.
    EXPECT_EQ(dock->appropriateStackItem(areas(GetParam().areaTypes)), GetParam().expected);
}

// Areas that share a page select that page, background variants included. A mixed selection falls
// back to the page of the product: photo and text together give SceneBookDetail for class 1,
// SceneCalendarDetail for class 2 and SceneDetail for class 8. An empty selection and a lone QR
// code take the same way.
INSTANTIATE_TEST_SUITE_P(
    Table, DetailsPageChoice,
    ::testing::Values(PageChoiceCase{CARD, {KXAreaTypePhoto, KXAreaTypePhoto}, KXDetailsDockWidget::FotoDetail},
                      PageChoiceCase{PHOTO_BOOK, {KXAreaTypePhoto, KXAreaTypeText}, KXDetailsDockWidget::SceneBookDetail},
                      PageChoiceCase{CALENDAR, {KXAreaTypePhoto, KXAreaTypeText}, KXDetailsDockWidget::SceneCalendarDetail},
                      PageChoiceCase{CARD, {KXAreaTypePhoto, KXAreaTypeText}, KXDetailsDockWidget::SceneDetail},
                      PageChoiceCase{PHOTO_BOOK, {}, KXDetailsDockWidget::SceneBookDetail},
                      PageChoiceCase{CARD, {KXAreaTypeQRCode}, KXDetailsDockWidget::SceneDetail},
                      PageChoiceCase{CALENDAR, {KXAreaTypeQRCode}, KXDetailsDockWidget::SceneCalendarDetail},
                      PageChoiceCase{CARD, {KXAreaTypePhotoBackground}, KXDetailsDockWidget::FotoDetail},
                      PageChoiceCase{CARD, {KXAreaTypeLegacyMap}, KXDetailsDockWidget::MapsDetail},
                      PageChoiceCase{CARD, {KXAreaTypeLegacyMapBackground}, KXDetailsDockWidget::MapsDetail},
                      PageChoiceCase{CARD, {KXAreaTypeText, KXAreaTypeText}, KXDetailsDockWidget::TextDetail},
                      PageChoiceCase{CARD, {KXAreaTypeText2}, KXDetailsDockWidget::TextDetail},
                      PageChoiceCase{CALENDAR, {KXAreaTypeCalendarium}, KXDetailsDockWidget::CalendariumDetail},
                      PageChoiceCase{CARD, {KXAreaTypeClipart}, KXDetailsDockWidget::ClipartDetail},
                      PageChoiceCase{CARD, {KXAreaTypeTileMap}, KXDetailsDockWidget::OsmDetail}));

TEST_F(DetailsDock, StartsHiddenOnTheArrangePageInTheRightDockArea)
{
    EXPECT_TRUE(dock->isHidden());
    EXPECT_FALSE(manager->isVisible());
    // A second call hands back the existing dock instead of building another.
    EXPECT_EQ(manager->createWidget(&window), dock);
    EXPECT_EQ(window.dockWidgetArea(dock), Qt::RightDockWidgetArea);
    EXPECT_EQ(dock->objectName(), QStringLiteral("detailsDockWidget"));
    EXPECT_EQ(dock->currentStackItem(), KXDetailsDockWidget::LayoutDetail);
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Anordnen"));
    // The arrange page is not a content page, so the remembered content page has a starting value
    // of its own.
    EXPECT_EQ(dock->mostRecentContentDetail(), KXDetailsDockWidget::SceneDetail);
}

TEST_F(DetailsDock, AWidePageAsksTheWindowForNoMoreThanAColumn)
{
    // Its rows fold into their menus instead, so the canvas keeps its room.
    auto* wide = new QLabel(QString(300, QLatin1Char('W')));
    dock->addStackItem(KXDetailsDockWidget::MapsDetail, wide, QStringLiteral("Landkarte bearbeiten"));
    // Guards the next check: were the label itself no wider than 420, the limit would prove
    // nothing. A plain QStackedWidget would pass on the largest hint among its pages.
    ASSERT_GT(wide->sizeHint().width(), 420);
    EXPECT_LE(dock->stackedWidget()->sizeHint().width(), 420);
}

TEST_F(DetailsDock, AGeneralPageSurvivesASelectionAndTheContentActionReturnsToTheFittingPage)
{
    manager->setVisible(true);
    manager->triggerAction(603);
    ASSERT_EQ(dock->currentStackItem(), KXDetailsDockWidget::DecorationDetail);

    // The selection leaves the decoration page on top but is still taken in: action 601 below gets
    // no areas of its own and yet lands on the text page.
    manager->changeDetailViewTo(areas({KXAreaTypeText}));
    EXPECT_EQ(dock->currentStackItem(), KXDetailsDockWidget::DecorationDetail);
    EXPECT_EQ(detailsActionsChecked(), (QList<bool>{false, false, true}));

    manager->triggerAction(601);
    EXPECT_EQ(dock->currentStackItem(), KXDetailsDockWidget::TextDetail);
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Text bearbeiten"));
    EXPECT_EQ(detailsActionsChecked(), (QList<bool>{true, false, false}));
}

TEST_F(DetailsDock, AContentPageFollowsTheSelection)
{
    manager->setVisible(true);
    // Starting from a content page makes the difference to the decoration page, which stays when
    // the same call reports a selection.
    dock->raise(KXDetailsDockWidget::FotoDetail);
    manager->changeDetailViewTo(areas({KXAreaTypeClipart}));
    EXPECT_EQ(dock->currentStackItem(), KXDetailsDockWidget::ClipartDetail);
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Clipart bearbeiten"));
}

TEST_F(DetailsDock, TriggeringTheCheckedActionOfTheShownPageKeepsItChecked)
{
    manager->setVisible(true);
    manager->triggerAction(602);
    // Triggering a checkable QAction outside an exclusive group toggles it, so the second trigger
    // could leave 602 unchecked although its page is still shown.
    manager->triggerAction(602);
    EXPECT_EQ(dock->currentStackItem(), KXDetailsDockWidget::LayoutDetail);
    EXPECT_EQ(detailsActionsChecked(), (QList<bool>{false, true, false}));
}

TEST_F(DetailsDock, HidingThroughTheManagerUnchecksAllDetailsActions)
{
    manager->setVisible(true);
    // All three are checked by hand, so the test fails if hiding clears only the action of the
    // shown page.
    for (int type : {601, 602, 603})
        KXActionRegistry::instance()->checkAction(type, true);
    manager->setVisible(false);
    EXPECT_FALSE(manager->isVisible());
    EXPECT_EQ(detailsActionsChecked(), (QList<bool>{false, false, false}));
}

TEST_F(DetailsDock, ClosingUnchecksAndShowingChecksTheShownPagesAction)
{
    manager->setVisible(true);
    manager->raiseDecorationDetail();
    // The dock is closed and shown directly, not through the manager, so the dock's own hiding and
    // showing must update the actions. The page survives the closing, which is why 603 comes back.
    dock->close();
    EXPECT_EQ(detailsActionsChecked(), (QList<bool>{false, false, false}));
    dock->show();
    EXPECT_EQ(detailsActionsChecked(), (QList<bool>{false, false, true}));
}

TEST_F(DetailsDock, RaisingTheCurrentPageTouchesNeitherTitleNorActions)
{
    manager->setVisible(true);
    dock->raise(KXDetailsDockWidget::FotoDetail);
    // A title no page uses and cleared actions serve as markers: if the second raise did its work
    // again, it would overwrite them.
    dock->setWindowTitle(QStringLiteral("unverändert"));
    dock->uncheckAllDetailsActions();
    dock->raise(KXDetailsDockWidget::FotoDetail);
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("unverändert"));
    EXPECT_EQ(detailsActionsChecked(), (QList<bool>{false, false, false}));
}

TEST_F(DetailsDock, RaisingOnAHiddenDockChecksNoAction)
{
    // The title follows the page at once, while the action has to wait until the dock is shown,
    // since a checked action stands for a page in view.
    dock->raise(KXDetailsDockWidget::TextDetail);
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Text bearbeiten"));
    EXPECT_EQ(detailsActionsChecked(), (QList<bool>{false, false, false}));
}

// One row for automatic opening: the areas selected, the content given to all of them, and whether
// the closed dock should open.
struct AutomaticOpeningCase
{
    QList<int> areaTypes;
    QString content;
    bool opens;
};

class DetailsAutomaticOpening : public DetailsDock, public ::testing::WithParamInterface<AutomaticOpeningCase> {};

TEST_P(DetailsAutomaticOpening, OnlyFreshContentAreasOpenTheClosedDock)
{
    useProduct(CARD);
    const KXAreaAbstractList selection = areas(GetParam().areaTypes, GetParam().content);
    // The selection is reported first, which settles the page, and only then is the dock asked to
    // open. Both calls get the same list.
    manager->changeDetailViewTo(selection);
    manager->showAndRaiseIfNecessary(selection);
    EXPECT_EQ(manager->isVisible(), GetParam().opens);
    if (GetParam().opens) {
        // The expected page comes from the dock itself, because the page table above already
        // checks that choice.
        EXPECT_EQ(dock->currentStackItem(), dock->appropriateStackItem(selection));
        EXPECT_TRUE(checked(601));
    }
}

// A single photo or text area without content opens the dock; the same photo area with a.jpg does
// not. Photo and text each open it alone but not together, and neither an empty selection nor a QR
// code does.
INSTANTIATE_TEST_SUITE_P(Cases, DetailsAutomaticOpening,
                         ::testing::Values(AutomaticOpeningCase{{KXAreaTypePhoto}, QString(), true},
                                           AutomaticOpeningCase{{KXAreaTypePhoto}, QStringLiteral("a.jpg"), false},
                                           AutomaticOpeningCase{{KXAreaTypeText}, QString(), true},
                                           AutomaticOpeningCase{{}, QString(), false},
                                           AutomaticOpeningCase{{KXAreaTypeQRCode}, QString(), false},
                                           AutomaticOpeningCase{{KXAreaTypePhoto, KXAreaTypeText}, QString(), false}));

TEST_F(DetailsDock, OnceTheUserExpandedTheDockNewAreasNoLongerOpenItButStillSwitchTheOpenPage)
{
    // Emitting the signal stands in for the user's click. From here on a photo area without
    // content, which would otherwise open the dock, leaves it closed.
    emit dock->widgetHasBeenExpanded();
    EXPECT_FALSE(manager->isAutomaticOpeningAllowed());
    manager->showAndRaiseIfNecessary(areas({KXAreaTypePhoto}));
    EXPECT_FALSE(manager->isVisible());

    manager->setVisible(true);
    KXAreaAbstractList text = areas({KXAreaTypeText});
    // Created after the dock is shown, so the spy counts only what the calls below emit.
    QSignalSpy selection(manager, &KXDetailsDockWidgetManager::selectedAreasChanged);
    manager->raiseLayoutDetail();
    // Unlike the list overload, which left the decoration page on top, this call with a type
    // leaves the arrange page. The single area reaches listeners as a list of one.
    manager->changeDetailViewTo(KXAreaTypeText, text.first());
    EXPECT_EQ(dock->currentStackItem(), KXDetailsDockWidget::TextDetail);
    ASSERT_EQ(selection.count(), 1);
    EXPECT_EQ(selection.at(0).at(0).value<KXAreaAbstractList>(), text);

    // Without an area the type alone picks the page, and listeners get an empty list, not one
    // holding a null pointer.
    manager->changeDetailViewTo(KXAreaTypePhoto, nullptr);
    EXPECT_EQ(dock->currentStackItem(), KXDetailsDockWidget::FotoDetail);
    EXPECT_TRUE(selection.at(1).at(0).value<KXAreaAbstractList>().isEmpty());
}

TEST_F(DetailsDock, ShowAndRaiseUnconditionallyShowsTheDoublePagePage)
{
    useProduct(PHOTO_BOOK);
    // Nothing is selected, so the photo book's own page is the fitting one, and the hidden dock
    // opens without the conditions of automatic opening.
    manager->showAndRaiseUnconditionally();
    EXPECT_TRUE(manager->isVisible());
    EXPECT_EQ(dock->currentStackItem(), KXDetailsDockWidget::SceneBookDetail);
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Eigenschaften bearbeiten"));
    EXPECT_EQ(detailsActionsChecked(), (QList<bool>{true, false, false}));
}

TEST_F(DetailsDock, ContentActionOpensTheClipartColourGroupOnlyOnTheClipartPage)
{
    // Finds or adds the colour group on the page of the given item and closes it, so that a group
    // found open later was opened by the manager.
    auto closedGroupOn = [this](Item item) {
        auto* page = qobject_cast<KXDetailsWidgetAbstract*>(dock->stackWidget(item));
        // The clipart page has the group; elsewhere it is added.
        KXDisclosureGroup* group = nullptr;
        for (KXDisclosureGroup* existing : page->findChildren<KXDisclosureGroup*>()) {
            if (existing->type() == KXDisclosureType(KXDisclosureClipartColors))
                group = existing;
        }
        if (!group)
            group = page->createDisclosureGroup(KXDisclosureClipartColors, true).first;
        group->disclose(false);
        return group;
    };
    // The photo page gets a group of the same type as a control: both pages go through the same
    // calls, and only the clipart group may open.
    KXDisclosureGroup* onFoto = closedGroupOn(KXDetailsDockWidget::FotoDetail);
    KXDisclosureGroup* onClipart = closedGroupOn(KXDetailsDockWidget::ClipartDetail);

    manager->changeDetailViewTo(areas({KXAreaTypePhoto}));
    manager->raiseContentDetail();
    EXPECT_FALSE(onFoto->isDisclosed());

    manager->changeDetailViewTo(areas({KXAreaTypeClipart}));
    manager->raiseContentDetail();
    EXPECT_EQ(dock->currentStackItem(), KXDetailsDockWidget::ClipartDetail);
    EXPECT_TRUE(onClipart->isDisclosed());
}

TEST_F(DetailsDock, TheManagerRelaysTheCurrentDoublePage)
{
    QSignalSpy scenes(manager, &KXDetailsDockWidgetManager::currentSceneChanged);
    KXScene scene;
    manager->changeSceneTo(&scene);
    ASSERT_EQ(scenes.count(), 1);
    // Compares addresses: the signal must carry the very scene passed in.
    EXPECT_EQ(scenes.at(0).at(0).value<KXScene*>(), &scene);
}

TEST_F(DetailsDock, TheMapPageCreditsTheMapContributorsWithALink)
{
    const QString text = dock->osmAttributionLabel()->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("\u00A9\u00A0<a href=")));
    EXPECT_TRUE(text.contains(QStringLiteral(">OpenStreetMap</a>-Mitwirkende")));
    EXPECT_TRUE(text.contains(QStringLiteral("openstreetmap.org/copyright")));
    // This overload gives the title belonging to a page without raising it.
    EXPECT_EQ(dock->windowTitle(KXDetailsDockWidget::OsmDetail), QStringLiteral("Landkarte bearbeiten"));
}
}

// A selection on the canvas reaches the details pages once: through the
// action states, which switch the dock's page first.
TEST_F(DetailsDock, ACanvasSelectionReachesTheDetailsPagesOnce)
{
    useProduct(1);
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    // The area is created inside the current product, not by areas(), because a canvas selection
    // refers to areas of the model. It therefore needs useProduct() first.
    KXAreaAbstract* text = editor->model()->addScene()->addPage(2)->addArea(KXAreaTypeText);
    QSignalSpy selection(manager, &KXDetailsDockWidgetManager::selectedAreasChanged);
    // Emitted from the view as a real selection would be. A second route from the view to the
    // manager would raise the count to 2.
    emit editor->graphicsPagesView()->selectedAreasChanged(KXAreaAbstractList{text});
    EXPECT_EQ(selection.count(), 1);
}
