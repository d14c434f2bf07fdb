/*
 * Tests the content controller's handling of updates, selections, signals, portal checks and spot
 * colours through small panes derived from it. A test calls a setter or a change in the editor,
 * and counters, signal spies and recorded lines show what the controller did and in which order.
 * Timed work is awaited with a running event loop, because debounced updates and portal answers
 * arrive after the setter has returned. The editor, the portal controller, the basis settings and
 * the status repository are singletons shared by the tests, so a state changed there is put back
 * at the end.
 */
#include "KXArticleCatalogue.h"
#include "KXBasisSettings.h"
#include "KXContentController.h"
#include "KXContentListModel.h"
#include "KXDlpController.h"
#include "KXGraphicsPagesView.h"
#include "KXJigRegistry.h"
#include "KXJigStatusRepository.h"
#include "KXAreaType.h"
#include "KXModel.h"
#include "KXModelBaseSettings.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXScene.h"
#include "KXUndoController.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {
// Gives each name to both arguments of the category, so two sets built from equal names can be
// compared directly in an expectation.
KXThematicCategorySet categories(const QStringList& names)
{
    KXThematicCategorySet set;
    for (const QString& name : names)
        set.insert(KXThematicCategory(name, name));
    return set;
}

// The name is derived from the id, so article(4711, 1) is called "Artikel 4711"; two calls with
// equal arguments give two separate objects with equal values.
KXArticle article(int id, qint64 articleClass)
{
    return KXArticle(id, QStringLiteral("Artikel %1").arg(id), KXArticleClass(articleClass), 1);
}

// A pane of the backgrounds' kind whose updates are counted; a nested
// categorisation can be set off from inside an update.
class CountingPane : public KXContentController
{
public:
    // The ratio is fixed at construction and defaults to a square icon; the icon tests pass their
    // own, the other tests take the default.
    explicit CountingPane(double ratio = 1.0) : KXContentController(new KXContentListModel(), 1), myRatio(ratio) {}
    double preferedIconRatio() const override { return myRatio; }
    void setCategorySelectedByUser(const KXThematicCategory&) override {}
    using KXContentController::updateAll;

    // Counts the updates really carried out, not the calls that request one: a debounced or
    // suppressed request leaves it unchanged.
    int updates = 0;
    // Empty unless a test sets it. It runs inside the update, after the count and before the base
    // does its work, which is where a nested call can be provoked.
    std::function<void()> duringUpdate;

protected:
    // The count is raised before the hook runs, so an update that sets off others has already been
    // counted. The base comes last and still does the real work, so counting does not replace the
    // behaviour under test.
    void updateAllNow() override
    {
        ++updates;
        if (duringUpdate)
            duringUpdate();
        KXContentController::updateAllNow();
    }
    KXThematicCategorySet availableCategoriesInternal() const override { return {}; }
    // No filter is built, as the tests with this pane look at counts, signals and selections and
    // not at the rows of the list.
    KXContentFilterAbstract* createFilter(const KXCategorization&, const KXDesignElementIDSet&) const override
    {
        return nullptr;
    }

private:
    double myRatio;
};

// Differs from the counting pane by the second constructor argument, 4 instead of 1, and leaves
// the icon ratio to the base. With it an article change has to hide the download button first.
class ThemesPane : public KXContentController
{
public:
    ThemesPane() : KXContentController(new KXContentListModel(), 4) {}
    void setCategorySelectedByUser(const KXThematicCategory&) override {}

protected:
    KXThematicCategorySet availableCategoriesInternal() const override { return {}; }
    KXContentFilterAbstract* createFilter(const KXCategorization&, const KXDesignElementIDSet&) const override
    {
        return nullptr;
    }
};

