/*
 * Drives the complete calendar design page as a user would see it. The fixture shows the page,
 * configures it for the wall calendar and waits until the delayed rebuild has filled the list.
 * Tests then change a filter, the selection, the zoom or the downloads and read the list model,
 * price, button or scroll position. Changes that go through updateSelection() take effect after a
 * delay, so rebuild() has to follow them before the list is read; functions that return or set
 * their result directly are checked without waiting.
 */
#include "KXArticle.h"
#include "KXCalendarDesignSelectionFilterWidget.h"
#include "KXCalendarDesignSelectionWidget.h"
#include "KXCalendarPageControl.h"
#include "KXCalendarUsageLog.h"
#include "KXExpandedCategoryGroupListView.h"
#include "KXMoney.h"
#include "KXNoCalendarMatchesWidget.h"
#include "KXTemplateRegistry.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {
const int DESIGN_CALENDAR = 2001;
// The delay the tests reckon with before the page rebuilds its list. rebuild() waits 200 + 150 =
// 350 ms to be past it, and the test of two quick changes waits 200 / 4 = 50 ms to stay within it.
// If the page's delay grows, this value has to grow with it.
const int DEBOUNCE_MS = 200;

// The page of the wall calendar, laid out at a known size, with neither
// holidays nor own entries asked for (every bundled design passes).
class KXCalendarPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A new page for each test, so that selection, filters and downloads start afresh.
        myPage = std::make_unique<KXCalendarDesignSelectionWidget>();
        myPage->resize(1200, 800);
        myPage->show();
        myPage->configure(KXArticle::createFromArticleId(DESIGN_CALENDAR), KXSpotColor(), true, KXCalendariumFlow(),
                          nullptr);
        myPage->setContentConfig(KXCalendariumContentConfig(KXCalendariumHolidayConfig(QString(), QString(), 0),
                                                            QDate(2027, 1, 1)));
        // Configuring does not fill the list at once; without this wait the tests would read the
        // model before its rebuild.
        rebuild();
    }

    // qWait() keeps the event loop running, which the delay's timer needs in order to fire; a
    // plain sleep would hold it up.
    void rebuild() { QTest::qWait(DEBOUNCE_MS + 150); }

    QStringList shownIds() const
    {
        QStringList ids;
        KXExpandedCategoryGroupListModel* model = myPage->groupListModel();
        // A row may hold several templates, and the last one gives the row its ID here. last()
        // requires that no row is empty.
        for (int row = 0; row < model->rowCount(); ++row)
            ids << model->templatesAt(row).last().designElementID().toString();
        return ids;
    }

    void select(const QString& id)
    {
        const QModelIndex index = myPage->groupListModel()->indexOfTemplate(
            KXTemplateRegistry::instance()->findTemplateByDesignElementId(KXDesignElementID(id)));
        // The design has to be in the list already. A failed assertion leaves this helper but not
        // the test that called it, so later expectations may fail as well; the ID in the message
        // shows where it began.
        ASSERT_TRUE(index.isValid()) << qPrintable(id);
        // ClearAndSelect replaces an earlier selection, so exactly the one design stays selected.
        myPage->listView()->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    }

    std::unique_ptr<KXCalendarDesignSelectionWidget> myPage;
};

// The second template of a pair identifies the design in these tests, whatever its first one is.
QStringList secondIdsOf(const KXCalendarTemplatePairList& pairs)
{
    QStringList ids;
    for (const KXCalendarTemplatePair& pair : pairs)
        ids << pair.second.designElementID().toString();
    return ids;
}
} // namespace

TEST_F(KXCalendarPageTest, ListsEveryDesignByRankThemesFirstAmongEquals)
{
    // The order matters as much as the content. The last entry, 310402, is also what the download
    // test expects to be selected when no downloaded design is listed.
    EXPECT_EQ(shownIds(), QStringList({QStringLiteral("310102"), QStringLiteral("300201"), QStringLiteral("310202"),
                                       QStringLiteral("310302"), QStringLiteral("300202"), QStringLiteral("310402")}));
}

TEST_F(KXCalendarPageTest, MetallicOffersOnlyMetallicDesignsAndNoCreativeCalendar)
{
    myPage->filterWidget()->setSpotColorChecked(true);
    // The list is built by a direct call, so the new filter state counts at once and no rebuild()
    // is needed.
    EXPECT_EQ(secondIdsOf(myPage->buildSelectedTemplatesList()), QStringList({QStringLiteral("310302")}));
}

