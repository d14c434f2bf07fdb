/*
 * Checks what KXMenuFactory puts into its menus for a given product, page and selection. Most
 * tests turn a menu into a list of strings and compare it with lists joined from the constants
 * below; the others trigger an entry or emit its signal and look at the model afterwards. The
 * first fixture works on a product of its own, while the later ones put a product into the shared
 * editor, because their menus depend on what is shown or hovered there. Registry, settings,
 * catalogue and editor are shared by the tests, so what a test switches off or sets there has to
 * be put back.
 */
#include "KXActionFactoryTAV.h"
#include "KXAreaContent.h"
#include "KXActionRegistry.h"
#include "KXAllActionsBuilt.h"
#include "KXAppearanceConfig.h"
#include "KXAreaAbstract.h"
#include "KXAreaText.h"
#include "KXAreaType.h"
#include "KXColorListWidgetAction.h"
#include "KXPageNavigationController.h"
#include "KXPhotoFunController.h"
#include "KXBasisSettings.h"
#include "KXMenuFactory.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPhotoFunPosition.h"
#include "KXScene.h"
#include "KXUndoController.h"

#include "KXArticleCatalogue.h"
#include "KXAreaCalendarium.h"
#include "KXCalendarEventRegistry.h"
#include "KXCalendariumFeatures.h"
#include "KXCalendariumMonthPainter.h"
#include "KXGraphicsPagesView.h"
#include "KXModelCalendar.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QGraphicsRectItem>
#include <QInputDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QUuid>
#include <gtest/gtest.h>
#include <memory>

namespace {
const int PHOTO_BOOK = 1001;
const int CARD = 3001;

// Fetches the shared registry and makes sure the factory is there. The factory found for type 5
// stands for the whole set: the cast gives null for a missing or different factory, and repeated
// calls do not add a second one.
KXActionRegistry* menuRegistry()
{
    KXActionRegistry* registry = KXActionRegistry::instance();
    if (!dynamic_cast<KXActionFactoryTAV*>(registry->factoryFor(5)))
        registry->addActionFactory(new KXActionFactoryTAV());
    return registry;
}

// A menu as text: action types, "-" for separators, "[title]" for sub-menus.
QStringList entriesOf(const QMenu* menu)
{
    QStringList entries;
    for (QAction* action : menu->actions()) {
        // Separators and sub-menus are sorted out first, as they are written by kind and title.
        // What remains is named by the action type kept in its data, so type 66 becomes "66".
        if (action->isSeparator())
            entries << QStringLiteral("-");
        else if (action->menu())
            entries << QStringLiteral("[%1]").arg(action->menu()->title());
        else
            entries << action->data().toString();
    }
    return entries;
}

// Looks at the menu's direct entries and compares the bare title, without the brackets entriesOf()
// adds. The result may be nullptr, which entriesOf() does not accept.
QMenu* subMenu(const QMenu* menu, const QString& title)
{
    for (QAction* action : menu->actions()) {
        if (action->menu() && action->menu()->title() == title)
            return action->menu();
    }
    return nullptr;
}

// The expected menus are COMMON, then the part for the selection, then TRAILING. One text area,
// for example, gives "[Neu]", "-", "5", "6", then "-", "2", "3", "4", "28", "17" and so on up to
// "[Absatz]", then "-", "41" up to "307".
const QStringList COMMON{"[Neu]", "-", "5", "6"};
const QStringList TRAILING{"-", "41", "272", "324", "37", "-", "[Vorlage finden]", "307"};
const QStringList EDIT_GROUP{"2", "3", "4", "28"};
// The playing cards' naming and game (313, 336) come last: nowhere else
// does the program offer them; the naming's rule hides both for other products.
const QStringList BACKGROUND{"-", "66", "518", "519", "[Hintergrund]", "-", "[Seite löschen]", "[Seite hinzufügen]",
                             "[Seite duplizieren]", "276", "313", "336"};
const QString ALIGN = QStringLiteral("[Objekte ausrichten und angleichen]");

// Holds a photo book of two scenes with two pages each and builds menus for the left page of the
// first scene. The parameterised fixtures below derive from it and add nothing but their cases.
class ContextMenu : public ::testing::Test
{
protected:
    // The menus are built from what the rules enable, whether or not an action's controller exists yet.
    KXAllActionsBuilt allBuilt;
    void SetUp() override
    {
        // The card naming as for playing cards, whichever product a rule saw last.
        menuRegistry()->action(313)->setVisible(true);
        // The article is set before the first page is added. A test may change it later and keep
        // the four pages, as the card test does.
        product.setArticleId(PHOTO_BOOK);
        for (int i = 0; i < 2; ++i) {
            KXScene* scene = product.addScene();
            scene->addPage(2);
            scene->addPage(4);
        }
        page = product.scenes().first()->leftPage();
    }
    // Both settings belong to singletons and are changed by ContextMenuOfProgram; left as they
    // were, they would add or remove entries in the tests that follow.
    void TearDown() override
    {
        KXBasisSettings::instance()->setRunOption(0);
        KXAppearanceConfig::instance()->setWhiteLabelTAV(false);
    }
    // Adds the areas to the page and returns them in the order of the types, so a test can address
    // them by index. They stay on the page after the menu is built.
    KXAreaAbstractList areasOfTypes(const QList<int>& types)
    {
        KXAreaAbstractList areas;
        for (int type : types)
            areas << page->addArea(type);
        return areas;
    }
    // The menu is created without a parent, so the unique_ptr has to delete it. The article is
    // read at the time of the call, and an empty list stands for a click on the bare page.
    std::unique_ptr<QMenu> menuFor(const KXAreaAbstractList& areas)
    {
        return std::unique_ptr<QMenu>(
            KXMenuFactory::instance()->createContextMenu(nullptr, product.article(), areas, page));
    }

