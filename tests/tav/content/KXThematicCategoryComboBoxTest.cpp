// The category box above the content lists: which entries it lists in
// which order, which one stays current when the offer changes, what a
// chosen entry hands to the pane, and how far its list drops down.
#include "KXArticleCatalogue.h"
#include "KXAutoBookController.h"
#include "KXContentControllerRegistry.h"
#include "KXDesignStyleSelectionController.h"
#include "KXEditorSettings.h"
#include "KXMainWindow.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPageNavigationController.h"
#include "KXPhotoBookFixture.h"
#include "KXPhotoFunController.h"
#include "KXScene.h"
#include "KXThematicCategoryComboBox.h"
#include "KXThematicCategoryListModel.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

namespace {
using Category = KXThematicCategory;

// The text given here is what the tests later read back, as the internal name in entry lists and
// as the text shown for an entry such as Natur.
Category named(const char* name)
{
    return Category(QString::fromUtf8(name), QString());
}

const Category NATUR = named("Natur");
const Category URLAUB = named("Urlaub");
const Category HOCHZEIT = named("Hochzeit");
// Starts in lower case on purpose: by plain character codes "Birne" would come before "apfel", so
// the pair shows whether sorting ignores case.
const Category APFEL = named("apfel");
const Category BIRNE = named("Birne");
// By name these four would sort blue, gray, red, yellow. The colour case expects grey, red,
// yellow, blue, so a sort by name cannot pass it.
const Category RED = named("color.red");
const Category YELLOW = named("color.yellow");
const Category BLUE = named("color.blue");
const Category GREY = named("color.gray");

// A bundled style that brings design elements of its own.
const KXDesignElementID CLASSIC(QStringLiteral("125115"));
// A photo book whose cover is made of linen.
const int LINEN_BOOK = 9851;

// Keeps the order of the list, so comparing two results checks the sequence of entries as well as
// their presence.
QStringList namesOf(const QList<Category>& categories)
{
    QStringList names;
    for (const Category& category : categories)
        names << category.internalName();
    return names;
}

// Reads the model behind the box and not its texts, so entries are told apart by internal name
// even where the visible text is made up from a style or set by the pane.
QStringList entriesOf(const KXThematicCategoryComboBox& box)
{
    return namesOf(box.thematicListModel()->categories());
}

// Takes the first argument of the latest emission. The spy must have recorded at least one, as
// last() may not be called on an empty list; callers assert the count or trigger an emission
// first.
KXThematicCategorySet lastSelection(const QSignalSpy& spy)
{
    return spy.last().at(0).value<KXThematicCategorySet>();
}

// The editor shows a photo book; the tests decide about its double page,
// the assistant and the settings, and everything is undone afterwards.
class CategoryBox : public ::testing::Test
{
protected:
    // Runs once for every suite built on this fixture, the parameterised ones included, so the
    // article is added again for each of them. It must be in the catalogue before showDoublePage()
    // asks for a book by this article number.
    static void SetUpTestSuite()
    {
        KXArticle linen(LINEN_BOOK, QStringLiteral("Fotobuch Leinen"), KXArticleClass(1), 1);
        linen.setCoverType(4);
        KXArticleCatalogue::instance()->add(linen);
    }