namespace {
struct ColourCase
{
    const char* name;
    QStringList colours;
    QStringList shown;
    // Looked at only when some design is left; a row with an empty result leaves it empty.
    QString sheetOfFirst;
};

class KXCalendarColourTest : public KXCalendarPageTest, public ::testing::WithParamInterface<ColourCase>
{
};
} // namespace

TEST_P(KXCalendarColourTest, DesignsWithoutASheetOfTheColoursAreDropped)
{
    const KXCalendarTemplatePairList designs = myPage->groupListModel()->templateMap(true);
    const KXCalendarTemplatePairList colorized = myPage->colorizeTemplates(designs, GetParam().colours);
    EXPECT_EQ(secondIdsOf(colorized), GetParam().shown);
    // first() must not be called on an empty list, which is the right result for a colour no
    // design has.
    if (!colorized.isEmpty()) {
        EXPECT_EQ(colorized.first().second.configuration().cssSheetTitle(), GetParam().sheetOfFirst);
    }
}

// The colours are alternatives tried in their order: Navy stands first, but 310102 comes out in
// Blau, the next name. Designs with none of the names are dropped, so "Rot" leaves 310402 alone
// and "rot", in lower case, leaves nothing. Without colours nothing is dropped, and the first
// design has its sheet Weiß.
INSTANTIATE_TEST_SUITE_P(
    Colours, KXCalendarColourTest,
    ::testing::Values(
        ColourCase{"NoColourEveryDesignInItsDefault", {},
                   {QStringLiteral("310102"), QStringLiteral("310202"), QStringLiteral("310302"), QStringLiteral("310402")},
                   QStringLiteral("Weiß")},
        ColourCase{"OneColourOnlyItsDesigns", {QStringLiteral("Rot")}, {QStringLiteral("310402")}, QStringLiteral("Rot")},
        ColourCase{"SynonymsInTheirOrder", {QStringLiteral("Navy"), QStringLiteral("Blau"), QStringLiteral("Schwarz")},
                   {QStringLiteral("310102"), QStringLiteral("310302")}, QStringLiteral("Blau")},
        ColourCase{"NamesMatchCaseSensitively", {QStringLiteral("rot")}, {}, QString()}),
    [](const ::testing::TestParamInfo<ColourCase>& info) { return std::string(info.param.name); });

namespace {
struct PriceCase
{
    const char* name;
    bool woodenStrip;
    // Empty for no selection, but not null, since the test reads its first character.
    const char* selected;
    qint64 cents;
};

class KXCalendarPriceTest : public KXCalendarPageTest, public ::testing::WithParamInterface<PriceCase>
{
};
} // namespace

// Base 24,95, wooden strip 9,95, the metallic design's surcharge 5,00 (by its title-page example).
TEST_P(KXCalendarPriceTest, PriceIsBasePlusDesignPlusWoodenStrip)
{
    myPage->filterWidget()->setShowWoodenStripOption(GetParam().woodenStrip);
    if (*GetParam().selected)
        select(QString::fromLatin1(GetParam().selected));
    // Called directly, so the label can be read without waiting for the page to update it by
    // itself.
    myPage->updateCalendarPrice();
    EXPECT_EQ(myPage->priceLabel()->text(),
              QStringLiteral("<p>%1*</p>").arg(KXMoney(GetParam().cents).fullText(true, true, false)));
}

// In cents: 2495 + 995 = 3490 with the strip, 2495 + 500 = 2995 with the surcharge, and 2495 + 500
// + 995 = 3990 with both. 310102 adds nothing, so its price equals the one without a selection.
INSTANTIATE_TEST_SUITE_P(Prices, KXCalendarPriceTest,
                         ::testing::Values(PriceCase{"NothingSelected", false, "", 2495},
                                           PriceCase{"NothingSelectedWithStrip", true, "", 3490},
                                           PriceCase{"PlainDesign", false, "310102", 2495},
                                           PriceCase{"DesignWithSurcharge", false, "310302", 2995},
                                           PriceCase{"DesignWithSurchargeAndStrip", true, "310302", 3990}),
                         [](const ::testing::TestParamInfo<PriceCase>& info) { return std::string(info.param.name); });

