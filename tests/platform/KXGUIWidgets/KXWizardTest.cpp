/*
 * Leads a wizard through screens that write the calls they get into a shared journal, and checks
 * the order of those calls, the path taken and the state of the buttons. The answers of a screen
 * are plain fields, so a test can take it off the path, let it refuse Next or Finish, or make it
 * incomplete, even while the wizard is open. Tests move with next(), back(), showPage() or clicks
 * on the buttons, and then ask current() which screen is shown.
 */
#include "KXWizard.h"
#include "KXWizardScreen.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {
// A screen that records what the wizard asks of it into a shared journal.
class RecordingScreen : public KXWizardScreen
{
public:
    RecordingScreen(KXWizard* wizard, const QString& name, QStringList* journal,
                    KXWizardStatusWidget::Id id = KXWizardStatusWidget::Login)
        : KXWizardScreen(wizard, id), name(name), journal(journal)
    {
        setWidget(new QLabel(name));
    }

    bool atNext() override
    {
        // The call is recorded first, then the hook runs, then the answer is given. The hook
        // therefore sees the wizard in the middle of Next, and may still change goOn.
        journal->append(name + ":next");
        if (duringNext)
            duringNext();
        return goOn;
    }
    void atBack() override { journal->append(name + ":back"); }
    bool atShow() override
    {
        journal->append(name + ":show");
        return true;
    }
    void afterShow() override { journal->append(name + ":afterShow"); }
    bool appropriate() override { return onPath; }
    bool checkIntegrity() override { return complete; }
    bool accept() override { return mayFinish; }

    QString name;
    // Not owned, and shared by the screens of a test, so that calls to different screens stand in
    // the order in which they came.
    QStringList* journal;
    bool onPath = true;
    bool goOn = true;
    // The wizard is not told when this field changes, so tests call checkIntegrity() on it
    // afterwards to have the buttons follow.
    bool complete = true;
    bool mayFinish = true;
    std::function<void()> duringNext;
};

// Shows a wait text on Next while it works, as the order screens do.
class WaitingScreen : public RecordingScreen
{
public:
    using RecordingScreen::RecordingScreen;
    // The base class puts the wait text around the work, and atNext() with its duringNext hook
    // runs inside it, where a test can read the button.
    bool atNextWrapper() override { return atNextShowingNextButtonText(QStringLiteral("Bitte warten")); }
};

class WizardFixture : public ::testing::Test
{
protected:
    RecordingScreen* add(const QString& name, bool onPath = true,
                         KXWizardStatusWidget::Id id = KXWizardStatusWidget::Login)
    {
        auto* screen = new RecordingScreen(&wizard, name, &journal, id);
        screen->onPath = onPath;
        wizard.newScreen(screen, true);
        return screen;
    }
    QString current() const
    {
        // The cast holds because the tests add only RecordingScreen and types derived from it.
        // Without a current screen the name is empty.
        auto* screen = static_cast<RecordingScreen*>(wizard.currentScreen());
        return screen ? screen->name : QString();
    }

    KXWizard wizard{0x5500, QStringLiteral("Dia")};
    QStringList journal;
};

struct PathCase
{
    const char* name;
    QString onPath; // one letter per screen A..E: '1' on the path
    QStringList forward;
};

class WizardPath : public WizardFixture, public ::testing::WithParamInterface<PathCase>
{
};
}