    KXModel product;
    // Points into product and is valid as long as the product keeps its first scene.
    KXPage* page = nullptr;
};
}

TEST_F(ContextMenu, OnAnEmptyPageHoldsTheBackgroundPartAndEndsWithTheFramesAction)
{
    const auto menu = menuFor({});
    EXPECT_EQ(entriesOf(menu.get()), COMMON + BACKGROUND + TRAILING);
    EXPECT_EQ(menu->objectName(), QStringLiteral("graphicsSceneContextMenu"));
    EXPECT_EQ(entriesOf(subMenu(menu.get(), QStringLiteral("Neu"))),
              (QStringList{"26", "27", "206", "521", "207", "208", "209"}));
}

// The card game goes with the naming of the cards, which only playing
// cards show.
TEST_F(ContextMenu, TheCardGameIsOfferedOnlyWithTheNamingOfTheCards)
{
    QAction* naming = KXActionRegistry::instance()->action(313);
    // Just 313 is hidden, yet 336 must disappear with it: the game has no rule of its own here but
    // follows the naming.
    naming->setVisible(false);
    const auto menu = menuFor({});
    // The menu's entries were settled when it was built, so the shared action can be shown again
    // before the checks.
    naming->setVisible(true);
    EXPECT_FALSE(entriesOf(menu.get()).contains(QStringLiteral("313")));
    EXPECT_FALSE(entriesOf(menu.get()).contains(QStringLiteral("336")));
}

