/*
 * Drives the calendar design selection on a small calendar and checks what a chosen design does to
 * its sheets. Helpers build the templates in memory, and the fixture sets up a fresh model and
 * empties the shared template registry before a test adds its own. The first tests call the
 * selection controller directly and look at layouts, grids, photos and undo steps. The later
 * fixture adds the main window and checks docks, help topic and central widget while the selection
 * page is entered and left. Editor, registries and dock managers are shared instances, so state
 * must be reset between tests.
 */
#include "KXActionFactoryTAV.h"
#include "KXActionRegistry.h"
#include "KXApplicationController.h"
#include "KXApplicationFactory.h"
#include "KXAreaCalendarium.h"
#include "KXAreaFotoAbstract.h"
#include "KXArticleCatalogue.h"
#include "KXCalendarDesignSelectionController.h"
#include "KXCalendarDesignSelectionWidget.h"
#include "KXDetailsDockWidgetManager.h"
#include "KXDockWidgetManager.h"
#include "KXHelpSystem.h"
#include "KXMainWindowHandle.h"
#include "KXModelCalendar.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXPriceClassSet.h"
#include "KXPromptScript.h"
#include "KXScene.h"
#include "KXStoryboardDockWidgetManager.h"
#include "KXTemplateLayerType.h"
#include "KXTemplateRegistry.h"
#include "KXUndoController.h"

#include <QAction>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QStackedWidget>
#include <gtest/gtest.h>

