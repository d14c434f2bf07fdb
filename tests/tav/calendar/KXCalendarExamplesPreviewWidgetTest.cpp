/*
 * Checks the preview panel of a calendar design: one large picture and a button with a small one
 * for the title page and the months. configure() creates the buttons at once, while their pictures
 * are drawn beside the GUI thread and reach the widget through its event loop. Tests that need
 * pictures therefore run one of the two deliver helpers first. The count of outstanding pictures
 * is shared by all widgets, so TearDown() brings it back to zero before the next test begins.
 */
#include "KXArticleCatalogue.h"
#include "KXCalendarExamplesPreviewWidget.h"
#include "KXCalendarWordsRegistry.h"
#include "KXDirectoryConfig.h"
#include "KXHeartbeat.h"
#include "KXTemplateAreaDefinition.h"
#include "KXTemplateLayerType.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>
#include <QToolButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {
// With this cover type a title page button precedes the months; cover type 0 gives months alone.
const int TITLE_PAGE_COVER = 0x20;

KXArticle calendarArticle(const QSizeF& printSize, int minPages, int maxPages, int coverType)
{
    KXArticle article(2001, QStringLiteral("Wandkalender"), KXArticleClass(0x2), 1);
    article.setPrintSizeInMM(printSize);
    // Equal limits, such as 13 and 13, make a fixed page count.
    article.setPageCountOrganization(KXPageCountOrganization(KXIntRange(minPages, maxPages), 1));
    article.setCoverType(coverType);
    return article;
}

// The two areas lie one above the other, from 0.05 to 0.65 and from 0.7 to 0.95. The template is
// handed over directly and not entered in the registry.
KXCalendarExampleData design(const QString& id)
{
    KXUnconfiguredTemplate page = KXUnconfiguredTemplate::create(4);
    page.setDesignElementID(KXDesignElementID(id));
    page.setTemplateLayerType(KXTemplateLayerType::Theme1);
    page.addAreaDefinition(KXTemplateAreaDefinition(2, QRectF(0.05, 0.05, 0.9, 0.6)));
    page.addAreaDefinition(KXTemplateAreaDefinition(64, QRectF(0.05, 0.7, 0.9, 0.25)));
    return KXCalendarExampleData(KXConfiguredTemplate(page), false);
}

KXCalendariumPreviewParameters januaryParameters()
{
    const KXCalendariumContentConfig content(KXCalendariumHolidayConfig(), QDate(2027, 1, 1));
    // The year is counted from the content's own start date, so both agree on January 2027.
    return KXCalendariumPreviewParameters(content, KXDateRange::oneYearStartingAt(content.startDate()));
}

// Hands queued deliveries to the widgets, but no deferred deletion, so
// that buttons of an earlier configuration are still there to look at.
void deliverOutstandingPreviews()
{
    QElapsedTimer waited;
    waited.start();
    // The limit of 20 seconds keeps a lost delivery from hanging the run. The helper does not
    // report running out of time; the caller sees it in the count or in an icon still missing.
    while (KXCalendarExamplesPreviewWidget::outstandingWidgets() > 0 && waited.elapsed() < 20000) {
        QCoreApplication::processEvents();
        // Leaves the processor to the drawing threads for a moment instead of spinning.
        QThread::msleep(1);
    }
}

// The large preview is drawn beside the window as well.
void deliverMainPreview(const KXCalendarExamplesPreviewWidget& widget)
{
    QElapsedTimer waited;
    waited.start();
    // The large picture has a pending state of its own in the widget, whereas outstandingWidgets()
    // is asked of the class and spans several widgets.
    while (widget.mainPreviewPending() && waited.elapsed() < 20000) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
}

class KXCalendarExamplesPreviewWidgetTest : public ::testing::Test
{
protected:
    void configure(const KXArticle& article, const QString& designId = QStringLiteral("900001"))
    {
        widget.configure(design(designId), januaryParameters(), article, QColor(), {}, false);
    }