TEST_F(ContextMenu, ACardOfOnePageOffersNoDuplicationAndACardOfMoreSaysKarte)
{
    product.setArticleId(CARD);
    // The product still has the four pages from SetUp; the changed article alone turns "Seite
    // duplizieren" into "Karte duplizieren".
    const auto twoPages = menuFor({});
    EXPECT_NE(subMenu(twoPages.get(), QStringLiteral("Karte duplizieren")), nullptr);

    KXModel single;
    single.setArticleId(CARD);
    KXPage* only = single.addScene()->addPage(2);
    const std::unique_ptr<QMenu> onePage(KXMenuFactory::instance()->createContextMenu(nullptr, single.article(), {}, only));
    EXPECT_EQ(subMenu(onePage.get(), QStringLiteral("Karte duplizieren")), nullptr);
    // Both titles are checked, as a sub-menu that merely kept the wrong name would otherwise pass
    // for a missing one.
    EXPECT_EQ(subMenu(onePage.get(), QStringLiteral("Seite duplizieren")), nullptr);
}

TEST_F(ContextMenu, PageSubMenusOfferDeletingAddingAndDuplicatingPages)
{
    const auto menu = menuFor({});
    EXPECT_EQ(entriesOf(subMenu(menu.get(), QStringLiteral("Seite löschen"))), (QStringList{"220", "221", "237"}));
    EXPECT_EQ(entriesOf(subMenu(menu.get(), QStringLiteral("Seite hinzufügen"))), (QStringList{"222", "223", "238"}));
    EXPECT_EQ(entriesOf(subMenu(menu.get(), QStringLiteral("Seite duplizieren"))), (QStringList{"269", "270"}));
}

// The part is what stands between COMMON and TRAILING. It is written out in full, separators
// included, because the lists are compared entry by entry.
struct SelectionCase
{
    const char* name;
    QList<int> areaTypes;
    QStringList part;
};

class ContextMenuForSelection : public ContextMenu, public ::testing::WithParamInterface<SelectionCase>
{
};

TEST_P(ContextMenuForSelection, HoldsThePartOfTheSelectedKind)
{
    const auto menu = menuFor(areasOfTypes(GetParam().areaTypes));
    EXPECT_EQ(entriesOf(menu.get()), COMMON + GetParam().part + TRAILING);
}

// Shared by the photo kinds; more than one photo puts the alignment sub-menu and 45 in front of
// it, a photo background puts BACKGROUND behind it.
const QStringList PHOTO_TAIL{"369", "-", "44", "[Extras]", "-", "11", "12", "517", "-", "[Als Hintergrund]"};

// Separators are compared as they stand, even where two meet: the part of TileMap ends with "-"
// and TRAILING begins with one, so the list reads "517", "-", "-", "41". Mixed kinds lose
// EDIT_GROUP and get "7" and "8" instead, and a spine logo adds nothing between COMMON and
// TRAILING.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ContextMenuForSelection,
    ::testing::Values(
        SelectionCase{"OnePhoto", {KXAreaTypePhoto}, QStringList{"-", "9", "10"} + EDIT_GROUP + PHOTO_TAIL},
        SelectionCase{"TwoPhotos", {KXAreaTypePhoto, KXAreaTypePhoto}, QStringList{"-", "9", "10"} + EDIT_GROUP + QStringList{ALIGN, "45"} + PHOTO_TAIL},
        SelectionCase{"PhotoBackground", {KXAreaTypePhotoBackground}, QStringList{"-", "9", "10"} + EDIT_GROUP + PHOTO_TAIL + BACKGROUND},
        SelectionCase{"Text", {KXAreaTypeText2}, QStringList{"-"} + EDIT_GROUP + QStringList{"17", "18", "19", "308", "309", "[Absatz]"}},
        SelectionCase{"TwoCalendariums", {KXAreaTypeCalendarium, KXAreaTypeCalendarium}, QStringList{"-"} + EDIT_GROUP + QStringList{ALIGN}},
        SelectionCase{"Clipart", {KXAreaTypeClipart}, QStringList{"-"} + EDIT_GROUP + QStringList{"-", "516", "523"}},
        // A legacy map goes into the background as a photo does (210 to 212): nowhere else does the
        // program offer it; on a map already there the rules disable it.
        SelectionCase{"LegacyMapBackground", {KXAreaTypeLegacyMapBackground}, QStringList{"-"} + EDIT_GROUP + QStringList{"44", "-", "362", "-", "517", "-", "[Als Hintergrund]"} + BACKGROUND},
        SelectionCase{"TileMap", {KXAreaTypeTileMap}, QStringList{"-"} + EDIT_GROUP + QStringList{"362", "-", "517", "-"}},
        SelectionCase{"QRCode", {KXAreaTypeQRCode}, QStringList{"-", "44", "-", "11"}},
        SelectionCase{"TextAndPhoto", {KXAreaTypeText, KXAreaTypePhoto}, QStringList{"-", "7", "8", "-", ALIGN}},
        SelectionCase{"SpineLogo", {KXAreaTypeSpineLogo}, QStringList{}}),
    [](const ::testing::TestParamInfo<SelectionCase>& info) { return std::string(info.param.name); });