namespace {
// SetUpTestSuite puts these ids into the article catalogue before a model or add-on refers to
// them.
const int CALENDAR = 9402;
const int BOOK = 9401;
const int STRIP = 9490;
const QString STRIP_CLASS = QStringLiteral("kalenderleiste-probe");
// Page types are bits that can be joined: MONTH_PAGE | TITLE_PAGE is 9 and covers both kinds of
// sheet.
const int TITLE_PAGE = 1;
const int MONTH_PAGE = 8;
const int MONTHS = 3;

// The calendar grid of the designs: the lower part of the sheet.
const QRectF GRID(0.05, 0.6, 0.9, 0.35);

// Areas are fractions of the sheet. A photo ends at 0.05 + 0.5 = 0.55 of the height, just above
// GRID, which starts at 0.6.
KXTemplateAreaDefinition photoArea(qreal x) { return KXTemplateAreaDefinition(KXAreaTypePhoto, QRectF(x, 0.05, 0.2, 0.5)); }

// Builds a layout of jig type 8 for CALENDAR whose id doubles as its name. The number of photo
// areas, the grids, the page types and the theme are what the tests vary, since the choice of a
// layout depends on them; an empty category leaves the template without a theme.
KXConfiguredTemplate layoutTemplate(const QString& id, int photos, const QList<QRectF>& grids, int pageTypes,
                                    const QString& category = QString())
{
    KXUnconfiguredTemplate facts;
    facts.setDesignElementID(KXDesignElementID(id));
    facts.setName(id);
    facts.setJigType(8);
    facts.setTemplateLayerType(KXTemplateLayerType::Layout);
    facts.setPageTypes(pageTypes);
    facts.setArticles({CALENDAR});
    QList<KXTemplateAreaDefinition> areas;
    // Steps of 0.22 with a width of 0.2 leave a gap of 0.02: three photos start at 0.05, 0.27 and
    // 0.49.
    for (int i = 0; i < photos; ++i)
        areas << photoArea(0.05 + 0.22 * i);
    for (const QRectF& grid : grids)
        areas << KXTemplateAreaDefinition(KXAreaTypeCalendarium, grid);
    facts.setAreaDefinitions(areas);
    if (!category.isEmpty())
        facts.setThematicCategories(1, {KXThematicCategory(category, category)});
    return KXConfiguredTemplate(facts);
}

// Names no article and no page type, unlike a layout; the tests expect it on title and month
// sheets alike.
KXConfiguredTemplate backgroundTemplate(const QString& id)
{
    KXUnconfiguredTemplate facts;
    facts.setDesignElementID(KXDesignElementID(id));
    facts.setName(id);
    facts.setJigType(1);
    facts.setTemplateLayerType(KXTemplateLayerType::Background);
    facts.setBackgroundColor(Qt::darkBlue);
    return KXConfiguredTemplate(facts);
}

// Where the design calendars of the tests draw their months.
const QRectF DESIGN_MONTH(0.1, 0.7, 0.8, 0.25);

// A design calendar's month page: its month drawn by the design, in the
// colours of its style sheets.
KXConfiguredTemplate designTemplate(const QString& id)
{
    // The layout is made with an empty grid list, so the place of the month comes from the design
    // rectangle alone.
    KXUnconfiguredTemplate facts = layoutTemplate(id, 1, {}, MONTH_PAGE).unconfiguredTemplate();
    facts.setDesignCalendariumRect(DESIGN_MONTH);
    KXCssSheetTitleIdMap sheets;
    // The two sheets differ in text and background colour, so a grid shows which of them was
    // applied.
    sheets.insert(QStringLiteral("Weiß"), QStringLiteral("calendarium { color: #202020; background: #ffffff }"), true);
    sheets.insert(QStringLiteral("Blau"), QStringLiteral("calendarium { color: #ffffff; background: #2a5caa }"), false);
    facts.setCssSheets(sheets);
    return KXConfiguredTemplate(facts);
}

// A design of the calendar: its title template names its month template;
// one without grids is a design calendar.
void addDesign(const QString& monthId, int sort, const QList<QRectF>& grids)
{
    KXUnconfiguredTemplate month = grids.isEmpty()
                                       ? designTemplate(monthId).unconfiguredTemplate()
                                       : layoutTemplate(monthId, 1, grids, MONTH_PAGE).unconfiguredTemplate();
    month.setSort(sort);
    KXUnconfiguredTemplate title = layoutTemplate(monthId + QStringLiteral("-titel"), 1, {}, TITLE_PAGE).unconfiguredTemplate();
    // Title and month carry the same sort, so the pair has one rank whichever half is read.
    title.setSort(sort);
    // The pair is tied by id, from the title to the month; the month template holds no link back.
    title.setPairedTemplate(month.designElementID());
    KXTemplateRegistry::instance()->addTemplate(KXConfiguredTemplate(month));
    KXTemplateRegistry::instance()->addTemplate(KXConfiguredTemplate(title));
}

// Sorted, so the order in which the photos are collected does not matter. Duplicates stay in the
// list, so a lost or doubled photo still makes a difference.
QStringList paths(const KXFotoList& photos)
{
    QStringList result;
    for (const KXFoto& photo : photos)
        result << photo.path();
    result.sort();
    return result;
}
}

// A calendar in the editor: a title sheet and three month sheets, each a
// double page of its own.
class CalendarFlow : public ::testing::Test
{
protected:
    // Derived fixtures inherit this, so it runs once for each suite built on it and may add the
    // same ids to the shared catalogue several times in one run.
    static void SetUpTestSuite()
    {
        KXArticleCatalogue* catalogue = KXArticleCatalogue::instance();
        catalogue->add(KXArticle(CALENDAR, QStringLiteral("Kalender"), KXArticleClass(2), 1));
        catalogue->add(KXArticle(BOOK, QStringLiteral("Buch"), KXArticleClass(1), 1));
        KXArticle strip(STRIP, QStringLiteral("Holzleiste"), KXArticleClass(0x40000000), 1);
        strip.setPriceClass(STRIP_CLASS);
        catalogue->add(strip);
    }

    void SetUp() override
    {
        KXPromptScript::reset();
        calendar = new KXModelCalendar();
        calendar->setArticleId(CALENDAR);
        // The title becomes scene 0 and the months scenes 1 to 3; title() and month() rely on this
        // order.
        calendar->addScene()->addPage(TITLE_PAGE);
        for (int month = 0; month < MONTHS; ++month)
            calendar->addScene()->addPage(MONTH_PAGE);
        editor->setModel(calendar);
        // The registry outlives a test, so templates of an earlier one would otherwise compete
        // here. A test has to add its own after this point.
        KXTemplateRegistry::instance()->clear();
    }