// The info lines logged while it lives.
class InfoCapture
{
public:
    // The list is static and outlives the object, so it is emptied first; otherwise lines from an
    // earlier capture would be compared too. The handler found in place is kept for the
    // destructor.
    InfoCapture()
    {
        lines().clear();
        myPrevious = qInstallMessageHandler(&collect);
    }
    // Puts the earlier handler back. Captures must therefore end in the reverse order of their
    // start, which block scope gives by itself.
    ~InfoCapture() { qInstallMessageHandler(myPrevious); }
    // Static because the message handler is a plain function pointer without an instance to write
    // to. The function-local variable is created at the first call.
    static QStringList& lines()
    {
        static QStringList captured;
        return captured;
    }

private:
    // Debug lines, warnings and critical messages are dropped while a capture lives, not passed on
    // to the earlier handler; keep the captured block short so that little output is lost.
    static void collect(QtMsgType type, const QMessageLogContext&, const QString& line)
    {
        if (type == QtInfoMsg)
            lines() << line;
    }
    // Null stands for Qt's default handler, and installing null brings that one back.
    QtMessageHandler myPrevious = nullptr;
};

// Waits until the condition holds, at most the time given.
bool waitFor(const std::function<bool()>& condition, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    // A condition that already holds returns without any wait. qWait runs the event loop, so
    // timers fire and queued signals arrive between two looks; a plain sleep would hold them up
    // and the condition might never come true.
    while (!condition() && clock.elapsed() < milliseconds)
        QTest::qWait(20);
    // Asked once more, so a condition fulfilled during the last 20 ms still counts. It is
    // evaluated at least twice and must not change anything itself.
    return condition();
}
}

// Common base of most suites here. Test builds a new fixture object for each test, so the pane
// starts with no updates, no hook and no selection from an earlier one.
class ContentController : public ::testing::Test
{
protected:
    // Both singletons outlive the test. A run option left set would keep later tests from asking
    // the portal, and leftover "not known" answers would add retries to their checks. It also runs
    // after a failed assertion.
    void TearDown() override
    {
        KXBasisSettings::instance()->setRunOption(0);
        KXDlpController::instance()->answerNotKnownTimes(0);
    }
    CountingPane pane;
};

// ------------------------------------------------------------------ debounced updates

TEST_F(ContentController, ABurstOfUpdatesEndsInOneUpdateAfterTheLast)
{
    // Ten calls 100 ms apart last about a second, longer than the 700 ms that elsewhere outlast
    // the delay. A timer that was not started again by each call would fire inside the loop and
    // raise the count.
    for (int i = 0; i < 10; ++i) {
        pane.updateAll();
        QTest::qWait(100);
        // Each call within the delay starts it again.
        EXPECT_EQ(pane.updates, 0) << "after call " << i;
    }
    EXPECT_TRUE(waitFor([this] { return pane.updates > 0; }, 3000));
    // The first wait ends with the first update; this further pause gives a wrongly scheduled
    // second one time to show up.
    QTest::qWait(700);
    EXPECT_EQ(pane.updates, 1);
}

// The setter returns the mode that was in force before, hence false at the first call and true at
// the second. Callers can use that to restore the mode they found.
TEST_F(ContentController, ImmediateUpdatesRunAPendingUpdateAtOnceAndStopTheTimer)
{
    pane.updateAll();
    ASSERT_TRUE(pane.isUpdatePending());

    // Switching on carries out the waiting update inside the call: the count goes from 0 to 1 with
    // no event loop running.
    EXPECT_FALSE(pane.setUpdateAllImmediately(true));
    EXPECT_EQ(pane.updates, 1);
    EXPECT_FALSE(pane.isUpdatePending());
    pane.updateAll();
    EXPECT_EQ(pane.updates, 2);
    EXPECT_TRUE(pane.setUpdateAllImmediately(false));
    // A timer left running from the first request would fire within this pause and bring the count
    // to 3.
    QTest::qWait(700);
    EXPECT_EQ(pane.updates, 2);
}