TEST_F(ContextMenu, DropsDisabledActionsAndEmptySubMenusButKeepsProtectedOnesAndTheFramesAction)
{
    KXActionRegistry* registry = KXActionRegistry::instance();
    // 220, 221 and 237 are the whole content of "Seite löschen", so that sub-menu must go with
    // them. 66 is an ordinary entry that is dropped, while 41, 26, 5 and 307 must stay although
    // they are disabled.
    const QList<int> disabled{66, 220, 221, 237, 41, 26, 5, 307};
    for (int type : disabled)
        registry->setActionEnabled(type, false);
    const auto menu = menuFor({});
    // Enabled again before the checks, since the registry is shared and the finished menu no
    // longer needs the disabled state.
    for (int type : disabled)
        registry->setActionEnabled(type, true);

    const QStringList entries = entriesOf(menu.get());
    EXPECT_FALSE(entries.contains("66"));
    EXPECT_FALSE(entries.contains("[Seite löschen]"));
    EXPECT_TRUE(entries.contains("41"));
    EXPECT_TRUE(entries.contains("5"));
    // 26 sits inside "Neu", which shows that the protection reaches into sub-menus as well.
    EXPECT_TRUE(entriesOf(subMenu(menu.get(), QStringLiteral("Neu"))).contains("26"));
    EXPECT_EQ(entries.last(), QStringLiteral("307"));
}

TEST_F(ContextMenu, AnAlignmentSubMenuOfOnlySeparatorsIsLeftOut)
{
    KXActionRegistry* registry = KXActionRegistry::instance();
    const QList<int> alignment = registry->group(40);
    // A 0 in the group is no action type but the place of a separator, so it is skipped when the
    // actions are disabled and enabled.
    for (int type : alignment)
        if (type != 0)
            registry->setActionEnabled(type, false);
    // The same selection as the case "TextAndPhoto", where the alignment sub-menu is present as
    // long as its actions are enabled.
    const auto menu = menuFor(areasOfTypes({KXAreaTypeText, KXAreaTypePhoto}));
    for (int type : alignment)
        if (type != 0)
            registry->setActionEnabled(type, true);
    EXPECT_FALSE(entriesOf(menu.get()).contains(ALIGN));
}

struct ProgramCase
{
    bool whiteLabel;
    bool master;
};

class ContextMenuOfProgram : public ContextMenu, public ::testing::WithParamInterface<ProgramCase>
{
};

// The two settings must not influence each other, hence all four combinations. With both set, "41"
// is gone while "104", "125" and "[Texttyp]" are there.
TEST_P(ContextMenuOfProgram, OffersTheAssistantUnlessWhiteLabelledAndTheMasterEntriesOnlyInMasterMode)
{
    KXAppearanceConfig::instance()->setWhiteLabelTAV(GetParam().whiteLabel);
    // Run option 8 turns master mode on for this test, and 0 is the value TearDown goes back to.
    KXBasisSettings::instance()->setRunOption(GetParam().master ? 8 : 0);
    // A text area is needed, because the factory makes no text type menu for a selection without
    // one.
    const auto menu = menuFor(areasOfTypes({KXAreaTypeText}));
    const QStringList entries = entriesOf(menu.get());
    EXPECT_EQ(entries.contains("41"), !GetParam().whiteLabel);
    EXPECT_EQ(entries.contains("104"), GetParam().master);
    EXPECT_EQ(entries.contains("125"), GetParam().master);
    EXPECT_EQ(entries.contains("[Texttyp]"), GetParam().master);
    EXPECT_EQ(entries.last(), QStringLiteral("307"));
}

