/*
 * Tests the clipart and mask panes with real list views, the colour picker, the clipart tab's
 * category box and the keyword search. The fixture opens a photo book in the shared editor, hands
 * its article to two panes and connects a view to each; tests then select, filter or drop and read
 * the result from the view, the model or the signals. Some tests use the registry's own clipart
 * pane, which outlives them, and therefore set its selection or mirroring back. The decoration
 * registry is shared too, so decorations added by one test are still there for later ones.
 */
#include "KXAreaClipart.h"
#include "KXColorSelectionWidget.h"
#include "KXContentControllerRegistry.h"
#include "KXDecorationFilterAbstract.h"
#include "KXDecorationListModel.h"
#include "KXDecorationListView.h"
#include "KXDecorationRegistry.h"
#include "KXDecorationSelectionController.h"
#include "KXDragAndDropController.h"
#include "KXModel.h"
#include "KXPageNavigationController.h"
#include "KXPhotoBookFixture.h"
#include "KXPhotoFunController.h"
#include "KXScene.h"
#include "KXTabFactoryDecorations.h"
#include "KXThematicCategoryComboBox.h"
#include "KXUndoController.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {
const KXThematicCategory GOLD = KXThematicCategory::fromSpotColorName(QStringLiteral("gold"));
// Not a bundled decoration: the suite's setup adds it to the registry under this id.
const KXDesignElementID EMBOSSED(QStringLiteral("praegung-test"));
const KXDesignElementID MASK_WITHOUT_PRIMARY(QStringLiteral("227002"));
const KXDesignElementID FRAME_MASK(QStringLiteral("227001"));

// A decoration pane with its filter in reach.
class Pane : public KXDecorationSelectionController
{
public:
    explicit Pane(int jig) : KXDecorationSelectionController(jig) {}
    // Shows which categories the pane really filters by, including those it adds to the chosen
    // ones. The filter belongs to the caller and dies here, so the categorization is returned as a
    // copy. The cast to a reference throws if the filter is of another kind.
    KXCategorization filteredBy(const KXCategorization& chosen) const
    {
        std::unique_ptr<KXContentFilterAbstract> filter(createFilter(chosen, KXDesignElementIDSet()));
        return dynamic_cast<const KXDecorationFilterAbstract&>(*filter).parameter().categorization();
    }
};

// Gives an empty string when the view has no current row, because an invalid index yields no data.
QString currentId(const KXDecorationListView& view)
{
    return view.currentIndex().data(Qt::UserRole).toString();
}
} // namespace

class DecorationPanes : public ::testing::Test
{
protected:
    // Test calls this once per suite, and the parameterized suites derived from this fixture are
    // suites of their own. The registry lives on between them, so the early return keeps the
    // clipart from being added again.
    static void SetUpTestSuite()
    {
        KXDecorationRegistry* registry = KXDecorationRegistry::instance();
        registry->init();
        if (registry->decoration(EMBOSSED))
            return;
        auto* embossed = new KXDecorationClipart(EMBOSSED);
        KXCategorization categories;
        // The clipart is both embossed and fit for linen. It would pass a filter for linen alone,
        // so a double page for spot colours must leave out the emboss category on purpose.
        categories.insert(KXCategoryType::Thematic, {KXThematicCategory::emboss()});
        categories.insert(KXCategoryType::Restriction, {KXThematicCategory::linnenCapable()});
        embossed->setCategories(categories);
        // From here the registry holds the pointer; the test does not delete it.
        registry->add(embossed);
    }

    void SetUp() override
    {
        product = createPhotoBook(1001, 2);
        // The book's article offers spot colours.
        product->setArticle(product->article(), true);
        editor->setModel(product);
        // The second double page is the current one in these tests; scene() returns the same one.
        editor->pageNavigationController()->gotoScene(product->scenes().at(1));
        cliparts.setArticle(product->article());
        masks.setArticle(product->article());
        cliparts.connectView(&clipartView);
        masks.connectView(&maskView);
    }