// The guard against endless recursion is shared by the controllers, not kept per pane: an update
// of one pane holds back the update of another that is set off from within it. The selection is
// stored all the same.
TEST_F(ContentController, ANestedCategorisationIsKeptButNotUpdated)
{
    CountingPane other;
    // Without the guard the nested selection would update this pane at once, so its count of 0
    // shows the guard at work and not merely the delay.
    other.setUpdateAllImmediately(true);
    pane.setUpdateAllImmediately(true);
    const KXThematicCategorySet nested = categories({QStringLiteral("Hochzeit")});
    // The set is captured by value and the other pane by reference; both outlast the hook, which
    // stays installed until the end of the test.
    pane.duringUpdate = [&other, nested] { other.setSelectedCategories(nested); };
    {
        // The block ends the capture before the remaining checks, so their messages go to the
        // usual handler again.
        InfoCapture capture;
        pane.setSelectedCategories(categories({QStringLiteral("Urlaub")}));
        EXPECT_EQ(InfoCapture::lines(), QStringList({QStringLiteral("Update fällt aus wegen Endlosrekursion")}));
    }

    // The outer update is carried out once, and the nested one is stopped before it reaches the
    // virtual update method.
    EXPECT_EQ(pane.updates, 1);
    EXPECT_EQ(other.updates, 0);
    EXPECT_EQ(other.selectedCategories(), nested);
    // The guard is free again afterwards.
    other.setSelectedCategories(categories({QStringLiteral("Sport")}));
    EXPECT_EQ(other.updates, 1);
}

// ------------------------------------------------------------------ changes that change nothing

struct UnchangedCase
{
    const char* name;
    // Brings the pane into the starting state. It may update and emit, since the test starts
    // watching only afterwards.
    std::function<void(KXContentController&)> first;
    // The call under test, which must cause neither an update nor one of the two watched signals.
    std::function<void(KXContentController&)> again;
};

class ContentControllerUnchanged : public ContentController, public ::testing::WithParamInterface<UnchangedCase>
{
};

TEST_P(ContentControllerUnchanged, NeitherUpdatesNorTellsAnyone)
{
    GetParam().first(pane);
    // Lets the debounced update of the first step run out, so that it is part of the count taken
    // next and cannot be mistaken for an effect of the second step.
    QTest::qWait(700);
    const int before = pane.updates;
    // Both spies start after the first step, whose own signals are justified and would spoil the
    // zero counts.
    QSignalSpy icons(&pane, &KXContentController::preferedIconSizeChanged);
    QSignalSpy portal(&pane, &KXContentController::checkDownloadPortalHasElementsToDownload);

    GetParam().again(pane);

    // Looks at the timer right away; the pause and count below also find an update that took
    // another way.
    EXPECT_FALSE(pane.isUpdatePending());
    QTest::qWait(700);
    EXPECT_EQ(pane.updates, before);
    EXPECT_EQ(icons.count(), 0);
    EXPECT_EQ(portal.count(), 0);
}