TEST_F(KXCalendarPageTest, TwoFilterChangesWithinTheDelayRebuildOnce)
{
    // Attached after SetUp has waited for the first rebuild, so that the signals of that one are
    // not counted.
    QSignalSpy updating(myPage.get(), &KXCalendarDesignSelectionWidget::modelIsUpdating);
    myPage->updateSelection();
    QTest::qWait(DEBOUNCE_MS / 4);
    myPage->updateSelection();
    rebuild();
    // A rebuild sends true at its start and false at its end. Two signals therefore mean one
    // rebuild; had both changes caused one, there would be four.
    ASSERT_EQ(updating.count(), 2);
    EXPECT_TRUE(updating.at(0).at(0).toBool());
    EXPECT_FALSE(updating.at(1).at(0).toBool());
}

TEST_F(KXCalendarPageTest, OkButtonNamesTheChoiceOnlyWhileADesignIsSelected)
{
    const auto filterLeft = [this] { return myPage->filterWidget()->mapTo(myPage.get(), QPoint()).x(); };
    // Measured once before the loop, so that both button texts are held against the same position.
    const int left = filterLeft();
    // Selected comes first, so the second pass clears a real selection and checks the way back.
    for (const bool selected : {true, false}) {
        if (selected)
            select(QStringLiteral("310202"));
        else
            myPage->listView()->clearSelection();
        // Gives the layout time to react to the new button text; without it the position could be
        // read before the column had a chance to move.
        QTest::qWait(50);
        // The other text does not move the filter column beside the list.
        EXPECT_EQ(filterLeft(), left);
        EXPECT_EQ(myPage->okButton()->isEnabled(), selected);
        EXPECT_EQ(myPage->okButton()->text(),
                  selected ? QStringLiteral(" Mit Vorlage weiter ") : QStringLiteral("Keine Vorlage gewählt"));
        EXPECT_EQ(myPage->okButton()->property("cssstyle").toString(),
                  selected ? QStringLiteral("1stLevelPushButton") : QStringLiteral("2ndLevelPushButton"));
    }
}

TEST_F(KXCalendarPageTest, AnEmptyListKeepsTheHeightOfItsOverlay)
{
    // A photo book has no calendar designs.
    myPage->configure(KXArticle::createFromArticleId(1001), KXSpotColor(), true, KXCalendariumFlow(), nullptr);
    rebuild();
    ASSERT_EQ(myPage->groupListModel()->rowCount(), 0);
    // With a page 800 high this is 10 + 480 = 490. The height is read from the page and not
    // written out, so the check holds if the layout makes the page taller.
    EXPECT_EQ(myPage->listView()->height(), int(10 + 0.6 * myPage->height()));
    EXPECT_TRUE(myPage->noMatchesWidget()->isVisible());
}

namespace {
struct ZoomCase
{
    const char* name;
    int pageWidth;
    int columns;
    int requested;
    // Whether the requested number of columns is accepted; if not, list and slider are expected at
    // the old number.
    bool taken;
};

class KXCalendarZoomTest : public KXCalendarPageTest, public ::testing::WithParamInterface<ZoomCase>
{
};
} // namespace

TEST_P(KXCalendarZoomTest, MoreColumnsThanFitPutTheSliderBack)
{
    const ZoomCase& c = GetParam();
    myPage->resize(c.pageWidth, 800);
    // The scroll area gets its new width when the layout has run, and the width is read below.
    QTest::qWait(50);
    myPage->listView()->setGridColumnCount(c.columns);
    const int width = myPage->contentScrollArea()->width();
    const double fitting = double(width) / (myPage->listView()->spacing() + myPage->minimumItemWidth());
    // Checks the row itself before the page: the width the layout really gave must leave room for
    // one more column exactly when the row says so. Going from 2 to 3 columns needs a quotient of
    // at least 3. Otherwise the case would test something other than its name says. Fewer columns
    // need no room, so the check is skipped for them.
    if (c.requested > c.columns) {
        ASSERT_EQ(fitting >= c.columns + 1, c.taken) << "content width " << width;
    }

    myPage->onZoomValueChanged(c.requested);
    EXPECT_EQ(myPage->listView()->gridColumnCount(), c.taken ? c.requested : c.columns);
    if (!c.taken) {
        EXPECT_EQ(myPage->pageControl()->zoomValue(), c.columns);
    }
}