INSTANTIATE_TEST_SUITE_P(Cases, ContextMenuOfProgram,
                         ::testing::Values(ProgramCase{false, false}, ProgramCase{true, false}, ProgramCase{false, true},
                                           ProgramCase{true, true}));

namespace {
// Goes by the visible text and not by the action type, as does entryNamed(); the text type entries
// are told apart by their names in the tests below.
QStringList checkedEntries(const QMenu* menu)
{
    QStringList checked;
    for (QAction* action : menu->actions()) {
        if (action->isChecked())
            checked << action->text();
    }
    return checked;
}

QAction* entryNamed(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}
}

TEST_F(ContextMenu, TextTypesAreCheckedOnlyForASingleSelectedTextArea)
{
    const KXAreaAbstractList texts = areasOfTypes({KXAreaTypeText, KXAreaTypeText2});
    qobject_cast<KXAreaText*>(texts.at(0))->setTextType(2);
    // Both areas get the same type, so it is the number of selected areas, not a difference
    // between them, that leaves the second menu without a check mark.
    qobject_cast<KXAreaText*>(texts.at(1))->setTextType(2);
    KXMenuFactory* factory = KXMenuFactory::instance();

    const std::unique_ptr<QMenu> single(factory->createContextMenuTextTypes({texts.at(0)}));
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->title(), QStringLiteral("Texttyp"));
    // The 2 set above appears as "Untertitel"; the next test shows "Titel" to be 1, and the entry
    // for 0 is left out of the menu.
    EXPECT_EQ(checkedEntries(single.get()), QStringList{QStringLiteral("Untertitel")});
    EXPECT_EQ(entryNamed(single.get(), QStringLiteral("Ohne")), nullptr) << "the value 0 is no choice";

    const std::unique_ptr<QMenu> both(factory->createContextMenuTextTypes(texts));
    EXPECT_TRUE(checkedEntries(both.get()).isEmpty());
    EXPECT_EQ(factory->createContextMenuTextTypes(areasOfTypes({KXAreaTypePhoto})), nullptr);
}

TEST_F(ContextMenu, ChoosingATextTypeSetsItOnEveryTextAreaAsOneUndoStep)
{
    const KXAreaAbstractList texts = areasOfTypes({KXAreaTypeText, KXAreaTypeText2});
    // The photo is in the selection to show that it neither prevents the menu nor gets in the way
    // of the change to the two texts.
    const KXAreaAbstractList selection = texts + areasOfTypes({KXAreaTypePhoto});
    const std::unique_ptr<QMenu> menu(KXMenuFactory::instance()->createContextMenuTextTypes(selection));
    KXUndoController* undo = product.undoController();
    // Counted after the areas were added, so that whatever adding them recorded does not enter the
    // comparison.
    const int steps = undo->steps();

    QAction* title = entryNamed(menu.get(), QStringLiteral("Titel"));
    ASSERT_NE(title, nullptr);
    title->trigger();
    EXPECT_EQ(qobject_cast<KXAreaText*>(texts.at(0))->textType(), 1);
    EXPECT_EQ(qobject_cast<KXAreaText*>(texts.at(1))->textType(), 1);
    EXPECT_EQ(qobject_cast<KXAreaText*>(selection.last()), nullptr) << "a photo takes no text type";
    // Two areas change but the count rises by one, so the single undo() below has to take both
    // back from 1 to 0.
    EXPECT_EQ(undo->steps(), steps + 1);
    undo->undo();
    EXPECT_EQ(qobject_cast<KXAreaText*>(texts.at(0))->textType(), 0);
    EXPECT_EQ(qobject_cast<KXAreaText*>(texts.at(1))->textType(), 0);
}