TEST_P(WizardPath, NextVisitsTheScreensOnThePathInOrderAndBackReturnsTheSameWay)
{
    const PathCase& param = GetParam();
    const QStringList names = {"A", "B", "C", "D", "E"};
    for (int i = 0; i < names.size(); ++i)
        add(names[i], param.onPath[i] == QLatin1Char('1'));
    wizard.show();

    QStringList visited = {current()};
    // The first screen is already there after show(), so a path takes one step fewer than it has
    // names: for "10101" two calls of next() lead from A over C to E.
    for (int i = 1; i < param.forward.size(); ++i) {
        wizard.next();
        visited << current();
    }
    EXPECT_EQ(visited, param.forward);
    // With no further screen on the path the index is -1, and Finish takes the place of Next.
    EXPECT_EQ(wizard.indexOfNextAppropriatePage(), -1);
    EXPECT_TRUE(wizard.finishButton()->isVisibleTo(&wizard));
    EXPECT_FALSE(wizard.nextButton()->isVisibleTo(&wizard));

    QStringList backwards = {current()};
    for (int i = 1; i < param.forward.size(); ++i) {
        wizard.back();
        // Prepending turns the way back into forward order: E, then C, then A becomes A, C, E,
        // which can be compared with the same list.
        backwards.prepend(current());
    }
    EXPECT_EQ(backwards, param.forward);
    EXPECT_FALSE(wizard.backButton()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Paths, WizardPath,
    ::testing::Values(PathCase{"AllScreens", "11111", {"A", "B", "C", "D", "E"}},
                      PathCase{"SkipsScreensOffThePath", "10101", {"A", "C", "E"}},
                      PathCase{"StartsAtTheFirstScreenOnThePath", "01110", {"B", "C", "D"}},
                      PathCase{"OneScreen", "00100", {"C"}}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST_F(WizardFixture, EveryShownScreenGetsAtShowThenAfterShowAndNextAsksTheCurrentScreenFirst)
{
    add("A");
    add("B");
    wizard.show();
    wizard.next();
    EXPECT_EQ(journal, QStringList({"A:show", "A:afterShow", "A:next", "B:show", "B:afterShow"}));
}

TEST_F(WizardFixture, ARefusedNextStaysOnTheScreen)
{
    RecordingScreen* first = add("A");
    add("B");
    wizard.show();
    first->goOn = false;
    wizard.nextButton()->click();
    EXPECT_EQ(current(), "A");
    // The same button is clicked again, so a refusal must not leave it disabled: click() does
    // nothing on a disabled button.
    first->goOn = true;
    wizard.nextButton()->click();
    EXPECT_EQ(current(), "B");
}

namespace {
class WaitText : public WizardFixture, public ::testing::WithParamInterface<bool>
{
};
}

TEST_P(WaitText, NextReadsBitteWartenWhileTheScreenWorksAndItsOwnTextAfterwards)
{
    // Built by hand, because add() makes plain RecordingScreens, which show no wait text.
    auto* screen = new WaitingScreen(&wizard, "A", &journal);
    wizard.newScreen(screen, true);
    add("B");
    wizard.show();
    screen->setNextButtonText(QStringLiteral("Anmelden"));
    screen->goOn = GetParam();
    QString duringWork;
    // The wait text can be read only from inside the click; once click() returns, the button has
    // its lasting text again.
    screen->duringNext = [&] { duringWork = wizard.nextButton()->text(); };

    wizard.nextButton()->click();

    EXPECT_EQ(duringWork, "Bitte warten");
    EXPECT_EQ(current(), GetParam() ? "B" : "A");
    // Back on its own screen Next has that screen's text, on the next one the usual text.
    EXPECT_EQ(wizard.nextButton()->text(), GetParam() ? "Weiter" : "Anmelden");
    // The text belongs to the page of A and is kept there, even when the wizard has gone on to B
    // and the button reads "Weiter".
    EXPECT_EQ(wizard.nextButtonText(screen->widget()), "Anmelden");
}

INSTANTIATE_TEST_SUITE_P(Answers, WaitText, ::testing::Bool());

TEST_F(WizardFixture, NextIsEnabledExactlyWhenTheCurrentScreenIsComplete)
{
    RecordingScreen* first = add("A");
    add("B");
    first->complete = false;
    wizard.show();
    EXPECT_FALSE(wizard.nextButton()->isEnabled());
    first->complete = true;
    wizard.checkIntegrity();
    EXPECT_TRUE(wizard.nextButton()->isEnabled());
    first->complete = false;
    wizard.checkIntegrity();
    EXPECT_FALSE(wizard.nextButton()->isEnabled());
}

TEST_F(WizardFixture, JumpsByClassNameAndBackToTheFirstScreenOfAStep)
{
    add("A", true, KXWizardStatusWidget::Login);
    add("B", true, KXWizardStatusWidget::Addresses);
    // C has the same status as B but is off the path, so two steps lead from A to D.
    add("C", false, KXWizardStatusWidget::Addresses);
    add("D", true, KXWizardStatusWidget::Payment);
    wizard.show();
    wizard.next();
    wizard.next();
    EXPECT_EQ(current(), "D");
    EXPECT_EQ(wizard.statusWidget()->status(KXWizardStatusWidget::Addresses), KXWizardStatusWidget::Done);

    // Of the two screens with this status, B is the first and the one on the path, so the jump
    // from D has to end there.
    wizard.backToScreenForStatus(KXWizardStatusWidget::Addresses);
    EXPECT_EQ(current(), "B");
    // An unknown name is reported by the return value and leaves the current screen as it was.
    EXPECT_FALSE(wizard.gotoPage(QStringLiteral("NoSuchScreen")));
    EXPECT_EQ(current(), "B");
    wizard.showPage(wizard.page(0));
    EXPECT_EQ(current(), "A");
}

namespace {
struct FinishCase
{
    const char* name;
    bool mayFinish;
    QDialog::DialogCode result;
};

class WizardFinish : public WizardFixture, public ::testing::WithParamInterface<FinishCase>
{
};
}

TEST_P(WizardFinish, FinishClosesOnlyWhenTheFinalScreenAgrees)
{
    RecordingScreen* first = add("A");
    add("B");
    // A is declared the end although B follows on the path, so Finish has to be usable before the
    // last screen is reached.
    first->setFinal(true);
    first->mayFinish = GetParam().mayFinish;
    wizard.show();
    QSignalSpy finished(&wizard, &QDialog::finished);
    // A click on a disabled button does nothing, so without this check the refusing case would
    // pass without the screen ever being asked.
    ASSERT_TRUE(wizard.finishButton()->isEnabled());
    wizard.finishButton()->click();
    // The signal count is needed beside the result, since QDialog::result() is Rejected from the
    // start, also for a dialog that never closed.
    EXPECT_EQ(finished.count(), GetParam().mayFinish ? 1 : 0);
    EXPECT_EQ(wizard.result(), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Answers, WizardFinish,
                         ::testing::Values(FinishCase{"Agrees", true, QDialog::Accepted},
                                           FinishCase{"Refuses", false, QDialog::Rejected}),
                         [](const ::testing::TestParamInfo<FinishCase>& info) { return std::string(info.param.name); });

struct LastPageCase
{
    const char* name;
    bool declaredFinal;
    bool complete;
    bool finishEnabled;
};

class WizardLastPage : public WizardFixture, public ::testing::WithParamInterface<LastPageCase>
{
};

// A screen that declares itself the end keeps Next disabled and is
// finished all the same; the last page of a path waits until it is complete.
TEST_P(WizardLastPage, FinishFollowsTheDeclaredEndOrTheCompletePage)
{
    // As the only screen, A is also the last of its path, so the cases differ only in the
    // declaration and in completeness.
    RecordingScreen* last = add("A");
    last->setFinal(GetParam().declaredFinal);
    last->complete = GetParam().complete;
    wizard.show();
    wizard.checkIntegrity();
    EXPECT_TRUE(wizard.finishButton()->isVisibleTo(&wizard));
    EXPECT_EQ(wizard.finishButton()->isEnabled(), GetParam().finishEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, WizardLastPage,
    ::testing::Values(LastPageCase{"DeclaredFinal", true, false, true}, LastPageCase{"Incomplete", false, false, false},
                      LastPageCase{"Complete", false, true, true}),
    [](const ::testing::TestParamInfo<LastPageCase>& info) { return std::string(info.param.name); });

TEST_F(WizardFixture, AutoRunComesOnceTheEventLoopTurnsAndOnlyForTheScreenStillShown)
{
    struct AutoScreen : RecordingScreen
    {
        using RecordingScreen::RecordingScreen;
        bool autoRun() override
        {
            journal->append(name + ":auto");
            return true;
        }
    };
    auto* first = new AutoScreen(&wizard, "A", &journal);
    auto* second = new AutoScreen(&wizard, "B", &journal);
    wizard.newScreen(first, true);
    wizard.newScreen(second, true);
    wizard.show();
    wizard.next();
    // The automatic run waits for the event loop, which has not turned yet. By the time it does,
    // next() has already left A, so only B may be run.
    EXPECT_FALSE(journal.contains("B:auto"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(journal.contains("A:auto"));
    EXPECT_TRUE(journal.contains("B:auto"));
}

TEST(WizardOptions, SummaryBarOnlyWithoutTheNoSummaryOption)
{
    struct SummaryWizard : KXWizard
    {
        using KXWizard::KXWizard;
        // Gives the wizard a bar to show, so that only the options decide whether it appears.
        QWidget* createSummaryBar(QWidget* parent) override { return new QLabel("Summe", parent); }
    };
    QStringList journal;
    // The two values differ in the single bit 0x2000; with it set, the bar stays hidden and
    // showSummaryBar is not sent.
    for (const quint32 options : {0x5500u, 0x7500u}) {
        SummaryWizard wizard(options, QStringLiteral("Dia"));
        wizard.newScreen(new RecordingScreen(&wizard, "A", &journal), true);
        // Connected before the bar is added and the wizard shown, so that a signal from either
        // step is counted.
        QSignalSpy shown(&wizard, &KXWizardAbstract::showSummaryBar);
        wizard.addSummaryBar();
        wizard.show();
        EXPECT_EQ(wizard.summaryShouldBeVisible(), options == 0x5500u) << options;
        EXPECT_EQ(shown.count(), options == 0x5500u ? 1 : 0) << options;
    }
}

// A screen sets its page's navigation while it is built, before the wizard
// takes the page: what it set stays.
TEST_F(WizardFixture, APagesStateSetBeforeItJoinsTheWizardStays)
{
    auto* screen = new RecordingScreen(&wizard, QStringLiteral("Login"), &journal);
    wizard.setNavigationVisible(screen->widget(), false);
    wizard.newScreen(screen, true);
    add(QStringLiteral("Address"));
    add(QStringLiteral("Payment"));
    wizard.show();

    wizard.showPage(screen->widget());
    EXPECT_FALSE(wizard.nextButton()->isVisible());
    // Called directly because the button is hidden. Hiding it affects only the Login page: the way
    // on stays open, and Next is visible again on Address.
    wizard.next();
    EXPECT_EQ(current(), QStringLiteral("Address"));
    EXPECT_TRUE(wizard.nextButton()->isVisible());
}