    // Tests rely on the order of this list: the title page, if there is one, comes first and the
    // months follow.
    QList<QToolButton*> smallPreviews() const
    {
        QList<QToolButton*> buttons;
        for (QAbstractButton* button : widget.smallPreviews()->buttons())
            buttons << qobject_cast<QToolButton*>(button);
        return buttons;
    }

    void TearDown() override
    {
        // The order matters: pictures on their way are delivered first, then the thread pool
        // finishes its work, and the last event run hands over what that work still posted. The
        // widget exists until after this, as fixture members are destroyed later than TearDown().
        deliverOutstandingPreviews();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        ASSERT_EQ(KXCalendarExamplesPreviewWidget::outstandingWidgets(), 0);
    }

    KXCalendarExamplesPreviewWidget widget;
};

struct ShapeCase
{
    const char* name;
    QSizeF printSize;
    int columns;
};

// GoogleTest finds this function by the type of its argument and prints the case's name, where it
// would otherwise print the bytes of the structure.
void PrintTo(const ShapeCase& c, std::ostream* os)
{
    *os << c.name;
}

class KXCalendarExamplesColumnsTest : public KXCalendarExamplesPreviewWidgetTest,
                                      public ::testing::WithParamInterface<ShapeCase>
{
};

TEST_P(KXCalendarExamplesColumnsTest, MonthColumnsFollowTheArticleShape)
{
    configure(calendarArticle(GetParam().printSize, 13, 13, 0));
    auto* grid = qobject_cast<QGridLayout*>(widget.controlPanelContainer()->layout());
    // Without the grid layout the positions below could not be asked for, so the test stops here.
    ASSERT_NE(grid, nullptr);
    int columns = 0;
    int rows = 0;
    for (QToolButton* button : smallPreviews()) {
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(grid->indexOf(button), &row, &column, &rowSpan, &columnSpan);
        // Grid positions count from 0, so the highest column plus one is the number of columns.
        columns = qMax(columns, column + 1);
        rows = qMax(rows, row + 1);
    }
    EXPECT_EQ(smallPreviews().size(), 12);
    EXPECT_EQ(columns, GetParam().columns);
    // Cover type 0 leaves twelve months, which fill their rows completely: 6 columns make 2 rows,
    // 4 make 3 and 2 make 6.
    EXPECT_EQ(rows, 12 / GetParam().columns);
}

// The first two shapes lie on either side of a limit: a width of 390 / 1000 = 0.39 of the height
// still gives 6 columns, 0.4 already gives 4. The square stays at 4, and the wider landscape goes
// down to 2.
INSTANTIATE_TEST_SUITE_P(Shapes, KXCalendarExamplesColumnsTest,
                         ::testing::Values(ShapeCase{"Slim", {390, 1000}, 6}, ShapeCase{"Portrait", {400, 1000}, 4},
                                           ShapeCase{"Square", {297, 297}, 4}, ShapeCase{"Landscape", {420, 297}, 2}),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

struct IconCase
{
    const char* name;
    QSizeF printSize;
    // 70 for portrait and square articles, 80 for landscape.
    int base;
};

void PrintTo(const IconCase& c, std::ostream* os)
{
    *os << c.name;
}

class KXCalendarExamplesIconTest : public KXCalendarExamplesPreviewWidgetTest,
                                   public ::testing::WithParamInterface<IconCase>
{
};

// Each small preview is the article's icon for the base of its shape, its
// longer side the base, within the button's minimum width (base + 6); the
// drop shadow adds 6 on every side.
TEST_P(KXCalendarExamplesIconTest, SmallPreviewsAreTheArticlesIconForTheBaseOfItsShape)
{
    const KXArticle article = calendarArticle(GetParam().printSize, 13, 13, 0);
    configure(article);
    deliverOutstandingPreviews();
    const QSize icon = article.optimumIconSize(GetParam().base);
    ASSERT_LE(icon.width(), GetParam().base);
    for (QToolButton* button : smallPreviews()) {
        // Six on every side adds 12 to width and height. The minimum width on the next line grows
        // by 6 once, to 76 or 86.
        EXPECT_EQ(button->iconSize(), icon + QSize(12, 12));
        EXPECT_EQ(button->minimumWidth(), GetParam().base + 6);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, KXCalendarExamplesIconTest,
                         ::testing::Values(IconCase{"Portrait", {297, 420}, 70}, IconCase{"Square", {297, 297}, 70},
                                           IconCase{"Landscape", {420, 297}, 80}),
                         [](const ::testing::TestParamInfo<IconCase>& info) { return std::string(info.param.name); });

struct PageCountCase
{
    int minPages;
    int maxPages;
    int coverType;
    bool panelShown;
    // The number of small previews expected, the title page included.
    int buttons;
    QString firstText;
};

void PrintTo(const PageCountCase& c, std::ostream* os)
{
    *os << c.minPages << "-" << c.maxPages << " pages, cover type " << c.coverType;
}

class KXCalendarExamplesPanelTest : public KXCalendarExamplesPreviewWidgetTest,
                                    public ::testing::WithParamInterface<PageCountCase>
{
};

TEST_P(KXCalendarExamplesPanelTest, SmallPreviewsFollowPageCountsAndCover)
{
    const PageCountCase& expected = GetParam();
    configure(calendarArticle({297, 420}, expected.minPages, expected.maxPages, expected.coverType));
    // isHidden() tells whether the panel itself was hidden. The widget is not shown in this test,
    // so isVisible() would be false in every case.
    EXPECT_EQ(!widget.controlPanel()->isHidden(), expected.panelShown);
    ASSERT_EQ(smallPreviews().size(), expected.buttons);
    if (expected.buttons > 0) {
        EXPECT_EQ(smallPreviews().first()->text(), expected.firstText);
    }
    // The large picture has to arrive even for a single page, where there is neither panel nor
    // button.
    deliverMainPreview(widget);
    EXPECT_FALSE(widget.mainPreview()->pixmap(Qt::ReturnByValue).isNull());
}

// The smallest page count decides about the months: 2 to 13 and 11 to 13 pages could hold a year
// but show the title page alone. A minimum of 12 without a title page gives 12 months, and 13 with
// one gives 1 + 12 = 13 buttons.
INSTANTIATE_TEST_SUITE_P(
    PageCounts, KXCalendarExamplesPanelTest,
    ::testing::Values(PageCountCase{1, 1, TITLE_PAGE_COVER, false, 0, QString()},
                      PageCountCase{2, 13, TITLE_PAGE_COVER, true, 1, QStringLiteral("Titelblatt")},
                      PageCountCase{11, 13, TITLE_PAGE_COVER, true, 1, QStringLiteral("Titelblatt")},
                      PageCountCase{12, 13, 0, true, 12, QStringLiteral("Januar")},
                      PageCountCase{13, 13, TITLE_PAGE_COVER, true, 13, QStringLiteral("Titelblatt")}));

// The wall calendars the program offers begin with a title page: their
// examples show it before the twelve months.
TEST_F(KXCalendarExamplesPreviewWidgetTest, TheOfferedWallCalendarsShowTheirTitlePageAndTwelveMonths)
{
    // Uses the program's own catalogue and not a made-up article, so a change to its page counts
    // or covers shows up here.
    ASSERT_TRUE(KXArticleCatalogue::instance()->load(KXDirectoryConfig::resource(QStringLiteral("catalogue.xml"))));
    for (int id : {2001, 4201}) {
        const KXArticle article = KXArticle::createFromArticleId(id);
        // Bit 0x2 is the class calendarArticle() uses too; without it the ID would no longer stand
        // for a calendar.
        ASSERT_TRUE(article.articleClass().mask() & 0x2) << id;
        configure(article);
        const QList<QToolButton*> buttons = smallPreviews();
        ASSERT_EQ(buttons.size(), 13) << id;
        EXPECT_EQ(buttons.first()->text(), QStringLiteral("Titelblatt")) << id;
        EXPECT_EQ(buttons.at(1)->text(), QStringLiteral("Januar")) << id;
        EXPECT_EQ(buttons.last()->text(), QStringLiteral("Dezember")) << id;
        // Run before the loop goes on, because the next configure() replaces these buttons.
        deliverOutstandingPreviews();
        EXPECT_FALSE(buttons.first()->icon().isNull()) << id;
    }
}

TEST_F(KXCalendarExamplesPreviewWidgetTest, MonthsCountOnFromTheStartInItsLanguage)
{
    KXCalendariumPreviewParameters parameters = januaryParameters();
    // Starts on 1 November 2026, so the third button, two months on, is already in the next year:
    // November, December, January. The names follow the language given here, not the program's
    // German.
    KXCalendariumContentConfig english(KXCalendariumHolidayConfig(QStringLiteral("en"), QString(), 0), QDate(2026, 11, 1));
    parameters.setContentConfig(english);
    widget.configure(design(QStringLiteral("900001")), parameters, calendarArticle({297, 420}, 13, 13, 0), QColor(), {},
                     false);
    const QList<QToolButton*> buttons = smallPreviews();
    ASSERT_EQ(buttons.size(), 12);
    EXPECT_EQ(buttons.at(0)->text(), QStringLiteral("November"));
    EXPECT_EQ(buttons.at(2)->text(), QStringLiteral("January"));
    // The first month is the one chosen at the start when there is no title page.
    EXPECT_TRUE(buttons.at(0)->isChecked());
    // Months are counted from 1, so 3 is March; the umlaut has to come through intact.
    EXPECT_EQ(KXCalendarWordsRegistry::monthNameLong(QStringLiteral("de"), 3), QStringLiteral("März"));
}

TEST_F(KXCalendarExamplesPreviewWidgetTest, ReconfiguringDropsLateImagesAndShowsThePanelAfterTheLastOne)
{
    const KXArticle article = calendarArticle({297, 420}, 13, 13, TITLE_PAGE_COVER);
    configure(article, QStringLiteral("900001"));
    // A QPointer becomes null when its object is deleted, so the test can later tell a button that
    // still exists from one already gone.
    QList<QPointer<QToolButton>> old;
    for (QToolButton* button : smallPreviews())
        old << button;
    configure(article, QStringLiteral("900002"));
    // No events have run between the two calls, so the 13 pictures of the first configuration are
    // still on their way beside the 13 of the second.
    ASSERT_EQ(KXCalendarExamplesPreviewWidget::outstandingWidgets(), 26);

    QElapsedTimer waited;
    waited.start();
    // Written out instead of using the helper because the panel is checked on every turn: the
    // container must not appear in it while a picture is still outstanding.
    while (KXCalendarExamplesPreviewWidget::outstandingWidgets() > 0 && waited.elapsed() < 20000) {
        EXPECT_NE(widget.controlPanel()->widget(), widget.controlPanelContainer());
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(widget.controlPanel()->widget(), widget.controlPanelContainer());
    for (const QPointer<QToolButton>& button : old) {
        ASSERT_FALSE(button.isNull()); // deleted later, not yet
        // The late pictures were counted off but not put on the old buttons. Those have also left
        // the button group, for which id() returns -1.
        EXPECT_TRUE(button->icon().isNull());
        EXPECT_EQ(widget.smallPreviews()->id(button), -1);
    }
    for (QToolButton* button : smallPreviews())
        EXPECT_FALSE(button->icon().isNull());
}

TEST_F(KXCalendarExamplesPreviewWidgetTest, ImagesForAWidgetGoneMeanwhileAreDropped)
{
    auto* gone = new KXCalendarExamplesPreviewWidget();
    gone->configure(design(QStringLiteral("900001")), januaryParameters(), calendarArticle({297, 420}, 13, 13, 0),
                    QColor(), {}, false);
    // Deleted before events run again, so the pictures arrive when their widget no longer exists.
    // They must still be counted off, or the count would not return to 0.
    delete gone;
    deliverOutstandingPreviews();
    EXPECT_EQ(KXCalendarExamplesPreviewWidget::outstandingWidgets(), 0);
}

TEST_F(KXCalendarExamplesPreviewWidgetTest, TitlePageChoiceSurvivesConfigure)
{
    const KXArticle article = calendarArticle({297, 420}, 13, 13, TITLE_PAGE_COVER);
    configure(article, QStringLiteral("900001"));
    // A new widget starts with a month, even though the title page is the first button.
    EXPECT_FALSE(widget.mainPreviewShowsTitlePage());
    smallPreviews().first()->click();
    EXPECT_TRUE(widget.mainPreviewShowsTitlePage());
    configure(article, QStringLiteral("900002"));
    // The choice of the title page is kept although the buttons were created anew for another
    // design.
    EXPECT_TRUE(widget.mainPreviewShowsTitlePage());
    // With a title page in front, index 1 is January; choosing it ends the title page view.
    smallPreviews().at(1)->click();
    EXPECT_FALSE(widget.mainPreviewShowsTitlePage());
    EXPECT_EQ(widget.mainPreview()->toolTip(), QStringLiteral("Januar"));
}

TEST_F(KXCalendarExamplesPreviewWidgetTest, EscapeLeadsBackLikeTheBackButton)
{
    configure(calendarArticle({297, 420}, 13, 13, 0));
    QSignalSpy back(&widget, &KXCalendarExamplesPreviewWidget::goBackClicked);
    QTest::keyClick(&widget, Qt::Key_Escape);
    EXPECT_EQ(back.count(), 1);
    // Another key must leave the count at 1, so it is Escape and not just a key press that leads
    // back.
    QTest::keyClick(&widget, Qt::Key_A);
    EXPECT_EQ(back.count(), 1);
    // findChild() returns the first push button it meets, which the test takes to be the back
    // button.
    widget.findChild<QPushButton*>()->click();
    EXPECT_EQ(back.count(), 2);
}
} // namespace

// The panel of a design without a page picture of its own (the title page
// falls back to the article's layout) is drawn while the window goes on
// answering: from configuring until the large preview and the last small
// one have arrived, on a large screen, the GUI thread never stands still
// for long.
TEST_F(KXCalendarExamplesPreviewWidgetTest, ThePanelIsDrawnWithoutHoldingUpTheWindow)
{
    widget.resize(2560, 1600);
    widget.show();
    // Lets the work of showing the window finish before the measurement starts, so that it does
    // not count as a gap.
    QCoreApplication::processEvents();
    // Started before configure(), so that the time this call itself holds the GUI thread is
    // measured too.
    KXHeartbeat heartbeat;

    configure(calendarArticle({297, 420}, 13, 13, TITLE_PAGE_COVER), QStringLiteral("900003"));
    deliverOutstandingPreviews();
    deliverMainPreview(widget);
    // Read before the expectations, which would otherwise run within the measured time.
    const qint64 longestGap = heartbeat.longestGapMs();

    // Shows that the panel and, below, the large picture really arrived; a wait that ran out of
    // time would make the measured gap meaningless.
    EXPECT_EQ(widget.controlPanel()->widget(), widget.controlPanelContainer());
    EXPECT_FALSE(widget.mainPreview()->pixmap(Qt::ReturnByValue).isNull());
    // The address sanitizer runs the GUI thread several times slower.
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LT(longestGap, KXHeartbeat::FAILS_BEYOND_MS);
#else
    // With the sanitizer the value is measured but not compared, and this avoids the warning about
    // an unused variable.
    Q_UNUSED(longestGap)
#endif
}