struct DropCase
{
    int areaType;
    QStringList entries;
};

class DropMenu : public ContextMenu, public ::testing::WithParamInterface<DropCase>
{
};

// The area under the drop decides the entries: both map kinds get 364 to 366 between two
// separators, a photo just one separator.
TEST_P(DropMenu, OffersMapChoicesOnlyOnMaps)
{
    KXAreaAbstract* area = page->addArea(GetParam().areaType);
    const std::unique_ptr<QMenu> menu(
        KXMenuFactory::instance()->createMenuForDragDrop(nullptr, area, KXPhotoFunPosition(page, QPointF(10, 10))));
    EXPECT_EQ(entriesOf(menu.get()), GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(Cases, DropMenu,
                         ::testing::Values(DropCase{KXAreaTypePhoto, {"-"}},
                                           DropCase{KXAreaTypeLegacyMap, {"-", "364", "365", "366", "-"}},
                                           DropCase{KXAreaTypeTileMap, {"-", "364", "365", "366", "-"}}));

TEST_F(ContextMenu, ClipartsDroppedOnAMapAreOfferedAsPinOrOnTheMap)
{
    const std::unique_ptr<QMenu> menu(KXMenuFactory::instance()->createMenuForDragDropClipart(nullptr));
    EXPECT_EQ(entriesOf(menu.get()), (QStringList{"367", "368"}));
}

namespace {
// Stands in for the editor's area setting controller, found by its name.
struct ColorMenuCase
{
    // The name of the file shown in the clipart. The two cases differ in its ending alone, so the
    // ending decides whether the menu is offered.
    QString clipart;
    bool offered;
};

class AdditionalMenus : public ::testing::TestWithParam<ColorMenuCase>
{
protected:
    // The editor outlasts the test, so the product is taken out of it before the next test starts.
    void TearDown() override { editor->setModel(nullptr); }
    KXPhotoFunController* editor = KXPhotoFunController::instance();
};
}

TEST_P(AdditionalMenus, AnSVGClipartOnTheDoublePageOffersTheDesignColourForTheAreaSettings)
{
    menuRegistry();
    auto* product = new KXModel();
    product->setArticleId(CARD);
    setShownContent(product->addScene()->addPage(2)->addArea(KXAreaTypeClipart), GetParam().clipart);
    editor->setModel(product);
    // The factory is given no area, so it can find the clipart only through the scene the editor
    // shows; the model has to be set and the scene chosen before the menus are requested.
    editor->pageNavigationController()->gotoSceneAtIndex(0);
    QWidget parent;

    const QList<QMenu*> menus = KXMenuFactory::instance()->createAdditionalContextMenus(&parent, nullptr);
    ASSERT_EQ(menus.isEmpty(), !GetParam().offered);
    // The case without a menu is complete here, and first() must not be called on an empty list.
    if (menus.isEmpty())
        return;
    EXPECT_EQ(menus.first()->title(), QStringLiteral("Designgrundfarbe ändern"));
    // value(0) gives nullptr for a menu without actions, which the cast passes on to the check
    // below, where at(0) would fail on the range.
    auto* colors = qobject_cast<KXColorListWidgetAction*>(menus.first()->actions().value(0));
    ASSERT_NE(colors, nullptr);
    // Emitted in place of a click on a colour; the result is read from the area itself, so the
    // path from the menu to the model is covered.
    emit colors->selectedColorChanged(Qt::red);
    EXPECT_EQ(product->firstScene()->areas().first()->customColor(), QColor(Qt::red));
}

INSTANTIATE_TEST_SUITE_P(Cases, AdditionalMenus,
                         ::testing::Values(ColorMenuCase{QStringLiteral("herz.svg"), true},
                                           ColorMenuCase{QStringLiteral("herz.png"), false}));

namespace {
const int CALENDAR_ARTICLE = 90211;
const int BOOK_ARTICLE = 90212;

// A calendar of one December sheet on the editor's canvas, with the mouse
// moved over its calendarium as a user would.
class CalendarEntriesMenu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        menuRegistry();
        // Both articles must be in the catalogue before their numbers are used. They differ in
        // their article class, 2 for the calendar and 1 for the album, which is what the last test
        // relies on.
        KXArticleCatalogue::instance()->add(KXArticle(CALENDAR_ARTICLE, QStringLiteral("Wandkalender"), KXArticleClass(2), 1));
        KXArticleCatalogue::instance()->add(KXArticle(BOOK_ARTICLE, QStringLiteral("Album"), KXArticleClass(1), 1));
        calendar = new KXModelCalendar();
        calendar->setArticleId(CALENDAR_ARTICLE);
        // A new id for each set-up keeps own entries saved under one project from turning up in
        // another.
        calendar->setProjectId(QStringLiteral("calendar-menu-%1").arg(QUuid::createUuid().toString(QUuid::WithoutBraces)));
        grid = calendar->addScene()->addPage(8)->addArea<KXAreaCalendarium>(KXAreaTypeCalendarium);
        grid->setRect(QRectF(100, 100, 2000, 1500));
        // The days the tests hover over lie in this month, as a day's cell is worked out for the
        // month the grid shows.
        grid->setMonth(QDate(2026, 12, 1));
        editor->setModel(calendar);
        editor->pageNavigationController()->gotoSceneAtIndex(0);
        canvas()->setPageBundle(calendar->firstScene());
        // A test before may have left the canvas disabled (as while the
        // assistant runs), where it takes no mouse.
        canvas()->setEnabled(true);
    }
    void TearDown() override
    {
        editor->setModel(nullptr);
    }
    KXGraphicsPagesView* canvas() const { return editor->graphicsPagesView(); }
    // sendEvent() delivers the event before it returns, so the hovered date can be read straight
    // afterwards. No button is reported as pressed, which makes it a hover and not a drag.
    void moveMouseTo(const QPoint& point)
    {
        QWidget* viewport = canvas()->viewport();
        QMouseEvent move(QEvent::MouseMove, point, point, viewport->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &move);
    }
    // The mouse over the middle of the day's number.
    void hoverOver(const QDate& day)
    {
        QGraphicsItem* item = canvas()->graphicsItem(grid);
        // In a helper an ASSERT leaves just the helper and the test runs on, so the tests check
        // lastHoveredDate() themselves after their first hover.
        ASSERT_NE(item, nullptr);
        const QRectF frame = static_cast<QGraphicsRectItem*>(item)->rect();
        // A column of week numbers takes part in the layout, so the painter has to be told of it
        // to return the cell where the day is drawn.
        const bool weeks = grid->contentConfig().hasFeatures(KXCalendariumFeatureCalendarWeeks);
        const QRectF cell = KXCalendariumMonthPainter::dayCell(grid->appearance(), grid->month(), day, weeks, frame);
        // Whatever zoom and scroll a test before left: the day in view.
        const QPointF onScene = item->mapToScene(cell.center());
        // Scrolling comes first, because mapFromScene() depends on the current scroll position.
        // The point goes from the item's coordinates to the scene's and then to the viewport's,
        // where the mouse event needs it.
        canvas()->centerOn(onScene);
        moveMouseTo(canvas()->mapFromScene(onScene));
    }
    // The factory gets no argument and takes calendar and day from the editor, so hoverOver() has
    // to come first; without a hovered day the result is null.
    std::unique_ptr<QMenu> dayMenu() const
    {
        return std::unique_ptr<QMenu>(KXMenuFactory::instance()->createCustomEntriesMenuForCalendar());
    }
    static QStringList textsOf(const QMenu* menu)
    {
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << action->text();
        return texts;
    }

    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXModelCalendar* calendar = nullptr;
    KXAreaCalendarium* grid = nullptr;
};
}