    // Editor, assistant and settings are shared by all tests in the process, so a value left
    // behind would change which entries the next test's box lists. The boxes are locals of the
    // test bodies and are already gone when this runs.
    void TearDown() override
    {
        editor->autoBookController()->setPreselectedSpotColor(KXSpotColor());
        editor->autoBookController()->setRunning(false);
        KXEditorSettings::instance()->setKeepLayoutOnPageChange(false);
        // Only showDoublePage() sets the product. Tests that never call it have no model to take
        // out of the editor and no deferred deletion to carry out.
        if (product) {
            editor->setModel(nullptr);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The editor shows the double page (0 the wrapping cover) of a photo
    // book of the article; its pages carry the style when one is given.
    KXScene* showDoublePage(int index, const KXDesignElementID& style = KXDesignElementID(), int article = 1001)
    {
        product = createPhotoBook(article, 2, {1});
        editor->setModel(product);
        KXScene* scene = product->scenes().at(index);
        // The style is written to every page of the double page before the editor turns to it, so
        // it is in place when the scene becomes the current one. Without a style argument the
        // default id is written.
        for (KXPage* page : scene->pages())
            page->setDesignStyleID(style);
        editor->pageNavigationController()->gotoScene(scene);
        return scene;
    }

    // The fits-to-spot-colour entry depends on this state, so tests call it before they fill the
    // box. TearDown takes both settings back in the opposite order.
    void runAssistantWith(const KXSpotColor& spotColor)
    {
        editor->autoBookController()->setRunning(true);
        editor->autoBookController()->setPreselectedSpotColor(spotColor);
    }

    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXModel* product = nullptr;
};

// A table of named cases run on the category box fixture.
template <class Case>
class CategoryBoxWith : public CategoryBox, public ::testing::WithParamInterface<Case>
{
};

// Every case of these tables prints as its name.
template <class Case>
auto operator<<(std::ostream& os, const Case& c) -> decltype(c.name, os)
{
    // The comma in the return type makes this template take part only for types that have a name
    // member, and still yields the stream type. HeightCase has none, so it drops out here and
    // prints through its own PrintTo().
    return os << c.name;
}

// ------------------------------------------------------------------ entries and their order

struct EntryCase
{
    const char* name;
    // Bits handed to the box as KXPseudoThematicCategories; they decide which entries are added
    // besides the offer and whether the offered categories are listed at all.
    int flags;
    KXThematicCategorySet offer;
    bool styledDoublePage;
    bool assistantWithSpotColor;
    // The complete list in its expected order, so an entry too many fails the case just as a
    // missing one does.
    QList<Category> entries;
    bool visible;
};

using CategoryBoxEntries = CategoryBoxWith<EntryCase>;

// The double page and the assistant are set up before the box is built and filled, because both
// decide which entries the offer turns into.
TEST_P(CategoryBoxEntries, ListsThePseudoEntriesOfItsFlagsBeforeTheOfferedCategories)
{
    const EntryCase& c = GetParam();
    if (c.styledDoublePage)
        showDoublePage(1, CLASSIC);
    if (c.assistantWithSpotColor)
        runAssistantWith(KXSpotColor(QStringLiteral("gold")));
    KXThematicCategoryComboBox box(KXPseudoThematicCategories(c.flags), 8);

    box.setThematicCategorySet(c.offer);

    EXPECT_EQ(entriesOf(box), namesOf(c.entries));
    // The box has no parent and the test never shows it, so isHidden() turns false only when the
    // box shows itself while being filled.
    EXPECT_EQ(!box.isHidden(), c.visible);
}

// Written in a mixed order, so the expected list cannot simply mirror it. The entries for all, for
// the spot colour and for the style are left out, as they come from the flags and the editor's
// state: 16 offered categories and these 3 make the 19 entries of the first case.
const KXThematicCategorySet EVERY_KIND = {URLAUB,
                                          Category::gold(),
                                          NATUR,
                                          Category::userLayouts(),
                                          Category::silverInk(),
                                          Category::emboss(),
                                          Category::roseGold(),
                                          Category::silver(),
                                          Category::userCliparts(),
                                          Category::userMask(),
                                          Category::userMaskFrames(),
                                          Category::recycleBin(),
                                          Category::favourites(),
                                          Category::frames(),
                                          Category::passpartouts(),
                                          HOCHZEIT};

// Read side by side, the rows show what single bits do. 0x1 adds the all entry, 0x2 favourites and
// 0x4 the recycle bin, the last two even when they are not offered and not at all without their
// bit. 0x80 lets the offered categories in: 0x61 lacks it, so Natur is missing there. 0x20 and
// 0x40 work only together. An all entry alone leaves nothing to choose and hides the box, while a
// single category keeps it visible.
INSTANTIATE_TEST_SUITE_P(
    Flags, CategoryBoxEntries,
    ::testing::Values(
        EntryCase{"every entry in the fixed order",
                  0x1E7,
                  EVERY_KIND,
                  true,
                  true,
                  {Category::categoryAll(), Category::fitsToSpotColor(), Category::favourites(), Category::userLayouts(),
                   Category::userMask(), Category::userMaskFrames(), Category::userCliparts(),
                   Category::fitsToStyleV2Category(), Category::recycleBin(), Category::passpartouts(),
                   Category::frames(), Category::silverInk(), Category::roseGold(), Category::gold(), Category::silver(),
                   Category::emboss(), HOCHZEIT, NATUR, URLAUB},
                  true},
        EntryCase{"no fits-to-style without a styled double page, no spot colour entry without the assistant",
                  0x187,
                  {URLAUB, NATUR},
                  false,
                  false,
                  {Category::categoryAll(), Category::favourites(), Category::recycleBin(), NATUR, URLAUB},
                  true},
        EntryCase{"recycle bin and favourites alone with the categories only",
                  0x80,
                  {Category::recycleBin(), Category::favourites()},
                  false,
                  false,
                  {},
                  false},
        EntryCase{"recycle bin and favourites alone with all, favourites and the categories",
                  0x83,
                  {Category::recycleBin(), Category::favourites()},
                  false,
                  false,
                  {Category::categoryAll(), Category::favourites()},
                  true},
        EntryCase{"passe-partouts without frames add nothing",
                  0xA0,
                  {NATUR, Category::frames(), Category::passpartouts()},
                  false,
                  false,
                  {NATUR},
                  true},
        EntryCase{"frames without passe-partouts add nothing", 0xC0, {NATUR, Category::frames()}, false, false, {NATUR},
                  true},
        EntryCase{"all with frames and passe-partouts lists no offered category",
                  0x61,
                  {NATUR},
                  false,
                  false,
                  {Category::categoryAll(), Category::passpartouts(), Category::frames()},
                  true},
        EntryCase{"an all entry alone is not shown", 0x1, {NATUR}, false, false, {Category::categoryAll()}, false},
        EntryCase{"one category is shown without an all entry", 0x80, {NATUR}, false, false, {NATUR}, true},
        EntryCase{"alphabetical whatever the case", 0x80, {BIRNE, APFEL}, false, false, {APFEL, BIRNE}, true},
        EntryCase{"a colour list in the order of its colours, not of its names",
                  0x80,
                  {YELLOW, BLUE, RED, GREY},
                  false,
                  false,
                  {GREY, RED, YELLOW, BLUE},
                  true}));

// ------------------------------------------------------------------ fits to style

struct FitsToStyleCase
{
    const char* name;
    int doublePage;
    KXDesignElementID style;
    int article;
    // The kind of content the box filters: in the cases below 1 stands for backgrounds and 8 for
    // layouts. It matters on the linen cover, where only backgrounds lose the entry.
    KXJigType boxJigType;
    bool shown;
};

using CategoryBoxFitsToStyle = CategoryBoxWith<FitsToStyleCase>;

// Checks the box's own answer first and then the filled list, so the two cannot drift apart.
TEST_P(CategoryBoxFitsToStyle, IsOfferedOnADoublePageOfAStyleThatBringsDesignElements)
{
    const FitsToStyleCase& c = GetParam();
    showDoublePage(c.doublePage, c.style, c.article);
    KXThematicCategoryComboBox box(KXPseudoThematicCategories(0x181), c.boxJigType);

    EXPECT_EQ(box.showFitsToStyleV2Category(), c.shown);
    box.setThematicCategorySet({NATUR});
    // rowOf() gives a negative row for a category that is not listed.
    EXPECT_EQ(box.thematicListModel()->rowOf(Category::fitsToStyleV2Category()) >= 0, c.shown);
}

// The entry is refused in just two situations: the pages have no style, or backgrounds are chosen
// for a linen cover. The same linen book offers it for layouts on the cover and for backgrounds
// inside. A style id unknown to the registry still counts as a style.
INSTANTIATE_TEST_SUITE_P(
    DoublePages, CategoryBoxFitsToStyle,
    ::testing::Values(FitsToStyleCase{"styled inner double page", 1, CLASSIC, 1001, 8, true},
                      FitsToStyleCase{"double page without style", 1, KXDesignElementID(), 1001, 8, false},
                      FitsToStyleCase{"style the registry does not know", 1, KXDesignElementID(QStringLiteral("1")), 1001,
                                      8, true},
                      FitsToStyleCase{"backgrounds on a printed cover", 0, CLASSIC, 1001, 1, true},
                      FitsToStyleCase{"backgrounds on a linen cover", 0, CLASSIC, LINEN_BOOK, 1, false},
                      FitsToStyleCase{"layouts on a linen cover", 0, CLASSIC, LINEN_BOOK, 8, true},
                      FitsToStyleCase{"backgrounds inside a linen book", 1, CLASSIC, LINEN_BOOK, 1, true}));

TEST_F(CategoryBox, WithoutADoublePageThereIsNothingToFit)
{
    // Sets the precondition openly instead of relying on the previous test having emptied the
    // shared editor. The box must cope with having no current double page to ask for a style.
    editor->setModel(nullptr);
    KXThematicCategoryComboBox box(KXPseudoThematicCategories(0x181), 8);
    EXPECT_FALSE(box.showFitsToStyleV2Category());
}

// Walks one box through three fills. Without a double page the preferred Urlaub is current; once
// the style entry is new in the list it wins over the same preferred category; after the user has
// picked Natur, a further fill leaves the choice alone because the style entry was listed before.
TEST_F(CategoryBox, FitsToStyleBecomesCurrentTheFirstTimeItIsListedUnlessLayoutsAreKept)
{
    KXThematicCategoryComboBox box(KXPseudoThematicCategories(0x181), 8);
    box.setThematicCategorySet({NATUR, URLAUB}, URLAUB);
    ASSERT_EQ(box.currentText(), QStringLiteral("Urlaub"));

    showDoublePage(1, CLASSIC);
    box.setThematicCategorySet({NATUR, URLAUB}, URLAUB);
    EXPECT_EQ(box.currentText(), QStringLiteral("Passend zum Stil „Klassisch“"));

    // Listed before: the user's choice stays.
    box.setCurrentIndex(box.thematicListModel()->rowOf(NATUR));
    box.setThematicCategorySet({NATUR, URLAUB, HOCHZEIT}, URLAUB);
    EXPECT_EQ(box.currentText(), QStringLiteral("Natur"));

    // A new box is needed, since the first one has already listed the style entry. The setting is
    // switched on after construction and still takes effect, so it has to be read no earlier than
    // the fill. The entry is new here too, yet the preferred Urlaub becomes current.
    KXThematicCategoryComboBox keeping(KXPseudoThematicCategories(0x181), 8);
    KXEditorSettings::instance()->setKeepLayoutOnPageChange(true);
    keeping.setThematicCategorySet({NATUR, URLAUB}, URLAUB);
    EXPECT_EQ(keeping.currentText(), QStringLiteral("Urlaub"));
}

// ------------------------------------------------------------------ refills

struct RefillCase
{
    const char* name;
    KXThematicCategorySet firstOffer;
    Category chosen;
    KXThematicCategorySet secondOffer;
    // Passed with the second offer. The first offer is always made with URLAUB as the preferred
    // one, so any other value here counts as a change of preference.
    Category preferred;
    Category current;
    // How many times the box reports a selection during the second offer alone.
    int emitted;
};

using CategoryBoxRefill = CategoryBoxWith<RefillCase>;

// The flags list offered categories only, so no pseudo entry can take the first row or become
// current by itself.
TEST_P(CategoryBoxRefill, KeepsASensibleEntryAndTellsThePaneOnlyOfAChange)
{
    const RefillCase& c = GetParam();
    KXThematicCategoryComboBox box(KXPseudoThematicCategories(0x80), 8);
    box.setThematicCategorySet(c.firstOffer, URLAUB);
    box.changeToCategory(c.chosen);
    // Attached only after changeToCategory(), which reports even when nothing changes; earlier
    // emissions would spoil the count.
    QSignalSpy selected(&box, &KXThematicCategoryComboBox::selectedCategoryChanged);

    box.setThematicCategorySet(c.secondOffer, c.preferred);

    // With an empty offer the current index is -1, and categoryAt() is expected to answer with the
    // same name as a default category.
    EXPECT_EQ(box.thematicListModel()->categoryAt(box.currentIndex()).internalName(), c.current.internalName());
    ASSERT_EQ(selected.count(), c.emitted);
    // lastSelection() needs a recorded emission, so the case that stays silent skips it. An empty
    // current category must arrive as an empty set, not as a set holding an empty category.
    if (c.emitted > 0) {
        EXPECT_EQ(lastSelection(selected), c.current.isEmpty() ? KXThematicCategorySet() : KXThematicCategorySet{c.current});
    }
}

// The box stays silent only if both the entries and the preferred category are unchanged; the
// order in which the offer is written does not count. Another preferred category alone is reported
// once, although Natur stays current. When the current entry is gone the preferred one is next,
// and after it the first row: {Hochzeit, apfel} is sorted to apfel, Hochzeit, so apfel becomes
// current.
INSTANTIATE_TEST_SUITE_P(
    Offers, CategoryBoxRefill,
    ::testing::Values(
        RefillCase{"same entries, same preferred", {NATUR, URLAUB}, NATUR, {URLAUB, NATUR}, URLAUB, NATUR, 0},
        RefillCase{"same entries, another preferred", {NATUR, URLAUB}, NATUR, {NATUR, URLAUB}, HOCHZEIT, NATUR, 1},
        RefillCase{"the current entry still offered", {NATUR, URLAUB}, NATUR, {HOCHZEIT, NATUR}, URLAUB, NATUR, 1},
        RefillCase{"the current entry gone, the preferred offered",
                   {NATUR, URLAUB},
                   NATUR,
                   {HOCHZEIT, URLAUB},
                   URLAUB,
                   URLAUB,
                   1},
        RefillCase{"both gone: the first row", {NATUR, URLAUB}, NATUR, {HOCHZEIT, APFEL}, URLAUB, APFEL, 1},
        RefillCase{"an empty offer", {NATUR, URLAUB}, NATUR, {}, URLAUB, Category(), 1}));

TEST_F(CategoryBox, AnEmptyOfferLeavesNoCurrentEntryAndHidesTheBox)
{
    KXThematicCategoryComboBox box(KXPseudoThematicCategories(0x80), 8);
    box.setThematicCategorySet({NATUR}, NATUR);
    ASSERT_FALSE(box.isHidden());

    // The preferred category is no longer part of the offer and must not be brought back by being
    // preferred.
    box.setThematicCategorySet({}, NATUR);

    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_TRUE(box.isHidden());
}

TEST_F(CategoryBox, ForcedInvisibleStaysHiddenWhateverItOffers)
{
    KXThematicCategoryComboBox box(KXPseudoThematicCategories(0x80), 8);
    box.setForceInvisible(true);
    box.setThematicCategorySet({NATUR, URLAUB});
    EXPECT_TRUE(box.isHidden());
    // No new fill follows, so the box has to remember that its present entries deserve to be
    // shown.
    box.setForceInvisible(false);
    EXPECT_FALSE(box.isHidden());
}

// ------------------------------------------------------------------ moving the current entry

TEST_F(CategoryBox, ChangingToACategoryAlwaysTellsThePaneAndFallsBackToTheFirstRow)
{
    KXThematicCategoryComboBox box(KXPseudoThematicCategories(0x81), 8);
    box.setThematicCategorySet({NATUR, URLAUB});
    QSignalSpy selected(&box, &KXThematicCategoryComboBox::selectedCategoryChanged);

    // The second call does not move the current entry but must be reported all the same, so the
    // pane can rely on an answer to every request.
    box.changeToCategory(URLAUB);
    box.changeToCategory(URLAUB);
    ASSERT_EQ(selected.count(), 2);
    EXPECT_EQ(lastSelection(selected), KXThematicCategorySet{URLAUB});

    // Hochzeit is not in the list, so row 0 is taken. That is the all entry, and it selects itself
    // together with both offered categories.
    box.changeToCategory(HOCHZEIT);
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_EQ(lastSelection(selected), (KXThematicCategorySet{Category::categoryAll(), NATUR, URLAUB}));
}

// The product's colour always changes to silver; the cases vary the entry the box starts from and
// whether the update is forced.
struct SpotColorCase
{
    const char* name;
    Category current;
    bool forceUpdate;
    Category after;
};

using CategoryBoxSpotColor = CategoryBoxWith<SpotColorCase>;

TEST_P(CategoryBoxSpotColor, FollowsTheProductsSpotColorOnlyFromASpotColorEntryOrWhenForced)
{
    const SpotColorCase& c = GetParam();
    KXThematicCategoryComboBox box(KXPseudoThematicCategories(0x81), 2);
    // Silver has to be among the offered categories, or the box would have no entry to follow the
    // colour to.
    box.setThematicCategorySet({Category::gold(), Category::silver(), NATUR});
    box.changeToCategory(c.current);
    QSignalSpy selected(&box, &KXThematicCategoryComboBox::selectedCategoryChanged);

    box.onSpotColorChanged(KXSpotColor(QStringLiteral("silver")), c.forceUpdate);

    EXPECT_EQ(box.currentText(), c.after.visibleName());
    // One report for a real move and none otherwise. Forcing does not add one: the case that
    // starts on silver is forced and still stays silent.
    EXPECT_EQ(selected.count(), c.after == c.current ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, CategoryBoxSpotColor,
    ::testing::Values(SpotColorCase{"from gold", Category::gold(), false, Category::silver()},
                      SpotColorCase{"already silver", Category::silver(), true, Category::silver()},
                      SpotColorCase{"from a thematic category", NATUR, false, NATUR},
                      SpotColorCase{"from a thematic category when forced", NATUR, true, Category::silver()}));

// ------------------------------------------------------------------ what a chosen entry selects

struct EffectiveCase
{
    const char* name;
    Category chosen;
    // The assistant runs in every case with this colour, so the fits-to-spot-colour entry is
    // listed even where another entry is chosen.
    KXSpotColor assistantSpotColor;
    KXThematicCategorySet selected;
};

using CategoryBoxChoice = CategoryBoxWith<EffectiveCase>;

// Emitting activated() stands in for the user's pick, as QComboBox does not send it for changes
// made by code. It does not move the current index either, so the selection has to follow from the
// row that is passed along.
TEST_P(CategoryBoxChoice, HandsThePaneTheCategoriesTheEntryStandsFor)
{
    const EffectiveCase& c = GetParam();
    runAssistantWith(c.assistantSpotColor);
    KXThematicCategoryComboBox box(KXPseudoThematicCategories(0x87), 2048);
    box.setThematicCategorySet({NATUR, Category::gold()});
    QSignalSpy selected(&box, &KXThematicCategoryComboBox::selectedCategoryChanged);

    // As the user picks it.
    emit box.activated(box.thematicListModel()->rowOf(c.chosen));

    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(lastSelection(selected), c.selected);
}

// The all entry hands over each listed entry, itself included, without the recycle bin. The
// fits-to-spot-colour entry stands for more than the list holds: only Natur and gold are offered,
// yet gold as the colour selects emboss, and white selects gold, silver and rose gold. Both also
// carry the inverted pseudo category.
INSTANTIATE_TEST_SUITE_P(
    Entries, CategoryBoxChoice,
    ::testing::Values(EffectiveCase{"all: every entry but the recycle bin",
                                    Category::categoryAll(),
                                    KXSpotColor(QStringLiteral("gold")),
                                    {Category::categoryAll(), Category::fitsToSpotColor(), Category::favourites(),
                                     Category::gold(), NATUR}},
                      EffectiveCase{"a category itself", NATUR, KXSpotColor(QStringLiteral("gold")), {NATUR}},
                      EffectiveCase{"the recycle bin itself", Category::recycleBin(), KXSpotColor(QStringLiteral("gold")),
                                    {Category::recycleBin()}},
                      EffectiveCase{"fits to an opaque spot colour",
                                    Category::fitsToSpotColor(),
                                    KXSpotColor(QStringLiteral("gold")),
                                    {Category::fitsToSpotColor(), Category::pseudoCategoryInverted(), Category::emboss()}},
                      EffectiveCase{"fits to a spot colour that is not opaque",
                                    Category::fitsToSpotColor(),
                                    KXSpotColor(QStringLiteral("white")),
                                    {Category::fitsToSpotColor(), Category::pseudoCategoryInverted(), Category::gold(),
                                     Category::silver(), Category::roseGold()}}));

TEST_F(CategoryBox, TheRegistrysSpotColourPickWhileTheAssistantRunsLandsOnTheFitsToSpotColourEntry)
{
    runAssistantWith(KXSpotColor(QStringLiteral("gold")));
    KXContentControllerRegistry* registry = KXContentControllerRegistry::instance();
    KXThematicCategoryComboBox box(KXPseudoThematicCategories(0x87), 2048);
    // The box is the receiver, so the connection ends with it and the registry's controller, which
    // lives on, cannot call a box that is gone.
    QObject::connect(registry->designStyleSelectionController(), &KXContentController::categoryChanged, &box,
                     &KXThematicCategoryComboBox::changeToCategory);
    box.setThematicCategorySet({NATUR});
    QSignalSpy selected(&box, &KXThematicCategoryComboBox::selectedCategoryChanged);

    // The registry does not call the box; its pick travels through categoryChanged of the design
    // style controller into changeToCategory().
    registry->selectSpotColorCategories(KXSpotColor(QStringLiteral("gold")));
    // A default colour must neither move the entry nor cause a second report, which is why exactly
    // one is expected below.
    registry->selectSpotColorCategories(KXSpotColor());

    EXPECT_EQ(box.currentText(), QStringLiteral("Stile mit gewählter Veredelung"));
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(lastSelection(selected),
              (KXThematicCategorySet{Category::fitsToSpotColor(), Category::pseudoCategoryInverted(), Category::emboss()}));
}

// The list has the single row 0, so -1 lies before it and 1 just past its end. Both are still
// reported, each with an empty set, so the pane never keeps an outdated selection.
TEST_F(CategoryBox, ChoosingNoRowSelectsNothing)
{
    KXThematicCategoryComboBox box(KXPseudoThematicCategories(0x80), 8);
    box.setThematicCategorySet({NATUR});
    QSignalSpy selected(&box, &KXThematicCategoryComboBox::selectedCategoryChanged);
    box.emitSelectedCategories(-1);
    box.emitSelectedCategories(1);
    ASSERT_EQ(selected.count(), 2);
    EXPECT_TRUE(selected.at(0).at(0).value<KXThematicCategorySet>().isEmpty());
    EXPECT_TRUE(selected.at(1).at(0).value<KXThematicCategorySet>().isEmpty());
}

// ------------------------------------------------------------------ how entries look

TEST_F(CategoryBox, PseudoEntriesReadAsTheirRoleAndStandOutFromTheCategories)
{
    // The style and spot colour entries exist only with a styled double page and a running
    // assistant, so both are prepared before the box is filled.
    showDoublePage(1, CLASSIC);
    runAssistantWith(KXSpotColor(QStringLiteral("gold")));
    KXThematicCategoryComboBox box(KXPseudoThematicCategories(0x187), 8);
    box.setVisibleNameForShowAllEntry(QStringLiteral("Masken & Rahmen anzeigen"));
    box.setThematicCategorySet({NATUR, Category::userLayouts()});
    const KXThematicCategoryListModel* model = box.thematicListModel();
    // rowOf() is asked on each call, so the lookup does not depend on where the entry was sorted.
    auto text = [model](const Category& category) {
        return model->index(model->rowOf(category)).data(Qt::DisplayRole).toString();
    };
    auto background = [model](const Category& category) {
        return model->index(model->rowOf(category)).data(Qt::BackgroundRole);
    };

    EXPECT_EQ(text(Category::categoryAll()), QStringLiteral("Masken & Rahmen anzeigen"));
    EXPECT_EQ(text(Category::fitsToSpotColor()), QStringLiteral("Stile mit gewählter Veredelung"));
    EXPECT_EQ(text(Category::fitsToStyleV2Category()), QStringLiteral("Passend zum Stil „Klassisch“"));
    EXPECT_EQ(text(NATUR), QStringLiteral("Natur"));
    // An unset value cannot be converted to a colour, so this fails for a pseudo entry without a
    // background of its own, while a plain category must have none at all.
    for (const Category& pseudo : {Category::categoryAll(), Category::fitsToSpotColor(), Category::favourites(),
                                   Category::userLayouts(), Category::fitsToStyleV2Category(), Category::recycleBin()})
        EXPECT_TRUE(background(pseudo).canConvert<QColor>()) << pseudo.internalName().toStdString();
    EXPECT_FALSE(background(NATUR).isValid());
    // Neither an invalid index nor the row after the last one may reach into the category list;
    // both have to give an unset value.
    EXPECT_FALSE(model->data(QModelIndex(), Qt::DisplayRole).isValid());
    EXPECT_FALSE(model->index(model->rowCount()).data(Qt::DisplayRole).isValid());
}

TEST_F(CategoryBox, FinishingsCarryTheirIconsAndTheOtherEntriesKeepTheirPlace)
{
    KXThematicCategoryComboBox box(KXPseudoThematicCategories(0x80), 2);
    box.setThematicCategorySet({NATUR, Category::gold(), Category::silverInk()});
    // The model pointer and the helper below are used again after two more fills, so the box has
    // to keep the same model object and only change its content.
    const KXThematicCategoryListModel* model = box.thematicListModel();
    auto icon = [model](const Category& category) {
        return model->index(model->rowOf(category)).data(Qt::DecorationRole);
    };

    EXPECT_FALSE(icon(Category::gold()).value<QPixmap>().isNull());
    EXPECT_FALSE(icon(Category::silverInk()).value<QPixmap>().isNull());
    // The cache key identifies the pixmap data, so different keys show that the two finishings do
    // not share one icon.
    EXPECT_NE(icon(Category::gold()).value<QPixmap>().cacheKey(), icon(Category::silverInk()).value<QPixmap>().cacheKey());
    // As long as a finishing with an icon is listed, the others get a transparent decoration that
    // takes up the same room, which keeps the texts aligned. The next fill has no finishing, so
    // the decoration is gone altogether.
    EXPECT_EQ(icon(NATUR).value<QColor>(), QColor(Qt::transparent));

    box.setThematicCategorySet({NATUR, URLAUB});
    EXPECT_FALSE(icon(NATUR).isValid());
    // In a colour list the decoration is the colour itself and not a pixmap.
    box.setThematicCategorySet({RED, BLUE});
    EXPECT_EQ(icon(RED).value<QColor>(), QColor(Qt::red));
}

// ------------------------------------------------------------------ drop-down height

struct HeightCase
{
    int windowHeight;
    // Distance from the top of the window, not from the direct parent.
    int boxTop;
    int visibleItems;
};

// GoogleTest finds this by the type of its argument and names a failing case by its two inputs.
void PrintTo(const HeightCase& c, std::ostream* os)
{
    *os << "window " << c.windowHeight << ", box at " << c.boxTop;
}

// Stands apart from the CategoryBox fixture, as these cases need neither a product nor the
// assistant.
class CategoryBoxHeight : public ::testing::TestWithParam<HeightCase>
{
};

TEST_P(CategoryBoxHeight, ShowsAsManyEntriesAsFitBelowTheBoxButAlwaysOne)
{
    const HeightCase& c = GetParam();
    // Owns the panel, and through it the box, so both are deleted when the test body ends.
    QWidget window;
    auto* panel = new QWidget(&window);
    // The distance is split between panel and box, so a box that looked only at its own y() would
    // get it wrong: for 100 it sits at 50 inside a panel at 50. Subtracting the half below keeps
    // the sum exact for odd values too.
    panel->move(0, c.boxTop / 2);
    auto* box = new KXThematicCategoryComboBox(KXPseudoThematicCategories(0x80), 8, panel);
    box->move(0, c.boxTop - c.boxTop / 2);

    // The height comes with the signal. The test window itself is never resized or shown, so the
    // box must use the size it is told.
    emit KXMainWindow::instance()->resizing(QSize(800, c.windowHeight));

    EXPECT_EQ(box->maxVisibleItems(), c.visibleItems);
}

// All rows agree with max(1, (window - top - 50) / 20) in whole numbers. 650 - 100 - 50 = 500
// gives 25, 671 gives 521 / 20 = 26, and 1000 with the box at the top gives 950 / 20 = 47. At 170
// exactly one entry fits; at 169 the division gives 0 and at 100 the space is negative, and both
// are raised to 1.
INSTANTIATE_TEST_SUITE_P(Windows, CategoryBoxHeight,
                         ::testing::Values(HeightCase{650, 100, 25}, HeightCase{100, 100, 1}, HeightCase{170, 100, 1},
                                           HeightCase{169, 100, 1}, HeightCase{1000, 0, 47}, HeightCase{671, 100, 26}));
} // namespace