    // Objects given to deleteLater normally wait for the event loop. Sending these events now
    // deletes them while the panes and views, which are members and go later, still exist.
    void TearDown() override
    {
        editor->setModel(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    KXScene* scene() const { return product->scenes().at(1); }

    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXModel* product = nullptr;
    // The arguments 2 and 16 are the kinds of decoration; the same numbers pick the pane in the
    // keyword cases.
    Pane cliparts{2};
    Pane masks{16};
    // The views are declared after the panes and so are destroyed before them.
    KXDecorationListView clipartView;
    KXDecorationListView maskView;
};

TEST_F(DecorationPanes, WithNothingSelectedNothingIsReportedNorSelected)
{
    QSignalSpy selected(&cliparts, &KXContentController::somethingSelected);
    // Even an empty selection is reported, once and with false, so that listeners can switch their
    // actions off.
    cliparts.checkSelection();
    ASSERT_EQ(selected.count(), 1);
    EXPECT_FALSE(selected.first().first().toBool());
    EXPECT_TRUE(cliparts.selectedDecorations().isEmpty());
    EXPECT_EQ(cliparts.currentDecoration(), nullptr);

    // A pane with no view must answer just like one with an empty selection.
    Pane withoutView(2);
    QSignalSpy none(&withoutView, &KXContentController::somethingSelected);
    withoutView.checkSelection();
    EXPECT_FALSE(none.first().first().toBool());
    EXPECT_TRUE(withoutView.selectedJigs().isEmpty());
}

TEST_F(DecorationPanes, ASelectedRowIsReportedAsDecorationAndJig)
{
    ASSERT_GT(clipartView.model()->rowCount(), 1);
    // Row 1 and not row 0, so a pane that simply reported the first row would be noticed. The call
    // makes the row current and selected at once.
    clipartView.selectionModel()->setCurrentIndex(clipartView.model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
    QSignalSpy selected(&cliparts, &KXContentController::somethingSelected);
    cliparts.checkSelection();
    EXPECT_TRUE(selected.first().first().toBool());
    ASSERT_EQ(cliparts.selectedDecorations().size(), 1);
    EXPECT_EQ(cliparts.selectedJigs().value(0).id, currentId(clipartView));
    EXPECT_EQ(cliparts.currentJig().id, currentId(clipartView));
}

TEST_F(DecorationPanes, TheCurrentJigIsTheOneAtTheCurrentIndexEvenWhenAnotherIsSelected)
{
    ASSERT_GT(clipartView.model()->rowCount(), 1);
    QItemSelectionModel* selection = clipartView.selectionModel();
    selection->select(clipartView.model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    // NoUpdate moves the current index and leaves the selection alone: row 0 stays selected while
    // row 1 becomes current.
    selection->setCurrentIndex(clipartView.model()->index(1, 0), QItemSelectionModel::NoUpdate);
    cliparts.checkSelection();
    EXPECT_EQ(cliparts.currentJig().id, currentId(clipartView));
    // Makes sure the two really differ; otherwise the check above would also hold for a pane that
    // returned the selected jig.
    EXPECT_NE(cliparts.currentJig().id, cliparts.selectedJigs().value(0).id);

    Pane withoutView(2);
    EXPECT_TRUE(withoutView.currentJig().id.isEmpty());
}

TEST_F(DecorationPanes, ASpotColourOnlyDoublePageOffersSpotColoursWithoutEmbossAndFiltersForLinen)
{
    // Narrows the offer in two ways: categories without a clipart fit for linen disappear, and
    // emboss is left out although the clipart added by the suite is fit for linen.
    scene()->setSpotColorOnly(true);
    const KXThematicCategorySet offered = cliparts.availableCategories();
    EXPECT_TRUE(offered.contains(GOLD));
    EXPECT_FALSE(offered.contains(KXThematicCategory::emboss()));
    // Natur has no clipart printable on linen.
    EXPECT_FALSE(offered.contains(KXThematicCategory(QStringLiteral("Natur"), QString())));
    // Nothing was chosen, so the restriction found in the filter was added by the pane itself
    // because of the double page.
    EXPECT_EQ(cliparts.filteredBy(KXCategorization()).value(KXCategoryType::Restriction),
              KXThematicCategorySet{KXThematicCategory::linnenCapable()});

    // The same pane must drop the restriction again, which shows that it reads the state of the
    // double page at each call and keeps no copy.
    scene()->setSpotColorOnly(false);
    EXPECT_TRUE(cliparts.filteredBy(KXCategorization()).value(KXCategoryType::Restriction).isEmpty());
    EXPECT_TRUE(cliparts.availableCategories().contains(KXThematicCategory(QStringLiteral("Natur"), QString())));
}

TEST_F(DecorationPanes, ShowingAMaskWithoutPrimaryCategorySetsThePrimaryCategoryToAll)
{
    QList<KXThematicCategory> primaries;
    QObject::connect(&masks, &KXContentController::primaryCategoryChanged, &masks,
            [&primaries](const KXThematicCategory& category) { primaries << category; });

    // Showing a decoration first sets the primary category it belongs to, as its row might not be
    // in the list otherwise.
    masks.selectDecoration(KXConfiguredDecoration(FRAME_MASK));
    // value() gives a default category if no signal came, so a missing announcement fails the
    // comparison without reading past the end.
    EXPECT_EQ(primaries.value(0), KXThematicCategory::frames());
    EXPECT_EQ(masks.model()->primaryCategories(), KXThematicCategorySet{KXThematicCategory::frames()});
    EXPECT_EQ(currentId(maskView), FRAME_MASK.toString());

    // Without this change the pane would stay restricted to frames, and a mask that has no primary
    // category could not be found in the list.
    masks.selectDecoration(KXConfiguredDecoration(MASK_WITHOUT_PRIMARY));
    EXPECT_EQ(primaries.value(1), KXThematicCategory::categoryAll());
    // "All" restricts nothing.
    EXPECT_TRUE(masks.model()->primaryCategories().isEmpty());
    EXPECT_EQ(currentId(maskView), MASK_WITHOUT_PRIMARY.toString());
    // The row was current as soon as the call returned, without a wait for the delay. Afterwards
    // the pane has to be back in its debounced mode.
    EXPECT_FALSE(masks.updatesImmediately());
}

// The registry's pane: the newest decoration of a kind is shown by the
// first pane of that kind that asks.
TEST_F(DecorationPanes, ANewlyAddedDecorationIsShownAtOnce)
{
    // This pane belongs to the registry and is used by other tests as well, hence the reset of its
    // categories at the end.
    KXDecorationSelectionController* pane = KXContentControllerRegistry::instance()->clipartSelectionController();
    KXDecorationListView view;
    pane->connectView(&view);
    auto* added = new KXDecorationClipart(KXDesignElementID(QStringLiteral("neu-hinzugefuegt")));
    KXCategorization categories;
    categories.insert(KXCategoryType::Thematic, {KXThematicCategory(QStringLiteral("Natur"), QString())});
    added->setCategories(categories);
    QList<KXThematicCategory> shown;
    // The view serves as context, so the connection ends with it while the pane lives on; the
    // lambda refers to a local list.
    QObject::connect(pane, &KXContentController::categoryChanged, &view,
                     [&shown](const KXThematicCategory& category) { shown << category; });

    KXDecorationRegistry::instance()->insertDecoration(added);

    EXPECT_EQ(currentId(view), QStringLiteral("neu-hinzugefuegt"));
    EXPECT_TRUE(shown.contains(KXThematicCategory(QStringLiteral("Natur"), QString())));
    // The pane has already taken the newest decoration, and it can be taken only once; a second
    // pane asking for the same kind gets null.
    EXPECT_EQ(KXDecorationRegistry::instance()->consumeLastAddedDecoration(2), nullptr);
    pane->setSelectedCategories({});
}

namespace {
struct RecycleBinCase
{
    const char* name;
    // The categories chosen together; the pane has to judge the whole set and not just look for
    // the recycle bin in it.
    KXThematicCategorySet chosen;
    bool shown;
};

class RecycleBin : public DecorationPanes, public ::testing::WithParamInterface<RecycleBinCase>
{
};
} // namespace

// The pane is asked directly and through a reference to its base, so both ways must lead to the
// same answer.
TEST_P(RecycleBin, CountsAsShownOnlyWithoutAll)
{
    cliparts.setSelectedCategories(GetParam().chosen);
    EXPECT_EQ(cliparts.weAreShowingTheRecycleBin(), GetParam().shown);
    // The action rules ask through the base.
    EXPECT_EQ(static_cast<KXContentController&>(cliparts).weAreShowingTheRecycleBin(), GetParam().shown);
}

// The second case matters most: the recycle bin together with "all" counts as showing everything,
// so the answer is false although the bin is in the set.
INSTANTIATE_TEST_SUITE_P(
    Categories, RecycleBin,
    ::testing::Values(RecycleBinCase{"RecycleBin", {KXThematicCategory::recycleBin()}, true},
                      RecycleBinCase{"RecycleBinWithAll", {KXThematicCategory::recycleBin(), KXThematicCategory::categoryAll()}, false},
                      RecycleBinCase{"Favourites", {KXThematicCategory::favourites()}, false},
                      RecycleBinCase{"Nothing", {}, false}),
    [](const ::testing::TestParamInfo<RecycleBinCase>& info) { return std::string(info.param.name); });

TEST_F(DecorationPanes, PrimaryCategoryToAllIsAnnouncedAndRestrictsNothing)
{
    QSignalSpy announced(&masks, &KXContentController::primaryCategoryChanged);
    // Sets a restriction first, so that there is something for the next call to lift.
    masks.setPrimaryCategories({KXThematicCategory::passpartouts()});
    masks.setPrimaryCategoryToAll();
    // One announcement for the two calls together.
    EXPECT_EQ(announced.count(), 1);
    EXPECT_TRUE(masks.model()->primaryCategories().isEmpty());
}

TEST_F(DecorationPanes, DroppedClipartsTakeTheClipartPanesMirrorRule)
{
    KXDecorationSelectionController* pane = KXContentControllerRegistry::instance()->clipartSelectionController();
    // The drop does not go through this pane; the rule has to be fetched from it while the dropped
    // clipart is placed.
    pane->setMirrorX(true);
    pane->setMirrorY(true);
    QMimeData dragged;
    KXDecorationRegistry::writeIds({KXDesignElementID(QStringLiteral("127515"))}, &dragged);
    KXDragAndDropController dragAndDrop(nullptr);

    const bool dropped = dragAndDrop.dropMimeData(&dragged, KXPhotoFunPosition(scene()->leftPage(), QPointF(300, 300)), false);
    // Reset before the checks, because a failed ASSERT leaves the test at once and the shared pane
    // would keep mirroring.
    pane->setMirrorX(false);
    pane->setMirrorY(false);

    ASSERT_TRUE(dropped);
    // value(0) gives null on a page without areas, and the cast gives null for an area of another
    // kind; the next line catches both.
    auto* area = qobject_cast<KXAreaClipart*>(scene()->leftPage()->areas().value(0));
    ASSERT_NE(area, nullptr);
    // The value 3 stands for mirroring in both directions, as both switches were on.
    EXPECT_EQ(area->clipartConfiguration().mirrorRule(), 3);
}

// ---------------------------------------------------------------- colour picker

namespace {
// 125 x 61 pixels: cells of 10 x 20, with a few pixels beyond the grid.
class ColorPicker : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // With 12 columns and 3 rows, 125 / 12 gives 10 and 61 / 3 gives 20 in whole numbers. That
        // leaves 5 pixels on the right and 1 at the bottom outside the grid.
        picker.resize(125, 61);
        picker.show();
        // Collects each announced colour in order, so a test can tell how many there were as well
        // as which.
        QObject::connect(&picker, &KXColorSelectionWidget::configSelected, &picker,
                [this](const KXMultiColorConfig& config) { selected << config; });
    }
    void click(const QPoint& at) { QTest::mouseClick(&picker, Qt::LeftButton, Qt::NoModifier, at); }

    KXColorSelectionWidget picker{nullptr};
    QList<KXMultiColorConfig> selected;
};

struct ClickCase
{
    const char* name;
    QPoint at;
    int column;
    int row;
};

class ColorPickerClick : public ColorPicker, public ::testing::WithParamInterface<ClickCase>
{
};
} // namespace

TEST_P(ColorPickerClick, SelectsTheCellAndAnnouncesItsHueAndFading)
{
    click(GetParam().at);
    EXPECT_EQ(picker.selectedColumn(), GetParam().column);
    EXPECT_EQ(picker.selectedRow(), GetParam().row);
    ASSERT_EQ(selected.size(), 1);
    // The hue rises by 30 per column, so column 3 gives 90 and the last one, 11, gives 330; the
    // fading is the row itself.
    EXPECT_EQ(selected.first().hue(), 30 * GetParam().column);
    EXPECT_EQ(selected.first().fading(), GetParam().row);
}

// The point (35, 25) lies in column 35 / 10 = 3 and row 25 / 20 = 1. At x = 124 the division gives
// 12 and at y = 60 it gives 3, both one too many, so such clicks count for the last column and the
// last row.
INSTANTIATE_TEST_SUITE_P(Cells, ColorPickerClick,
                         ::testing::Values(ClickCase{"TopLeft", {1, 1}, 0, 0}, ClickCase{"Inside", {35, 25}, 3, 1},
                                           ClickCase{"RightmostPixels", {124, 5}, 11, 0},
                                           ClickCase{"BelowTheThirdRow", {5, 60}, 0, 2},
                                           ClickCase{"BottomRightCorner", {124, 60}, 11, 2}),
                         [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST_F(ColorPicker, SetConfigMarksTheCellOfHueAndFadingWithoutAnnouncing)
{
    // A hue of 330 belongs to column 330 / 30 = 11, the reverse of what a click announces.
    picker.setConfig(KXMultiColorConfig(330, 1, true));
    EXPECT_EQ(picker.selectedColumn(), 11);
    EXPECT_EQ(picker.selectedRow(), 1);
    // A configuration with -1 for both values marks no cell, which the picker expresses as column
    // and row -1.
    picker.setConfig(KXMultiColorConfig(-1, -1, false));
    EXPECT_EQ(picker.selectedColumn(), -1);
    EXPECT_EQ(picker.selectedRow(), -1);
    // Setting from outside must stay silent, or a caller that passes an announced colour back
    // would set off another announcement.
    EXPECT_TRUE(selected.isEmpty());
}

TEST_F(ColorPicker, HidingAnnouncesNoColourAndShowingAgainStartsAtTheFirstCell)
{
    picker.setConfig(KXMultiColorConfig(-1, -1, false));
    // Hiding announces hue and fading -1, so listeners learn that no colour applies any more.
    picker.enableColorSelection(false);
    EXPECT_TRUE(picker.isHidden());
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.at(0).hue(), -1);
    EXPECT_EQ(selected.at(0).fading(), -1);

    picker.enableColorSelection(true);
    EXPECT_FALSE(picker.isHidden());
    // Nothing was marked before the picker was hidden, so it starts with a definite colour, hue 0
    // and fading 0, and announces it.
    EXPECT_EQ(selected.at(1).hue(), 0);
    EXPECT_EQ(selected.at(1).fading(), 0);
}

TEST_F(ColorPicker, EveryCellIsPaintedInItsHueAndFadingAndTheChosenOneIsOutlined)
{
    // An exact multiple of the grid, so cells of 10 x 20 fill the widget and the pixel positions
    // below can be computed.
    picker.resize(120, 60);
    // Hue 60 and fading 2 choose column 2 in row 2, whose top left pixel is (20, 40).
    picker.setConfig(KXMultiColorConfig(60, 2, true));
    const QImage painted = picker.grab().toImage();
    for (int c = 0; c < 12; ++c) {
        for (int r = 0; r < 3; ++r) {
            const QColor expected = KXColorSelectionWidget::cellColor(c, r);
            EXPECT_EQ(expected.hsvHue(), c == 0 ? 0 : 30 * c);
            EXPECT_EQ(expected.hsvSaturation(), QList<int>({250, 200, 100}).at(r));
            // Measured in the middle of the cell, such as (25, 50) for column 2 and row 2, where
            // the outline of the chosen cell does not reach.
            EXPECT_EQ(painted.pixelColor(c * 10 + 5, r * 20 + 10).rgb(), expected.rgb()) << c << " " << r;
        }
    }
    EXPECT_EQ(painted.pixelColor(2 * 10, 2 * 20).rgb(), QColor(Qt::black).rgb());
    // A second point 5 pixels further down the left edge, so that a single dark corner would not
    // pass for an outline.
    EXPECT_EQ(painted.pixelColor(2 * 10, 2 * 20 + 5).rgb(), QColor(Qt::black).rgb());
}

// ---------------------------------------------------------------- the editor's finding

TEST_F(DecorationPanes, FindingTheClipartOfAnAreaShowsItInTheClipartPane)
{
    KXDecorationSelectionController* pane = KXContentControllerRegistry::instance()->clipartSelectionController();
    KXDecorationListView view;
    pane->connectView(&view);
    auto* area = scene()->leftPage()->addArea<KXAreaClipart>(KXAreaTypeClipart);
    area->setConfiguredClipart(KXConfiguredDecoration(KXDesignElementID(QStringLiteral("127517"))));
    // The search starts from the selected area, so the area has to be selected before it is
    // called.
    editor->selectAreas(KXAreaAbstractList{area});

    editor->findDesignElementOnLeftSide();

    EXPECT_EQ(currentId(view), QStringLiteral("127517"));
    // Besides the current row, the pane also switches to a category of the clipart, so that it is
    // visible in its usual place.
    EXPECT_TRUE(pane->selectedCategories().contains(KXThematicCategory(QStringLiteral("Urlaub"), QString())));
    pane->setSelectedCategories({});
}

// The clipart tab as the user picks its categories: "Alle" shows every
// bundled clipart, a category the ones under it.
struct ClipartChoiceCase
{
    const char* name;
    QString entry;
    QStringList bundledShown;
};

class ClipartTabChoice : public DecorationPanes, public ::testing::WithParamInterface<ClipartChoiceCase> {};

TEST_P(ClipartTabChoice, ShowsTheBundledClipartsOfTheChosenEntry)
{
    // The list is then filtered within the call that chooses an entry, and its rows can be read
    // without waiting.
    cliparts.setUpdateAllImmediately(true);
    QWidget parent;
    KXTabFactoryDecorations factory(&cliparts, 2, true);
    QWidget* page = factory.createWidget(&parent);
    KXThematicCategoryComboBox* box = nullptr;
    // The tab may hold other boxes of this class; the prefix of the object name picks the one for
    // the thematic categories.
    for (KXThematicCategoryComboBox* each : page->findChildren<KXThematicCategoryComboBox*>())
        if (each->objectName().startsWith(QStringLiteral("thematicCategoryComboBox_")))
            box = each;
    ASSERT_TRUE(box);
    const int entry = box->findText(GetParam().entry);
    // findText gives -1 for a missing entry, and choosing -1 would clear the box instead of
    // failing.
    ASSERT_GE(entry, 0) << qPrintable(GetParam().entry);

    box->setCurrentIndex(entry);
    // Qt sends activated for a choice made by the user, not for setCurrentIndex, so the test has
    // to emit it to act like one.
    emit box->activated(entry);

    QStringList bundledShown;
    for (int row = 0; row < cliparts.model()->rowCount(); ++row) {
        const QString id = cliparts.model()->index(row, 0).data(Qt::UserRole).toString();
        // Other tests may have added cliparts to the shared registry, and these stay in the list;
        // the prefix leaves just the bundled ones to compare.
        if (id.startsWith(QStringLiteral("1275")))
            bundledShown << id;
    }
    bundledShown.sort();
    EXPECT_EQ(bundledShown, GetParam().bundledShown);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ClipartTabChoice,
    ::testing::Values(ClipartChoiceCase{"All", QStringLiteral("Alle"),
                                        {"127515", "127516", "127517", "127518", "127519", "127520", "127521"}},
                      ClipartChoiceCase{"Holidays", QStringLiteral("Urlaub"), {"127515", "127517"}}),
    [](const ::testing::TestParamInfo<ClipartChoiceCase>& info) { return std::string(info.param.name); });

// The search field of the clipart and mask tabs: a keyword narrows the list
// to the decorations of the tab's kind whose id or file name holds it, a
// keyword nothing fits empties it, and no keyword shows all again.
struct KeywordCase
{
    const char* name;
    int jig;
    QString keyword;
    QStringList bundledShown;
};

class KeywordSearch : public DecorationPanes, public ::testing::WithParamInterface<KeywordCase>
{
};

TEST_P(KeywordSearch, NarrowsTheListToTheDecorationsTheKeywordFits)
{
    const KeywordCase& c = GetParam();
    Pane& pane = c.jig == 2 ? cliparts : masks;
    pane.setUpdateAllImmediately(true);
    // Starts from all categories, so the keyword alone decides what is left in the list.
    pane.setSelectedCategories({KXThematicCategory::categoryAll()});
    // An intermediate search, so that the case without a keyword has to bring rows back and does
    // not just find the list as it was at the start.
    pane.searchForKeyWord(QStringLiteral("Zwischenstand"));

    pane.searchForKeyWord(c.keyword);

    QStringList shown;
    for (int row = 0; row < pane.model()->rowCount(); ++row) {
        const QString id = pane.model()->index(row, 0).data(Qt::UserRole).toString();
        // Accepts the ids of both kinds, so a mask among the cliparts, or the other way round,
        // would be noticed as a surplus entry.
        if (id.startsWith(QStringLiteral("1275")) || id.startsWith(QStringLiteral("2270")))
            shown << id;
    }
    shown.sort();
    EXPECT_EQ(shown, c.bundledShown);
    if (!c.keyword.isEmpty()) {
        // Asked with an invalid index, since the matches belong to the whole model and not to a
        // row. They have to agree with the rows shown, and are compared only when there is a
        // keyword.
        KXDesignElementIDSet matches =
            pane.model()->data(QModelIndex(), KXContentListModel::KEYWORD_MATCHES_ROLE).value<KXDesignElementIDSet>();
        QStringList found;
        for (const KXDesignElementID& id : matches)
            found << id.toString();
        found.sort();
        EXPECT_EQ(found, c.bundledShown);
    }
    pane.searchForKeyWord(QString());
    pane.setSelectedCategories({});
}

// The id with a space on either side still finds 127518, so the keyword is trimmed before the
// search. "Zebra" gives an empty list, whereas an empty keyword gives all bundled decorations of
// the kind.
INSTANTIATE_TEST_SUITE_P(
    Keywords, KeywordSearch,
    ::testing::Values(
        KeywordCase{"ClipartByFileName", 2, QStringLiteral("Herz"), {"127521"}},
        KeywordCase{"ClipartById", 2, QStringLiteral(" 127518 "), {"127518"}},
        KeywordCase{"ClipartNone", 2, QString(), {"127515", "127516", "127517", "127518", "127519", "127520", "127521"}},
        KeywordCase{"ClipartNoMatch", 2, QStringLiteral("Zebra"), {}},
        KeywordCase{"MaskByFileName", 16, QStringLiteral("herz"), {"227002"}},
        KeywordCase{"MaskNone", 16, QString(), {"227001", "227002", "227003", "227004"}},
        KeywordCase{"MaskNoMatch", 16, QStringLiteral("Zebra"), {}}),
    [](const ::testing::TestParamInfo<KeywordCase>& info) { return std::string(info.param.name); });