    void TearDown() override
    {
        // The editor lets go of the model first. Deletions queued with deleteLater() are then
        // carried out by hand, as no event loop runs between tests to do it.
        editor->setModel(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KXPromptScript::reset();
    }

    // Takes 0 to MONTHS - 1. Scene 0 is the title, so month(0) is scene 1 and month(2) is scene 3.
    KXPage* month(int index) const { return calendar->sceneAt(index + 1)->leftPage(); }
    KXPage* title() const { return calendar->sceneAt(0)->leftPage(); }

    // Sets the photos side by side, 90 wide in steps of 100. A path holds the page index and the
    // photo's number, as in /fotos/2-1.jpg, so paths stay distinct as long as a page is filled
    // once. The areas come back in the order they were added, ready for findMostSuitableTemplate.
    KXAreaAbstractList putPhotos(KXPage* page, int count)
    {
        KXAreaAbstractList areas;
        for (int i = 0; i < count; ++i) {
            auto* photo = qobject_cast<KXAreaFotoAbstract*>(page->addArea(KXAreaTypePhoto));
            photo->setRect(QRectF(100 * i, 0, 90, 90));
            photo->setFoto(KXFoto(QStringLiteral("/fotos/%1-%2.jpg").arg(page->pageIndex()).arg(i)));
            areas << photo;
        }
        return areas;
    }

    KXCalendarDesignSelectionController* flow() { return editor->calendarDesignSelectionController(); }

    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXModelCalendar* calendar = nullptr;
};

// The design takes every sheet; each month sheet gets the design's month
// grid in place of its own, in the colours of the design's chosen style
// sheet; all one undo step.
TEST_F(CalendarFlow, ADesignCalendarTakesTheDesignAndItsMonthOnEverySheetAsOneStep)
{
    // Gives the month sheets grids of their own, which the design has to replace and the undo to
    // bring back. It runs before the steps are counted.
    calendar->initContent();
    KXConfiguredTemplate design = designTemplate(QStringLiteral("design-winter"));
    // With 8 | 1 = 9 the design suits the title sheet too, so the missing grid there cannot be put
    // down to its page type.
    design.setPageTypes(MONTH_PAGE | TITLE_PAGE);
    ASSERT_TRUE(design.setCssSheetByTitle(QStringLiteral("Blau")));
    const int before = calendar->undoController()->steps();

    flow()->initDesignCalendar(design);

    EXPECT_EQ(calendar->undoController()->steps(), before + 1);
    EXPECT_EQ(calendar->designElement(), design.designElementID());
    for (int index = 0; index < MONTHS; ++index) {
        KXPage* page = month(index);
        EXPECT_EQ(page->layoutTemplate().designElementID(), design.designElementID());
        const KXAreaAbstractList grids = page->findSomeAreas(KXAreaTypeCalendarium);
        ASSERT_EQ(grids.size(), 1) << index;
        auto* grid = qobject_cast<KXAreaCalendarium*>(grids.first());
        ASSERT_NE(grid, nullptr);
        const QSizeF size = page->size();
        // The design's fractions are scaled by the page size: on a page of 300 by 200 the grid
        // would lie at 30, 140 and measure 240 by 50.
        EXPECT_EQ(grid->rect(), QRectF(DESIGN_MONTH.x() * size.width(), DESIGN_MONTH.y() * size.height(),
                                       DESIGN_MONTH.width() * size.width(), DESIGN_MONTH.height() * size.height()));
        // #2a5caa and white belong to "Blau"; the sheet "Weiß" would give #ffffff with #202020 as
        // text.
        EXPECT_EQ(grid->appearance().backgroundColor(), QColor(0x2a, 0x5c, 0xaa));
        EXPECT_EQ(grid->appearance().textColor(), QColor(Qt::white));
    }
    EXPECT_TRUE(title()->findSomeAreas(KXAreaTypeCalendarium).isEmpty());
    // One undo has to take back layout, grid and colours together: the sheet has a single grid
    // again, with no background colour set.
    calendar->undoController()->undo();
    EXPECT_FALSE(month(0)->layoutTemplate().isValid());
    const KXAreaAbstractList own = month(0)->findSomeAreas(KXAreaTypeCalendarium);
    ASSERT_EQ(own.size(), 1);
    EXPECT_FALSE(qobject_cast<KXAreaCalendarium*>(own.first())->appearance().backgroundColor().isValid());
}

// A freely designable design after a design calendar: its grids take the
// scheme's colours, not the former design's.
TEST_F(CalendarFlow, ACreativeCalendarAfterADesignCalendarDropsTheDesignsColours)
{
    flow()->initDesignCalendar(designTemplate(QStringLiteral("design-winter")));
    flow()->initCreativeCalendar(layoutTemplate(QStringLiteral("kreativ"), 1, {GRID}, MONTH_PAGE),
                                 KXConfiguredTemplate(), QString());

    const KXAreaAbstractList grids = month(0)->findSomeAreas(KXAreaTypeCalendarium);
    ASSERT_EQ(grids.size(), 1);
    const KXCalendariumAppearance appearance = qobject_cast<KXAreaCalendarium*>(grids.first())->appearance();
    // An invalid colour means that the grid sets none itself, so nothing of the design calendar
    // applied before may remain.
    EXPECT_FALSE(appearance.backgroundColor().isValid());
    EXPECT_FALSE(appearance.textColor().isValid());
}

TEST_F(CalendarFlow, ACreativeCalendarIsOneStepThatKeepsEveryPhoto)
{
    const KXConfiguredTemplate design = layoutTemplate(QStringLiteral("kreativ"), 1, {GRID}, MONTH_PAGE);
    const KXConfiguredTemplate twoPhotos = layoutTemplate(QStringLiteral("kreativ-2"), 2, {GRID}, MONTH_PAGE);
    // The two-photo layout is put into the registry to be found there; the design is handed over
    // directly and serves where no layout fits.
    KXTemplateRegistry::instance()->addTemplate(twoPhotos);
    const KXConfiguredTemplate background = backgroundTemplate(QStringLiteral("hintergrund-blau"));
    // Seven photos in all: two on the title, two and three on the first months, none on the last.
    putPhotos(title(), 2);
    putPhotos(month(0), 2);
    putPhotos(month(1), 3);
    const QStringList photosBefore = paths(calendar->fotos(KXAreaTypePhoto));
    const int before = calendar->undoController()->steps();

    flow()->initCreativeCalendar(design, background, QString());

    EXPECT_EQ(calendar->undoController()->steps(), before + 1);
    // The design has one photo area but lands on a sheet with three photos, so those without an
    // area in the layout must survive as well.
    EXPECT_EQ(paths(calendar->fotos(KXAreaTypePhoto)), photosBefore);
    // Two photos find their layout; three none, one none at all: the design.
    EXPECT_EQ(month(0)->layoutTemplate().designElementID(), twoPhotos.designElementID());
    EXPECT_EQ(month(1)->layoutTemplate().designElementID(), design.designElementID());
    EXPECT_EQ(month(2)->layoutTemplate().designElementID(), design.designElementID());
    // The background goes on the title sheet too, although the layout does not.
    for (KXPage* page : calendar->pages()) {
        EXPECT_EQ(page->currentTemplate(KXTemplateLayerType::Background).designElementID(),
                  background.designElementID());
    }
    // The title sheet keeps its photos but takes no month layout.
    EXPECT_FALSE(title()->layoutTemplate().isValid());
    EXPECT_EQ(month(2)->findSomeAreas(KXAreaTypeCalendarium).size(), 1);

    // Layout and background belong to the same step, so one undo clears both and one redo brings
    // back the layout chosen for two photos with the full set of photos.
    calendar->undoController()->undo();
    EXPECT_FALSE(month(0)->layoutTemplate().isValid());
    EXPECT_FALSE(month(0)->currentTemplate(KXTemplateLayerType::Background).isValid());
    calendar->undoController()->redo();
    EXPECT_EQ(month(0)->layoutTemplate().designElementID(), twoPhotos.designElementID());
    EXPECT_EQ(paths(calendar->fotos(KXAreaTypePhoto)), photosBefore);
}

// An invalid background template stands for no colour chosen: the layout is still applied and the
// background layer stays empty.
TEST_F(CalendarFlow, ACreativeCalendarWithoutColourTakesTheLayoutOnly)
{
    putPhotos(month(0), 1);

    flow()->initCreativeCalendar(layoutTemplate(QStringLiteral("kreativ"), 1, {GRID}, MONTH_PAGE),
                                 KXConfiguredTemplate(), QString());

    EXPECT_EQ(month(0)->layoutTemplate().designElementID(), KXDesignElementID(QStringLiteral("kreativ")));
    EXPECT_FALSE(month(0)->currentTemplate(KXTemplateLayerType::Background).isValid());
}

// A new calendar opens with the first design of the list: the highest
// ranked, freely designable or a design calendar with its month.
struct FirstDesignCase
{
    const char* name;
    // Sort given to "modern", the one rank that changes between the cases.
    int freelyDesignableRank;
    const char* applied;
    // One in both cases: a design calendar gets its grid from the design rectangle, a freely
    // designable one from GRID.
    int gridsPerMonth;
};

class FirstDesign : public CalendarFlow, public ::testing::WithParamInterface<FirstDesignCase>
{
};

TEST_P(FirstDesign, IsAppliedToEveryMonthSheet)
{
    // "skyline" is added first and "modern" last, and each wins one case, so neither the first nor
    // the last place in the registry can explain both results.
    addDesign(QStringLiteral("skyline"), 30, {});
    addDesign(QStringLiteral("minimal"), 10, {});
    addDesign(QStringLiteral("klassik"), 15, {GRID});
    addDesign(QStringLiteral("modern"), GetParam().freelyDesignableRank, {GRID});

    ASSERT_TRUE(flow()->applyFirstDesign());

    for (int index = 0; index < MONTHS; ++index) {
        EXPECT_EQ(month(index)->layoutTemplate().designElementID().toString(), QString::fromLatin1(GetParam().applied));
        EXPECT_EQ(month(index)->findSomeAreas(KXAreaTypeCalendarium).size(), GetParam().gridsPerMonth);
    }
}

// In the first case 30 beats 25 and "skyline" is applied; in the second 35 beats 30 and "modern"
// is.
INSTANTIATE_TEST_SUITE_P(Designs, FirstDesign,
                         ::testing::Values(FirstDesignCase{"DesignCalendarRankedFirst", 25, "skyline", 1},
                                           FirstDesignCase{"FreelyDesignableRankedFirst", 35, "modern", 1}),
                         [](const ::testing::TestParamInfo<FirstDesignCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(CalendarFlow, WithoutDesignsOrForAnotherProductNothingIsApplied)
{
    // SetUp has emptied the registry, so there is no design to apply and the call reports this by
    // returning false.
    EXPECT_FALSE(flow()->applyFirstDesign());
    EXPECT_FALSE(month(0)->layoutTemplate().isValid());

    addDesign(QStringLiteral("modern"), 25, {GRID});
    // A design is registered by now and the book's page has the month page type, so it is the
    // product that must keep the design away.
    KXModel* book = new KXModel();
    book->setArticleId(BOOK);
    book->addScene()->addPage(MONTH_PAGE);
    editor->setModel(book);
    EXPECT_FALSE(flow()->applyFirstDesign());
    EXPECT_FALSE(book->pages().first()->layoutTemplate().isValid());
}

TEST_F(CalendarFlow, AnInvalidDesignChangesNothing)
{
    const int before = calendar->undoController()->steps();
    // The background is valid here, yet it must not be applied by itself: without a design neither
    // the sheets nor the undo steps may change.
    flow()->initCreativeCalendar(KXConfiguredTemplate(), backgroundTemplate(QStringLiteral("blau")), QString());
    EXPECT_EQ(calendar->undoController()->steps(), before);
    EXPECT_FALSE(month(0)->currentTemplate(KXTemplateLayerType::Background).isValid());
}

namespace {
struct FitCase
{
    const char* name;
    int photos;
    int pageType;
    QList<QRectF> layoutGrids;
    bool layoutChosen;
};

// GoogleTest prints a failing parameter through this operator and finds it because it sits in the
// same namespace as FitCase.
std::ostream& operator<<(std::ostream& out, const FitCase& fit) { return out << fit.name; }
}

class LayoutFit : public CalendarFlow, public ::testing::WithParamInterface<FitCase>
{
};

TEST_P(LayoutFit, ChoosesTheLayoutOnlyWhereItFitsTheSheet)
{
    const FitCase fit = GetParam();
    const KXConfiguredTemplate design = layoutTemplate(QStringLiteral("kreativ"), 1, {GRID}, MONTH_PAGE);
    // qMax keeps one photo area in the layout even when the sheet has no photo; in the other cases
    // the number of areas equals the number of photos.
    const KXConfiguredTemplate layout =
        layoutTemplate(QStringLiteral("passend"), qMax(fit.photos, 1), fit.layoutGrids, fit.pageType);
    KXTemplateRegistry::instance()->addTemplate(layout);
    const KXAreaAbstractList areas = putPhotos(month(0), fit.photos);

    // The page type is passed beside the areas, so photos put on a month sheet can also be tried
    // with types 64, 128 and 2.
    const KXConfiguredTemplate chosen = flow()->findMostSuitableTemplate(areas, design, fit.pageType);

    EXPECT_EQ(chosen.designElementID(), (fit.layoutChosen ? layout : design).designElementID());
}

// Below two photos the design stays, even if a layout matches. On a month sheet the layout must
// have exactly one grid, placed as in the design: one at height 0.1 instead of 0.6, the same grid
// twice, or a second grid beside it rules the layout out. For types 64 and 128 the grids do not
// count, so one elsewhere or none at all is fine. Type 2 keeps the design although photos and grid
// match.
INSTANTIATE_TEST_SUITE_P(
    Sheets, LayoutFit,
    ::testing::Values(FitCase{"NoPhoto", 0, MONTH_PAGE, {GRID}, false}, FitCase{"OnePhoto", 1, MONTH_PAGE, {GRID}, false},
                      FitCase{"MonthSameGrid", 2, MONTH_PAGE, {GRID}, true},
                      FitCase{"MonthGridElsewhere", 2, MONTH_PAGE, {QRectF(0.05, 0.1, 0.9, 0.35)}, false},
                      FitCase{"MonthTwoGrids", 2, MONTH_PAGE, {GRID, GRID}, false},
                      FitCase{"MonthSameGridAmongOthers", 2, MONTH_PAGE, {QRectF(0, 0, 0.1, 0.1), GRID}, false},
                      FitCase{"Type64AnyGrid", 2, 64, {QRectF(0.05, 0.1, 0.9, 0.35)}, true},
                      FitCase{"Type128NoGrid", 3, 128, {}, true}, FitCase{"OtherType", 2, 2, {GRID}, false}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST_F(CalendarFlow, LayoutsOfTheDesignsOwnThemeComeFirst)
{
    const KXConfiguredTemplate design = layoutTemplate(QStringLiteral("kreativ"), 1, {GRID}, MONTH_PAGE, "winter");
    KXTemplateRegistry* registry = KXTemplateRegistry::instance();
    // This layout fits the photos and the grid too and is added first, so without the look at the
    // theme it could be chosen. The two winter layouts differ in id alone, and the one added first
    // is expected.
    registry->addTemplate(layoutTemplate(QStringLiteral("sommer-1"), 2, {GRID}, MONTH_PAGE, "sommer"));
    registry->addTemplate(layoutTemplate(QStringLiteral("winter-1"), 2, {GRID}, MONTH_PAGE, "winter"));
    registry->addTemplate(layoutTemplate(QStringLiteral("winter-2"), 2, {GRID}, MONTH_PAGE, "winter"));

    const KXConfiguredTemplate chosen = flow()->findMostSuitableTemplate(putPhotos(month(0), 2), design, MONTH_PAGE);

    EXPECT_EQ(chosen.designElementID(), KXDesignElementID(QStringLiteral("winter-1")));
}

TEST_F(CalendarFlow, TheStripLayoutsAreOfferedOnlyWithACalendarStripAddOn)
{
    EXPECT_EQ(flow()->calendariumFlow().value(), 0);
    calendar->addAddOnArticle(KXArticle::createFromArticleId(STRIP));
    // The three flags make 0x15, or 21. The whole value is compared, so an additional flag would
    // fail as well as a missing one.
    EXPECT_EQ(flow()->calendariumFlow().value(), 0x01 | 0x04 | 0x10);
}

// The calendar in the program's main window, the editor shown with its
// docks, storyboard and details dock.
class CalendarFlowInWindow : public CalendarFlow
{
protected:
    // Hides the function of the same name in CalendarFlow, which therefore has to be called by
    // hand for the articles to be registered.
    static void SetUpTestSuite()
    {
        CalendarFlow::SetUpTestSuite();
        KXActionRegistry* registry = KXActionRegistry::instance();
        // The action registry is shared and this runs again for the suite derived from this one,
        // so the factory is added just when it does not answer for action 5 yet.
        if (!dynamic_cast<KXActionFactoryTAV*>(registry->factoryFor(5)))
            registry->addActionFactory(new KXActionFactoryTAV());
        KXApplicationFactory().createMainWindow();
    }

    // The order matters: the base creates the model, then the editor is entered and its queued
    // work done, and after that topic and docks are set, so late events cannot undo them.
    void SetUp() override
    {
        CalendarFlow::SetUp();
        KXApplicationController::instance()->changeTo(KXProgramModeEditor);
        KXMainWindowHandle::mainWindow()->show();
        // What entering the editor has queued is done before the test starts.
        QCoreApplication::processEvents();
        // The editor's help topic, which the selection remembers the first time.
        KXMainWindowHandle::mainWindow()->setProperty(KXHelpSystem::helpSystemTopicPropertyName(), EDITOR_TOPIC);
        docks()->showDockWidgets(EDITOR_DOCKS);
        KXStoryboardDockWidgetManager::instance()->setVisible(true);
        KXDetailsDockWidgetManager::instance()->setVisible(true);
        // Read once the editor is open, so a test can tell that this very widget is back after the
        // selection.
        canvas = KXApplicationController::instance()->currentCentralWidget();
    }

    void TearDown() override
    {
        // A test may end with the selection still open. It is left before the base removes the
        // model, so the next test starts from the editor.
        if (flow()->calendarAssistantIsRunning())
            emit flow()->selectionPage()->reject(true);
        QCoreApplication::processEvents();
        CalendarFlow::TearDown();
    }

    static KXDockWidgetManager* docks() { return KXDockWidgetManager::instance(); }
    static QString helpTopic()
    {
        return KXMainWindowHandle::mainWindow()->property(KXHelpSystem::helpSystemTopicPropertyName()).toString();
    }

    static constexpr const char* EDITOR_TOPIC = "producteditor";
    // A set, so comparing it with the visible docks ignores their order.
    const QSet<KXDockWidgetManager::DockWidgetType> EDITOR_DOCKS{
        KXDockWidgetManager::LeftDockContainer, KXDockWidgetManager::LeftDock, KXDockWidgetManager::ToolBox};
    QWidget* canvas = nullptr;
};

TEST_F(CalendarFlowInWindow, EnteringHidesTheEditorsDocksAndShowsThePage)
{
    flow()->selectDifferentTemplateCategoryGroupForCalendar(true);
    QCoreApplication::processEvents();

    // Stops here if the selection did not open, as the checks below need its page.
    ASSERT_TRUE(flow()->calendarAssistantIsRunning());
    EXPECT_EQ(KXApplicationController::instance()->currentCentralWidget(), flow()->selectionPage());
    EXPECT_TRUE(docks()->visibleDockWidgets().isEmpty());
    EXPECT_FALSE(KXStoryboardDockWidgetManager::instance()->isVisible());
    EXPECT_FALSE(KXDetailsDockWidgetManager::instance()->isVisible());
    // Differs from EDITOR_TOPIC, which SetUp has set, so the change of topic shows.
    EXPECT_EQ(helpTopic(), QStringLiteral("producteditor_calendar"));
    EXPECT_FALSE(KXActionRegistry::instance()->action(1170)->isVisible());
}

TEST_F(CalendarFlowInWindow, AnotherProductKeepsItsEditorAsItIs)
{
    KXModel* book = new KXModel();
    book->setArticleId(BOOK);
    book->addScene()->addPage(2);
    editor->setModel(book);

    // The call must turn back by itself for a book: the selection does not start, and docks and
    // storyboard stay as SetUp left them.
    flow()->selectDifferentTemplateCategoryGroupForCalendar(true);

    EXPECT_FALSE(flow()->calendarAssistantIsRunning());
    EXPECT_EQ(docks()->visibleDockWidgets(), EDITOR_DOCKS);
    EXPECT_TRUE(KXStoryboardDockWidgetManager::instance()->isVisible());
}

namespace {
struct LeaveCase
{
    const char* name;
    bool accepted;
    bool toEditor;
    // Expected number of times action 38 is triggered while the selection is left.
    int homePageRequests;
};

std::ostream& operator<<(std::ostream& out, const LeaveCase& leave) { return out << leave.name; }
}

class Leaving : public CalendarFlowInWindow, public ::testing::WithParamInterface<LeaveCase>
{
};

TEST_P(Leaving, BringsTheEditorBackWithItsDocks)
{
    // Watches before the selection is entered, so a trigger on the way in would be counted as
    // well.
    QSignalSpy home(KXActionRegistry::instance()->action(38), &QAction::triggered);
    flow()->selectDifferentTemplateCategoryGroupForCalendar(GetParam().toEditor);
    QCoreApplication::processEvents();

    // Emits the page's own signals in place of a user's click, so what runs is the controller's
    // reaction to them; no design is picked before accepting.
    if (GetParam().accepted)
        emit flow()->selectionPage()->accept();
    else
        emit flow()->selectionPage()->reject(GetParam().toEditor);
    QCoreApplication::processEvents();

    EXPECT_FALSE(flow()->calendarAssistantIsRunning());
    EXPECT_EQ(home.count(), GetParam().homePageRequests);
    // The editor's state is compared just for the ways out that do not ask for the home page.
    if (GetParam().homePageRequests == 0) {
        EXPECT_EQ(KXApplicationController::instance()->currentCentralWidget(), canvas);
        EXPECT_EQ(docks()->visibleDockWidgets(), EDITOR_DOCKS);
        EXPECT_TRUE(KXStoryboardDockWidgetManager::instance()->isVisible());
        // The selection has replaced the topic meanwhile, so finding the editor's one shows that
        // it was remembered and put back.
        EXPECT_EQ(helpTopic(), QString::fromLatin1(EDITOR_TOPIC));
    }
}

// Cancelling and accepting must both end in the editor, with its docks, storyboard and help topic
// restored and no request for the home page.
INSTANTIATE_TEST_SUITE_P(Ways, Leaving,
                         ::testing::Values(LeaveCase{"BackToTheEditor", false, true, 0},
                                           LeaveCase{"Accepted", true, true, 0}),
                         [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });
