/*
 * Tests when the card about delivery deadlines is offered in the editor. Entering the editor uses
 * up one offer, and the card appears if the address registry knows the deadlines page. A release
 * gives a new offer unless the card is up, and spends it at once if the editor is open. The
 * controller, registry, main window handle and URL handler outlive a single test, so the fixture
 * sets them up before a test body asks for the controller and clears them afterwards.
 */
#include "KXActionRegistry.h"
#include "KXPlatformIndependent.h"
#include "KXApplicationFactory.h"
#include "KXCopsUrlRegistry.h"
#include "KXMainWindowHandle.h"
#include "KXMenu.h"
#include "KXOrderDeadlineController.h"
#include "KXOverlayWidgetOrderDeadline.h"

#include <QAction>
#include <QDesktopServices>
#include <QPushButton>
#include <QResizeEvent>
#include <QUrl>
#include <QWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {
const QUrl DEADLINES(QStringLiteral("http://127.0.0.1:9/liefertermine"));

// Takes the addresses the program hands to the system browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // SetUp names this slot by the string "open", so the compiler does not notice if it is
    // renamed.
    void open(const QUrl& url) { urls << url; }
};
}

// A controller of its own per test over a shown main window; the server's
// address registry knows the deadlines page unless a test says otherwise.
class OrderDeadline : public ::testing::Test
{
protected:
    void SetUp() override
    {
        reset();
        window.resize(900, 600);
        window.show();
        KXMainWindowHandle::init(&window);
        publishDeadlines(true);
        KXPlatformIndependent::instance()->setUrlHandler(QStringLiteral("http"), &catcher, "open");
    }
    void TearDown() override
    {
        // The handler and the window handle point at members of the fixture, so both are let go
        // before those are destroyed.
        KXPlatformIndependent::instance()->setUrlHandler(QStringLiteral("http"), nullptr, nullptr);
        reset();
        KXMainWindowHandle::init(nullptr);
    }
    static void reset()
    {
        KXOrderDeadlineController::deleteInstance();
        // The registry's addresses outlast its instance, as the restart test shows. Deleting it
        // alone would hand this test's addresses to the next one.
        if (KXCopsUrlRegistry::exists())
            KXCopsUrlRegistry::instance()->setUrls({});
        KXCopsUrlRegistry::deleteInstance();
    }
    static void publishDeadlines(bool published)
    {
        QHash<QString, QUrl> urls;
        if (published)
            urls.insert(KXOrderDeadlineController::KEY_XMAS, DEADLINES);
        KXCopsUrlRegistry::instance()->setUrls(urls);
    }
    static KXOrderDeadlineController* controller() { return KXOrderDeadlineController::instance(); }
    static bool overlayShown()
    {
        // The overlay is null until a card is first built, and a card put away stays as a hidden
        // object. isVisible() also needs a visible parent, hence the window shown in SetUp.
        return controller()->overlay() && controller()->overlay()->isVisible();
    }
    // The timer's slot, as a day of running time would call it.
    static void release() { QMetaObject::invokeMethod(controller(), "allowOverlayOnceMore"); }

    QWidget window;
    UrlCatcher catcher;
};

TEST_F(OrderDeadline, EnteringTheEditorShowsTheCardOverTheMainWindowOnce)
{
    controller()->enterEditor();
    ASSERT_TRUE(overlayShown());
    KXOverlayWidgetOrderDeadline* overlay = controller()->overlay();
    EXPECT_EQ(overlay->parentWidget(), &window);
    EXPECT_EQ(overlay->headline(), QStringLiteral("Unser Lieferversprechen:"));
    EXPECT_EQ(overlay->description(), QStringLiteral("Liebevoll gemacht, rechtzeitig zum Fest gebracht."));
    EXPECT_EQ(overlay->linkText(), QStringLiteral("Hier informieren"));
    // A child's geometry is in its parent's coordinates, so it is compared with rect(), not with
    // the window's place on the screen.
    EXPECT_TRUE(window.rect().contains(overlay->geometry()));

    controller()->leaveEditor();
    EXPECT_FALSE(overlayShown());
    controller()->enterEditor();
    EXPECT_FALSE(overlayShown());
    controller()->showOverlayIfNecessitate();
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(controller()->overlay(), overlay);
}

TEST_F(OrderDeadline, WithoutTheDeadlinesPageNothingIsBuiltAndTheOfferIsUsedUp)
{
    publishDeadlines(false);
    EXPECT_FALSE(controller()->checkDeadlines());
    controller()->enterEditor();
    EXPECT_EQ(controller()->overlay(), nullptr);
    // The flag records that the offer is spent, even though no card was built.
    EXPECT_TRUE(controller()->overlayShownOnce());

    // The page arrives later: the offer waits for the next release.
    publishDeadlines(true);
    controller()->leaveEditor();
    controller()->enterEditor();
    controller()->showOverlayIfNecessitate();
    EXPECT_EQ(controller()->overlay(), nullptr);
    release();
    EXPECT_TRUE(overlayShown());
}

struct ReleaseCase
{
    const char* name;
    bool inEditorAtRelease;
    bool shownAtRelease;
    // Whether the card is up right after the release, and after the next
    // entry into the editor.
    bool shownAfterRelease;
    // InEditorCardPutAway: the release shows the card at once and so spends the offer, and the
    // next entry shows none. OutsideTheEditor: the offer waits, and the next entry shows the card.
    bool shownAfterNextEntry;
};

class OrderDeadlineRelease : public OrderDeadline, public ::testing::WithParamInterface<ReleaseCase>
{
};

TEST_P(OrderDeadlineRelease, AllowsTheCardOnceMoreUnlessItIsUp)
{
    const ReleaseCase c = GetParam();
    controller()->enterEditor();
    ASSERT_TRUE(overlayShown());
    if (!c.shownAtRelease)
        controller()->hideOverlay();
    if (!c.inEditorAtRelease)
        controller()->leaveEditor();

    release();
    EXPECT_EQ(overlayShown(), c.shownAfterRelease);

    // In the OutsideTheEditor case the editor has already been left, so this second leave in a row
    // must do no harm.
    controller()->leaveEditor();
    controller()->enterEditor();
    EXPECT_EQ(overlayShown(), c.shownAfterNextEntry);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OrderDeadlineRelease,
    ::testing::Values(ReleaseCase{"InEditorCardPutAway", true, false, true, false},
                      ReleaseCase{"OutsideTheEditor", false, false, false, true},
                      // A release while the card is up changes nothing: the
                      // offer stays used up.
                      ReleaseCase{"CardUp", true, true, true, false}),
    [](const ::testing::TestParamInfo<ReleaseCase>& info) { return std::string(info.param.name); });

TEST_F(OrderDeadline, AReleaseAfterTheCardWasUpAllowsItAgain)
{
    controller()->enterEditor();
    // This release is lost because the card is up, so hiding the card does not bring it back. The
    // second release finds it hidden with the editor still open and shows it.
    release();
    controller()->hideOverlay();
    EXPECT_FALSE(overlayShown());
    release();
    EXPECT_TRUE(overlayShown());
}

TEST_F(OrderDeadline, TheLinkOpensTheDeadlinesPageAndPutsTheCardAway)
{
    controller()->enterEditor();
    ASSERT_TRUE(overlayShown());
    QTest::mouseClick(controller()->overlay()->linkButton(), Qt::LeftButton);
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls.first(), DEADLINES);
    EXPECT_FALSE(overlayShown());
    EXPECT_TRUE(controller()->isEditorShown());
}

TEST_F(OrderDeadline, EnteringTheEditorLeavesTheDailyReleaseRunning)
{
    QTimer* timer = controller()->releaseTimer();
    EXPECT_TRUE(timer->isActive());
    EXPECT_FALSE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), 24 * 60 * 60 * 1000);
    // A stopped timer shows whether an entry starts it anew.
    timer->stop();
    controller()->enterEditor();
    controller()->leaveEditor();
    release();
    controller()->enterEditor();
    EXPECT_FALSE(timer->isActive());
}

TEST_F(OrderDeadline, TheCardFollowsResizesOfTheMainWindowOnly)
{
    controller()->enterEditor();
    KXOverlayWidgetOrderDeadline* overlay = controller()->overlay();
    window.resize(1200, 700);
    QCoreApplication::processEvents();
    // QRect::bottomRight() lies one pixel inside the true corner: x 0 and width 10 give 9. Adding
    // (1, 1) makes up for that, so the card's corner must lie MARGIN from the window's right and
    // bottom edges.
    EXPECT_EQ(overlay->geometry().bottomRight() + QPoint(1, 1),
              QPoint(1200, 700) - QPoint(KXOverlayWidgetOrderDeadline::MARGIN, KXOverlayWidgetOrderDeadline::MARGIN));

    QWidget other;
    // Moves the card out of its corner, so that a wrong reaction to the other widget's resize
    // would show as a jump back.
    overlay->move(0, 0);
    QResizeEvent resize(QSize(300, 200), QSize(100, 100));
    QCoreApplication::sendEvent(&other, &resize);
    EXPECT_EQ(overlay->pos(), QPoint(0, 0));
}

// The site map of the last run names the page from the start on, and a site
// map without it forgets it.
TEST_F(OrderDeadline, TheDeadlinesPageIsKnownAgainAfterARestart)
{
    // Unlike reset(), this deletes the registry without emptying it, so the next instance has to
    // find the address by itself.
    KXCopsUrlRegistry::deleteInstance();
    EXPECT_TRUE(controller()->checkDeadlines());
    EXPECT_EQ(KXCopsUrlRegistry::instance()->url(KXOrderDeadlineController::KEY_XMAS), DEADLINES);

    KXCopsUrlRegistry::instance()->setUrls({{QStringLiteral("ip-help"), QUrl(QStringLiteral("http://127.0.0.1:9/hilfe"))}});
    KXCopsUrlRegistry::deleteInstance();
    EXPECT_FALSE(controller()->checkDeadlines());
    // The other address is still known, so the deadlines page is missing because the new set
    // replaced the old one, not because nothing was kept.
    EXPECT_TRUE(KXCopsUrlRegistry::instance()->hasUrl(QStringLiteral("ip-help")));
}

TEST_F(OrderDeadline, ThePriceListMenuOffersTheDeadlinesOnlyWhileThePageIsKnown)
{
    // The order matters: the last round leaves the page published, which the trigger below relies
    // on.
    for (const bool published : {false, true}) {
        publishDeadlines(published);
        std::unique_ptr<KXMenu> menu(KXApplicationFactory().createPriceListMenu());
        EXPECT_EQ(menu->actions().contains(KXActionRegistry::instance()->action(351)), published) << published;
    }
    QAction* entry = KXActionRegistry::instance()->action(351);
    // trigger() does nothing on a disabled action, so this is checked first.
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls.first(), DEADLINES);
}

#include "KXOrderDeadlineControllerTest.moc"