INSTANTIATE_TEST_SUITE_P(Zoom, KXCalendarZoomTest,
                         ::testing::Values(ZoomCase{"FewerColumnsAlwaysWork", 700, 3, 1, true},
                                           ZoomCase{"OneMoreThatFits", 1600, 2, 3, true},
                                           ZoomCase{"OneMoreThanFits", 700, 2, 3, false}),
                         [](const ::testing::TestParamInfo<ZoomCase>& info) { return std::string(info.param.name); });

namespace {
struct DownloadCase
{
    const char* name;
    // In the order of their download, the newest last.
    QStringList downloaded;
    bool holidays;
    QString selected;
};

class KXCalendarDownloadTest : public KXCalendarPageTest, public ::testing::WithParamInterface<DownloadCase>
{
};
} // namespace

TEST_P(KXCalendarDownloadTest, TheNewestAdmittedDownloadIsSelectedElseTheLastRow)
{
    // A low window, so that the content column scrolls; its list takes
    // fewer columns a step at a time.
    myPage->resize(700, 420);
    // Starting from -1 makes the first turn run. The loop ends when a turn leaves the column count
    // as it was, since the scroll position checked below depends on a settled list. Ten turns of
    // 350 ms limit it to about 3.5 seconds.
    for (int columns = -1, turns = 0; columns != myPage->listView()->gridColumnCount() && turns < 10; ++turns) {
        columns = myPage->listView()->gridColumnCount();
        rebuild();
    }
    if (GetParam().holidays)
        myPage->setContentConfig(KXCalendariumContentConfig(KXCalendariumHolidayConfig(QStringLiteral("de"), QString(), KXCalendariumFeatureHolidays),
                                                            QDate(2027, 1, 1)));
    for (const QString& id : GetParam().downloaded)
        myPage->insertNewDownloadTemplate(KXTemplateRegistry::instance()->findTemplateByDesignElementId(KXDesignElementID(id)));
    // The downloads are entered before the selection is renewed, as the rebuild that follows picks
    // the design to select.
    myPage->updateSelection();
    rebuild();
    EXPECT_EQ(myPage->currentTemplate().designElementID().toString(), GetParam().selected);
    // The chosen design is scrolled to in the content column, whose list
    // starts below the preview-photo button: 10 above the design's row.
    const QModelIndexList chosen = myPage->listView()->selectionModel()->selectedIndexes();
    // Guards first() below and makes sure that a single design is chosen.
    ASSERT_EQ(chosen.size(), 1);
    const int row = myPage->listView()->visualRect(chosen.first()).top();
    // The row's position within the list is converted to the content widget's coordinates, because
    // that is what the scroll bar moves.
    const int top = myPage->listView()->mapTo(myPage->contentScrollArea()->widget(), QPoint(0, row)).y();
    const QScrollBar* bar = myPage->contentScrollArea()->verticalScrollBar();
    // The bar cannot go beyond its ends. A row at 300 would put it at 290, but with a maximum of
    // 250 it stops there.
    EXPECT_EQ(bar->value(), qBound(bar->minimum(), top - 10, bar->maximum()))
        << "row " << row << ", bar up to " << bar->maximum();
}

// The search goes from the newest download backwards to one that is listed: 200101 is newer than
// 310102 but not in the list, so 310102 is selected. If that search finds nothing, the last row,
// 310402, is taken.
INSTANTIATE_TEST_SUITE_P(
    Downloads, KXCalendarDownloadTest,
    ::testing::Values(
        DownloadCase{"NewestOfTwo", {QStringLiteral("310402"), QStringLiteral("310202")}, false, QStringLiteral("310202")},
        DownloadCase{"NewestListedAmongUnknown", {QStringLiteral("310102"), QStringLiteral("200101")}, false,
                     QStringLiteral("310102")},
        // Holidays asked for: the metallic design, which cannot mark them, is not listed.
        DownloadCase{"NewestFilteredOut", {QStringLiteral("310102"), QStringLiteral("310302")}, true,
                     QStringLiteral("310102")},
        DownloadCase{"NoneListed", {QStringLiteral("200101")}, false, QStringLiteral("310402")}),
    [](const ::testing::TestParamInfo<DownloadCase>& info) { return std::string(info.param.name); });