TEST_F(CalendarEntriesMenu, TheHoveredDayOffersToAddAndRemoveItsOwnEntries)
{
    EXPECT_EQ(dayMenu(), nullptr) << "no day was hovered yet";
    // The canvas follows the mouse without a button pressed, as hovering needs.
    EXPECT_TRUE(canvas()->viewport()->hasMouseTracking());
    const QDate christmasEve(2026, 12, 24);
    hoverOver(christmasEve);
    // Stops the test here if the hover missed the day, before a missing menu could be mistaken for
    // a fault of the factory.
    ASSERT_EQ(grid->lastHoveredDate(), christmasEve);
    std::unique_ptr<QMenu> menu = dayMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(textsOf(menu.get()), QStringList{QStringLiteral("Eigenen Eintrag am 24.12.2026 hinzufügen …")});

    // The user answers the question for the entry's text.
    QString asked;
    // trigger() blocks while the modal question is open, so the answer is queued beforehand and
    // runs in the dialog's own event loop. The reference to asked stays valid because trigger()
    // returns after the dialog has closed.
    QTimer::singleShot(0, [&asked] {
        auto* question = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(question, nullptr);
        asked = question->labelText();
        // The blanks around the text are deliberate: the entry must be stored as "Geburtstag
        // Anna", without them.
        question->setTextValue(QStringLiteral("  Geburtstag Anna "));
        question->accept();
    });
    menu->actions().first()->trigger();
    // Remains empty if no question was opened, so this also proves that the queued answer ran.
    EXPECT_EQ(asked, QStringLiteral("Eintrag am 24.12.2026:"));
    // The calendar keeps the entry itself (it is saved with its project).
    EXPECT_EQ(calendar->ownEntries(),
              (QList<KXModelCalendar::OwnEntry>{{christmasEve, QStringLiteral("Geburtstag Anna")}}));
    // The test never switches this feature on; adding the entry has to do it, or the new entry
    // would stay invisible.
    EXPECT_TRUE(calendar->effectiveContentConfig().hasFeatures(KXCalendariumFeaturePersonalEntries))
        << "an entry added is shown";

    // The next right click on the day, wherever the question's window took
    // the mouse meanwhile.
    hoverOver(christmasEve);
    menu = dayMenu();
    ASSERT_NE(menu, nullptr);
    // Removing now stands before adding, so first() below triggers the removal, whereas in the
    // menu before it was the adding entry.
    EXPECT_EQ(textsOf(menu.get()), (QStringList{QStringLiteral("Eintrag „Geburtstag Anna“ am 24.12.2026 entfernen"),
                                                QStringLiteral("Eigenen Eintrag am 24.12.2026 hinzufügen …")}));
    menu->actions().first()->trigger();
    EXPECT_TRUE(calendar->ownEntries().isEmpty());
}

TEST_F(CalendarEntriesMenu, NoDayNoMenuAndNoneOutsideACalendar)
{
    // A day is hovered first, so that the invalid date further down shows that leaving the
    // calendarium cleared it.
    hoverOver(QDate(2026, 12, 3));
    ASSERT_EQ(grid->lastHoveredDate(), QDate(2026, 12, 3));
    // The mouse left the calendarium: a right click there is about no day.
    moveMouseTo(QPoint(-500, -500));
    EXPECT_FALSE(grid->lastHoveredDate().isValid());
    EXPECT_EQ(dayMenu(), nullptr);

    // Hovered once more, so that the article alone can be the reason for the missing menu after
    // the change to the album.
    hoverOver(QDate(2026, 12, 3));
    calendar->setArticleId(BOOK_ARTICLE);
    EXPECT_EQ(dayMenu(), nullptr);
}