// The first two cases repeat a value, the article as a new but equal object, so the comparison has
// to go by content. The third really sets something new, but the template group on its own must
// not cause an update.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentControllerUnchanged,
    ::testing::Values(
        UnchangedCase{"SameArticle", [](KXContentController& c) { c.setArticle(article(4711, 1)); },
                      [](KXContentController& c) { c.setArticle(article(4711, 1)); }},
        UnchangedCase{"SamePageType", [](KXContentController& c) { c.setPageType(8); },
                      [](KXContentController& c) { c.setPageType(8); }},
        UnchangedCase{"OnlyTheTemplateGroup", [](KXContentController&) {},
                      [](KXContentController& c) {
                          c.setSelectedTemplateCategoryGroup(categories({QStringLiteral("Kalender A")}));
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ signals

struct IconCase
{
    const char* name;
    double ratio;
    // The expected size keeps the width of 150 and divides it by the ratio for the height: a ratio
    // of 1.5 gives 150 x 100.
    QSize size;
};

class ContentControllerIcons : public ::testing::TestWithParam<IconCase>
{
};

// The pane is built here and not taken from the fixture, because its ratio belongs to the case.
// Each of the two setters announces the size once, which makes two signals.
TEST_P(ContentControllerIcons, ArticleAndPageTypeAnnounceTheIconSizeOfTheRatio)
{
    CountingPane pane(GetParam().ratio);
    QSignalSpy icons(&pane, &KXContentController::preferedIconSizeChanged);
    pane.setArticle(article(4711, 1));
    pane.setPageType(8);
    // Asserted, as the two lines below read entries 0 and 1 and would reach past the end of a
    // shorter list.
    ASSERT_EQ(icons.count(), 2);
    EXPECT_EQ(icons.at(0).at(0).toSize(), GetParam().size);
    EXPECT_EQ(icons.at(1).at(0).toSize(), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(Cases, ContentControllerIcons,
                         ::testing::Values(IconCase{"Square", 1.0, QSize(150, 150)},
                                           IconCase{"Wide", 1.5, QSize(150, 100)}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AllCase
{
    const char* name;
    // The key under which the chosen set is looked up in the selected categorization.
    int type;
    // A pointer to the setter lets one test body cover both category types.
    void (KXContentController::*select)(const KXThematicCategorySet&);
};

class ContentControllerAll : public ContentController, public ::testing::WithParamInterface<AllCase>
{
};

TEST_P(ContentControllerAll, ASetHoldingAllSelectsNothingOfItsType)
{
    KXThematicCategorySet chosen = categories({QStringLiteral("Gold")});
    (pane.*GetParam().select)(chosen);
    EXPECT_EQ(pane.selectedCategorization().value(GetParam().type), chosen);

    // The set now holds "Gold" and "all". "All" outweighs the rest, so what is stored for the type
    // is an empty set and not the two entries.
    chosen.insert(KXThematicCategory::categoryAll());
    (pane.*GetParam().select)(chosen);
    EXPECT_TRUE(pane.selectedCategorization().value(GetParam().type).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ContentControllerAll,
                         ::testing::Values(AllCase{"SpotColor", 8, &KXContentController::setSelectedSpotColorCategories},
                                           AllCase{"Primary", 16, &KXContentController::setPrimaryCategories}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContentController, ThemeContentsHideTheirDownloadButtonBeforeThePortalIsAsked)
{
    ThemesPane themes;
    // Both signals write into one list, because two separate spies would give counts but not the
    // order between them.
    QStringList order;
    QObject::connect(&themes, &KXContentController::showDownloadMore,
                     [&order](bool on) { order << QStringLiteral("show %1").arg(on); });
    QObject::connect(&themes, &KXContentController::checkDownloadPortalHasElementsToDownload,
                     [&order] { order << QStringLiteral("ask"); });
    themes.setArticle(article(4711, 1));
    // Comparing the whole list also rules out a second question to the portal or a further change
    // of the button.
    EXPECT_EQ(order, QStringList({QStringLiteral("show 0"), QStringLiteral("ask")}));
}

// ------------------------------------------------------------------ download portal

class ContentControllerRunOption : public ContentController, public ::testing::WithParamInterface<int>
{
};

// With one of these run options the button appears although no check was made, so the portal's
// count of answers has to stay where it was.
TEST_P(ContentControllerRunOption, ShowsTheDownloadButtonWithoutAskingThePortal)
{
    KXBasisSettings::instance()->setRunOption(GetParam());
    // The portal counts over the whole run of the program, so tests compare with a starting value
    // and not with zero.
    const int asked = KXDlpController::instance()->checksAnswered();
    QSignalSpy shown(&pane, &KXContentController::showDownloadMore);

    pane.setArticle(article(4711, 1));

    // The spy's wait returns true only for a signal that comes while it waits. The button is thus
    // announced after setArticle has returned, and a synchronous signal would fail here.
    ASSERT_TRUE(shown.wait(2000));
    EXPECT_TRUE(shown.last().at(0).toBool());
    // Gives a check started by mistake time to be answered and counted.
    QTest::qWait(100);
    EXPECT_EQ(KXDlpController::instance()->checksAnswered(), asked);
}

INSTANTIATE_TEST_SUITE_P(Cases, ContentControllerRunOption, ::testing::Values(8, 10));

TEST_F(ContentController, AnAnswerNotKnownIsAskedAgainUntilItIsKnown)
{
    // Checks that other panes still have under way would take the answers
    // meant for this one: let them all finish first.
    KXDlpController* portal = KXDlpController::instance();
    // Goes on until one full round leaves the count unchanged. If it reads 5 and an answer makes
    // it 6 during the round, another round follows; the start value of -1 makes sure of at least
    // one.
    for (int settled = -1; settled != portal->checksAnswered();) {
        settled = portal->checksAnswered();
        // The three steps belong together: the pause lets timers start their checks, the pool then
        // finishes them, and the last call delivers results queued for this thread.
        QTest::qWait(200);
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }
    // The next two answers are "not known" and the third is known, hence three checks in all. Set
    // only after the portal has settled, or a foreign check would use one up.
    portal->answerNotKnownTimes(2);
    const int asked = portal->checksAnswered();
    QList<QThread*> retryThreads;
    // A direct connection runs the lambda in the thread that emits, so the recorded thread is the
    // emitter's. A queued one would record the pane's thread whichever thread had emitted.
    QObject::connect(&pane, &KXContentController::checkDownloadPortalHasElementsToDownload, &pane,
                     [&retryThreads] { retryThreads << QThread::currentThread(); }, Qt::DirectConnection);
    QSignalSpy shown(&pane, &KXContentController::showDownloadMore);

    pane.setArticle(article(4711, 1));

    EXPECT_TRUE(waitFor([&] { return portal->checksAnswered() == asked + 3; }, 8000));
    // Known now: no further check follows.
    QTest::qWait(2000);
    // Still three after two more seconds: the known answer has ended the retries.
    EXPECT_EQ(portal->checksAnswered(), asked + 3);
    // The article's check and the two retries, each started in the GUI thread.
    ASSERT_EQ(retryThreads.size(), 3);
    for (QThread* thread : retryThreads)
        EXPECT_EQ(thread, qApp->thread());
    // Each of the three answers updates the button, including the two that were not known.
    EXPECT_TRUE(waitFor([&] { return shown.count() == 3; }, 2000));
}

// Checks run on the pool while the editor turns its pages; a run under
// ThreadSanitizer reports any access the two threads share unguarded.
TEST_F(ContentController, ChecksWhileTheVisiblePagesChange)
{
    // No result of a single check is compared here; the point is that reading the visible pages on
    // the pool and changing them in this thread overlap.
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    auto* product = new KXModel();
    for (int i = 0; i < 4; ++i) {
        KXScene* scene = product->addScene();
        scene->addPage(8);
        scene->addPage(8);
    }
    editor->setModel(product);
    KXDlpController* portal = KXDlpController::instance();
    const int asked = portal->checksAnswered();
    pane.setArticle(article(4711, 1));
    for (int turn = 0; turn < 20; ++turn) {
        // Emitting the signal by hand requests a check without a new article, so requests and page
        // turns alternate quickly.
        emit pane.checkDownloadPortalHasElementsToDownload();
        // The remainder walks through the four double pages in turn: 0, 1, 2, 3, then 0 again.
        editor->graphicsPagesView()->setPageBundle(product->allScenes().at(turn % 4));
        QTest::qWait(5);
    }
    EXPECT_TRUE(waitFor([&] { return portal->checksAnswered() > asked; }, 3000));
    // The pool has to be idle before the product is taken from the editor, or a check still
    // running could read pages that are going away.
    QThreadPool::globalInstance()->waitForDone();
    editor->setModel(nullptr);
}

// The pane follows the photo areas of the page the user works on and the
// style of the shown double page.
TEST_F(ContentController, FollowsThePhotoAreasOfTheActivePageAndTheStyleOfTheDoublePage)
{
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    // Wired before the product is set, so the pane takes part in the change of model and page that
    // follows.
    pane.wireController(editor, nullptr);
    auto* product = new KXModel();
    KXScene* scene = product->addScene();
    KXPage* left = scene->addPage(8);
    scene->addPage(8);
    editor->setModel(product);
    editor->graphicsPagesView()->setPageBundle(scene);

    QSignalSpy counts(&pane, &KXContentController::changeToNumberOfImageAreas);
    // How many signals the three areas cause is left open; the last one and the pane's own getter
    // must both say 3.
    for (int photos = 1; photos <= 3; ++photos)
        left->addArea(KXAreaTypePhoto);
    ASSERT_FALSE(counts.isEmpty());
    EXPECT_EQ(counts.last().at(0).toInt(), 3);
    EXPECT_EQ(pane.numberOfImageAreas(), 3);

    // From here on the spy hides the helper function of the same name, so categories(...) cannot
    // be called in the rest of this test.
    QSignalSpy categories(&pane, &KXContentController::availableCategoriesChanged);
    left->setDesignStyleID(KXDesignElementID(QStringLiteral("125115")));
    EXPECT_EQ(categories.count(), 1) << "the shown double page keeps its place: only its offer is looked at again";
    editor->setModel(nullptr);
}

// A whole book restyled in one macro: the pane looks at its offer once,
// when the outermost macro ends, and at once again for a change outside.
class ContentControllerMacro : public ContentController, public ::testing::WithParamInterface<int>
{
};

// Six pages get a new style but only the two of the first double page are shown. The pane must
// neither look six times nor look while a macro is still open.
TEST_P(ContentControllerMacro, LooksAtItsOfferOnceWhenTheMacroEnds)
{
    const int depth = GetParam();
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    pane.wireController(editor, nullptr);
    auto* product = new KXModel();
    QList<KXPage*> pages;
    for (int i = 0; i < 3; ++i) {
        KXScene* scene = product->addScene();
        pages << scene->addPage(8) << scene->addPage(8);
    }
    editor->setModel(product);
    editor->graphicsPagesView()->setPageBundle(product->allScenes().first());

    // Created after the product is shown, so announcements from the setup are not counted.
    QSignalSpy categories(&pane, &KXContentController::availableCategoriesChanged);
    KXUndoController* undo = product->undoController();
    for (int level = 0; level < depth; ++level)
        undo->beginMacro();
    for (KXPage* page : pages)
        page->setDesignStyleID(KXDesignElementID(QStringLiteral("125115")));
    // Closes all levels but the outermost. At depth 1 it does nothing; at depth 3 it ends two, and
    // the count must still be 0.
    for (int level = 1; level < depth; ++level)
        undo->endMacro();
    EXPECT_EQ(categories.count(), 0) << "nothing looked at while the macro is open";
    undo->endMacro();
    EXPECT_EQ(categories.count(), 1);

    // Another id than before, so this is a real change. With no macro open it is looked at inside
    // the call, and the count goes from 1 to 2.
    pages.first()->setDesignStyleID(KXDesignElementID(QStringLiteral("125116")));
    EXPECT_EQ(categories.count(), 2);
    editor->setModel(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Depths, ContentControllerMacro, ::testing::Values(1, 3));

// A pane whose offer is the style of the shown double page's first page.
class StylePane : public KXContentController
{
public:
    StylePane() : KXContentController(new KXContentListModel(), 1) {}
    void setCategorySelectedByUser(const KXThematicCategory&) override {}

protected:
    // Reads the style anew at each call, so the offer tells at which moment the pane looked: an
    // offer made too early would carry the old style.
    KXThematicCategorySet availableCategoriesInternal() const override
    {
        // There is no scene while the editor has no product, and a scene may have no pages yet;
        // both give an empty offer.
        KXScene* scene = currentScene();
        if (!scene || scene->pages().isEmpty())
            return {};
        return categories({scene->pages().first()->designStyleID().toString()});
    }
    KXContentFilterAbstract* createFilter(const KXCategorization&, const KXDesignElementIDSet&) const override
    {
        return nullptr;
    }
};

// NoView adds no page to the pane, ShownView adds one that is visible from the start, and
// HiddenView adds one that is shown only after the macro.
enum PaneView { NoView, ShownView, HiddenView };

// Of the dock's panes mostly one shows. A pane whose page is hidden looks at
// its offer when the page is shown, not when the macro ends; one shown, or
// without a page, looks once at the macro's end. Both offer the same.
class ContentControllerShown : public ::testing::TestWithParam<PaneView>
{
};

TEST_P(ContentControllerShown, AHiddenPaneLooksWhenShownAndOffersWhatAShownOneOffered)
{
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    StylePane pane;
    // The reference: it has no page in any of the cases, so it looks at the macro's end, and its
    // offer is what the other pane has to match.
    StylePane atOnce;
    pane.wireController(editor, nullptr);
    atOnce.wireController(editor, nullptr);
    // Declared after the panes and so destroyed before them: the panes are still there when the
    // widget goes.
    QWidget page;
    if (GetParam() != NoView)
        pane.addView(&page);
    if (GetParam() == ShownView)
        page.show();
    auto* product = new KXModel();
    QList<KXPage*> pages;
    for (int i = 0; i < 2; ++i) {
        KXScene* scene = product->addScene();
        pages << scene->addPage(8) << scene->addPage(8);
    }
    editor->setModel(product);
    editor->graphicsPagesView()->setPageBundle(product->allScenes().first());

    QSignalSpy offers(&pane, &KXContentController::availableCategoriesChanged);
    QSignalSpy offersAtOnce(&atOnce, &KXContentController::availableCategoriesChanged);
    KXUndoController* undo = product->undoController();
    undo->beginMacro();
    // Inside this loop the name means a page of the product and hides the widget declared above.
    for (KXPage* page : qAsConst(pages))
        page->setDesignStyleID(KXDesignElementID(QStringLiteral("125115")));
    undo->endMacro();
    ASSERT_EQ(offersAtOnce.count(), 1);
    const auto offered = offersAtOnce.last().at(0).value<KXThematicCategorySet>();
    EXPECT_EQ(offered, categories({QStringLiteral("125115")}));
    if (GetParam() == HiddenView) {
        EXPECT_EQ(offers.count(), 0) << "nobody sees the hidden pane";
        // The hidden pane remembers that it missed a change; this mark decides whether showing the
        // page makes it look.
        EXPECT_TRUE(pane.isStale());
        page.show();
    }
    // The three cases meet here with exactly one look each, two of them made at the macro's end
    // and the hidden one's just now.
    ASSERT_EQ(offers.count(), 1);
    EXPECT_EQ(offers.last().at(0).value<KXThematicCategorySet>(), offered);
    EXPECT_FALSE(pane.isStale());
    // The mark was cleared by the look, so another showing finds nothing to catch up on.
    page.hide();
    page.show();
    EXPECT_EQ(offers.count(), 1) << "shown again without a change, it does not look again";
    editor->setModel(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Views, ContentControllerShown, ::testing::Values(NoView, ShownView, HiddenView));

// ------------------------------------------------------------------ recycle bin and favourites

struct StatusCase
{
    const char* name;
    // Takes no argument: the action works on what was selected in the pane before.
    void (KXContentController::*action)();
    int status;
};

class ContentControllerStatus : public ContentController, public ::testing::WithParamInterface<StatusCase>
{
};

TEST_P(ContentControllerStatus, TheSelectedElementsGetTheStatus)
{
    // Each case has an id of its own, such as "status-Favourite", so the registry and repository
    // entries of the cases do not mix.
    const QString id = QStringLiteral("status-%1").arg(GetParam().name);
    // Only what can be deleted goes into the recycle bin.
    KXJigRegistry::instance()->registerJig(KXJigKey(KXDesignElementID(id)), true);
    pane.select({KXContentController::Jig{id}});

    (pane.*GetParam().action)();

    EXPECT_EQ(KXJigStatusRepository::instance()->status(KXJigKey(KXDesignElementID(id))), KXJigStatus(GetParam().status));
    // The change of status requests a debounced update, since elements may now belong in the list
    // or no longer.
    EXPECT_TRUE(pane.isUpdatePending());
    // The repository outlives the test, so the element does not keep the status 2 or 4 it was
    // given.
    KXJigStatusRepository::instance()->setStatus({KXJigKey(KXDesignElementID(id))}, KXJigStatus(1));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentControllerStatus,
    ::testing::Values(StatusCase{"Favourite", &KXContentController::markCurrentJigFavourite, 2},
                      StatusCase{"RecycleBin", &KXContentController::putSelectedJigToRecycleBin, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ spot colours

namespace {
// A pane whose content comes in gold, silver and rose gold, and for weddings.
class FoilPane : public KXContentController
{
public:
    explicit FoilPane(int jigType) : KXContentController(new KXContentListModel(), jigType) {}
    void setCategorySelectedByUser(const KXThematicCategory&) override {}

protected:
    KXThematicCategorySet availableCategoriesInternal() const override
    {
        return availableSpotColorCategoriesInternal();
    }
    // Offers three foils and one category that is no spot colour. The base has to sort out
    // "Hochzeit", and the foils the product does not print, from the spot colours it hands on.
    KXThematicCategorySet availableSpotColorCategoriesInternal() const override
    {
        KXThematicCategorySet offered;
        for (const char* foil : {"gold", "silver", "rosegold"})
            offered.insert(KXThematicCategory::fromSpotColorName(QLatin1String(foil)));
        offered.insert(KXThematicCategory(QStringLiteral("Hochzeit"), QStringLiteral("Hochzeit")));
        return offered;
    }
    KXContentFilterAbstract* createFilter(const KXCategorization&, const KXDesignElementIDSet&) const override
    {
        return nullptr;
    }
};

struct FoilCase
{
    const char* name;
    // Says whether the pane is given the article; the product carries its id in either case.
    bool articleKnown;
    bool feature;
    int jigType;
    bool released;
    // Listed in alphabetical order, as the test sorts what it finds before comparing.
    QStringList spotColorsOffered;
    bool roseGoldAmongTheCategories;
};

class ContentControllerFoils : public ::testing::TestWithParam<FoilCase>
{
protected:
    // Releases the restrictions' switch and the product from their singletons, also after a failed
    // check, so that the next case starts from the same state.
    void TearDown() override
    {
        KXModelBaseSettings::instance()->setReleaseArtworkRestrictions(false);
        KXPhotoFunController::instance()->setModel(nullptr);
    }
};
} // namespace

// The spot colours offered are those the product prints on the shown pages;
// cliparts of a foil the article does not name are not offered at all,
// designs that take the product's colour are.
TEST_P(ContentControllerFoils, OffersTheFoilsTheProductPrints)
{
    const FoilCase& given = GetParam();
    const int id = 4720;
    KXArticle book = article(id, 1);
    // Gold and silver are named but rose gold is not; this gap is what the cases turn on.
    book.setAvailableSpotColors({KXSpotColor(QStringLiteral("gold")), KXSpotColor(QStringLiteral("silver"))});
    KXArticleCatalogue::instance()->add(book);
    auto* product = new KXModel();
    product->setArticleId(id);
    product->addScene()->addPage(2);
    product->setSpotColorFeatureAvailable(given.feature);
    KXPhotoFunController::instance()->setModel(product);
    KXModelBaseSettings::instance()->setReleaseArtworkRestrictions(given.released);
    // Not wired to the editor, so whatever it learns about the product has to come from the shared
    // instances set up above.
    FoilPane pane(given.jigType);
    if (given.articleKnown)
        pane.setArticle(book);
    pane.setPageType(2);

    QStringList offered;
    for (const KXThematicCategory& category : pane.availableSpotColorCategories())
        offered << category.internalName();
    // The order within the set is not part of what is tested.
    offered.sort();
    EXPECT_EQ(offered, given.spotColorsOffered);
    EXPECT_EQ(pane.availableCategories().contains(KXThematicCategory::fromSpotColorName(QStringLiteral("rosegold"))),
              given.roseGoldAmongTheCategories);
}

// Without an article no spot colour is offered, yet rose gold stays among the categories; without
// the feature it goes from both. Kind 2 keeps the two named foils, while kind 2048 or released
// restrictions give all three.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentControllerFoils,
    ::testing::Values(
        FoilCase{"WithoutArticle", false, true, 2, false, {}, true},
        FoilCase{"WithoutTheFeature", true, false, 2, false, {}, false},
        FoilCase{"ClipartsOfPrintedFoils", true, true, 2, false,
                 {QStringLiteral("spotcolor-gold"), QStringLiteral("spotcolor-silver")}, false},
        FoilCase{"DesignStylesTakeTheProductsColour", true, true, 2048, false,
                 {QStringLiteral("spotcolor-gold"), QStringLiteral("spotcolor-rosegold"),
                  QStringLiteral("spotcolor-silver")},
                 true},
        FoilCase{"RestrictionsReleased", true, true, 2, true,
                 {QStringLiteral("spotcolor-gold"), QStringLiteral("spotcolor-rosegold"),
                  QStringLiteral("spotcolor-silver")},
                 true}),
    [](const ::testing::TestParamInfo<FoilCase>& info) { return std::string(info.param.name); });
