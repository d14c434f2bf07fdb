/*
 * Checks which values the state machine behind the auto-book assistant reports to its listeners,
 * and in what order. The fixture joins an assistant, whose signals drive the machine, with the
 * state controller that holds the machine and a listener that logs each value as a short string.
 * Tests start the machine, emit signals on the assistant and compare the log with an expected
 * list. No event loop turns while signals are emitted, so the log is complete only because a
 * transition runs before the emit returns. The white-label flag lives in a process-wide object and
 * decides the customer value.
 */
#include "KXAppearanceConfig.h"
#include "KXAutoBookController.h"
#include "KXAutoBookStateController.h"
#include "KXAutoBookStateListenerAbstract.h"
#include "KXProgramModeID.h"

#include <QCoreApplication>
#include <QStateMachine>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
// Writes down every value it is told, as "C1" (customer), "I0"
// (invoked-from) or "S4" (screen).
class Recorder : public KXAutoBookStateListenerAbstract
{
public:
    void applyCustomerState() override { told << QStringLiteral("C%1").arg(customerState()); }
    void applyInvokedFromState() override { told << QStringLiteral("I%1").arg(invokedFromState()); }
    void applyScreenState() override { told << QStringLiteral("S%1").arg(screenState()); }
    QStringList told;
};

using Signal = std::function<void(KXAutoBookController&)>;

// Each constant packs one emit into a callable that takes the assistant as its argument, so the
// case table can name signals although no fixture object exists yet.
const Signal SPLIT_PAGE = [](KXAutoBookController& a) { emit a.invokedFromSplitPage(); };
const Signal NEW_PROPOSAL = [](KXAutoBookController& a) { emit a.invokedFromEditorNewProposal(); };
const Signal ADD_FOTOS = [](KXAutoBookController& a) { emit a.invokedFromEditorAddFotos(); };
const Signal CANCEL = [](KXAutoBookController& a) { emit a.cancelClicked(); };
const Signal NEXT = [](KXAutoBookController& a) { emit a.nextClicked(); };
const Signal RESET = [](KXAutoBookController& a) { emit a.resetStates(); };
const Signal SHOWS_FOTOS = [](KXAutoBookController& a) { emit a.fotoListShowsFotos(); };
const Signal SHOWS_NO_FOTOS = [](KXAutoBookController& a) { emit a.fotoListShowsNoFotos(); };
const Signal TO_CHOOSE_STYLE = [](KXAutoBookController& a) { emit a.changeScreenFromFotoListToChooseStyle(); };
const Signal TO_PREVIEW = [](KXAutoBookController& a) { emit a.changeScreenFromFotoListToStylePreview(); };
const Signal STYLE_SELECTED = [](KXAutoBookController& a) { emit a.styleSelected(); };
const Signal NO_STYLE = [](KXAutoBookController& a) { emit a.noStyleSelected(); };
const Signal CHOOSE_STYLE_TO_LIST = [](KXAutoBookController& a) { emit a.changeScreenFromChooseStyleToFotoList(); };
const Signal PREVIEW_TO_LIST = [](KXAutoBookController& a) { emit a.changeScreenFromStylePreviewToFotoList(); };

class StateMachine : public ::testing::Test
{
protected:
    // The flag is shared by the whole process; it is put back before and after, so that the
    // white-label test cannot change the customer value seen by another test.
    void SetUp() override { KXAppearanceConfig::instance()->setWhiteLabelTAV(false); }
    void TearDown() override { KXAppearanceConfig::instance()->setWhiteLabelTAV(false); }

    // Runs the machine with the recorder as its only listener; the start is
    // posted, so the initial values arrive with one turn of the event loop.
    void start()
    {
        // Registered before the run, so that the initial values land in the log too.
        states.addAutoBookStateListener(&recorder);
        states.run(&assistant, nullptr);
        QCoreApplication::processEvents();
    }
    // What the listeners were told by the given signals, one after the other.
    QStringList toldBy(const QList<Signal>& signalsInOrder)
    {
        // Drops what the start or earlier signals left in the log, so the result holds the reports
        // of this call alone.
        recorder.told.clear();
        for (const Signal& emitIt : signalsInOrder)
            emitIt(assistant);
        return recorder.told;
    }

    // Members are destroyed from the last to the first, so the assistant outlives the machine that
    // reacts to its signals.
    KXAutoBookController assistant;
    KXAutoBookStateController states;
    Recorder recorder;
};
}

TEST_F(StateMachine, TellsTheInitialValuesInRegionOrderAfterOneTurnOfTheEventLoop)
{
    states.addAutoBookStateListener(&recorder);
    states.run(&assistant, nullptr);
    EXPECT_TRUE(recorder.told.isEmpty()) << "the start is posted";
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.told, (QStringList{"C1", "I0", "S4"}));
}

TEST_F(StateMachine, AWhiteLabelProgramIsCustomerZero)
{
    // The fixture has already built the state controller, so this passes only if the flag is read
    // at the run or later.
    KXAppearanceConfig::instance()->setWhiteLabelTAV(true);
    start();
    EXPECT_EQ(recorder.told.first(), QStringLiteral("C0"));
    EXPECT_EQ(toldBy({CANCEL}).filter(QStringLiteral("C")), QStringList{"C0"})
        << "the region-level cancel enters the customer region again at its initial value";
}

TEST_F(StateMachine, TellsAListenerRegisteredTwiceTwiceAndIgnoresASecondRun)
{
    // start() registers the recorder a second time, so each of the three initial values comes in
    // twice, side by side.
    states.addAutoBookStateListener(&recorder);
    start();
    EXPECT_EQ(recorder.told, (QStringList{"C1", "C1", "I0", "I0", "S4", "S4"}));
    QStateMachine* machine = states.stateMachine();
    states.run(&assistant, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(states.stateMachine(), machine);
    // The log was not cleared in between, so still having six entries means that the second run
    // told nothing.
    EXPECT_EQ(recorder.told.size(), 6);
}

TEST_F(StateMachine, AListenerThatWentAwayIsToldNothing)
{
    Recorder gone;
    states.addAutoBookStateListener(&gone);
    states.removeAutoBookStateListener(&gone);
    start();
    // toldBy clears only the fixture's recorder, so gone.told would show a report from the start
    // as well as one from this signal.
    toldBy({SPLIT_PAGE});
    EXPECT_TRUE(gone.told.isEmpty());
}

// One row of the table. The signals in before bring the machine into position and their reports
// are thrown away; told is the exact log expected of signalsInOrder, and an empty list means that
// nothing was reported.
struct TransitionCase
{
    const char* name;
    QList<Signal> before;
    QList<Signal> signalsInOrder;
    QStringList told;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of TransitionCase; without it a failure would show the raw bytes of the row.
void PrintTo(const TransitionCase& c, std::ostream* os)
{
    *os << c.name;
}

class Transitions : public StateMachine, public ::testing::WithParamInterface<TransitionCase>
{
};

TEST_P(Transitions, TellTheEnteredValues)
{
    start();
    toldBy(GetParam().before);
    EXPECT_EQ(toldBy(GetParam().signalsInOrder), GetParam().told);
}

// S4 is the initial screen value; being invoked gives S0, photos in the list S1, the style choice
// S2 and the preview S3. StyleChoiceAndPreview begins in S1 and goes to S2, S3, back to S2 on
// noStyleSelected, then S1, S3 and S1. Cancel, next and reset while running report I0 and S4
// without a customer value, whereas cancel or next in the initial configuration also reports C1.
// The row names become test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, Transitions,
    ::testing::Values(
        TransitionCase{"SplitPageStartsInvokedFromThenScreen", {}, {SPLIT_PAGE}, {"I1", "S0"}},
        TransitionCase{"NewProposal", {}, {NEW_PROPOSAL}, {"I2", "S0"}},
        TransitionCase{"AddFotos", {}, {ADD_FOTOS}, {"I3", "S0"}},
        TransitionCase{"FotosShownOnlyFromTheEmptyPhotoList", {}, {SHOWS_FOTOS}, {}},
        TransitionCase{"FotosShown", {SPLIT_PAGE}, {SHOWS_FOTOS}, {"S1"}},
        TransitionCase{"NoStyleInTheFilledPhotoListChangesNothing", {SPLIT_PAGE, SHOWS_FOTOS}, {NO_STYLE}, {}},
        TransitionCase{"StyleChoiceAndPreview",
                       {SPLIT_PAGE, SHOWS_FOTOS},
                       {TO_CHOOSE_STYLE, STYLE_SELECTED, NO_STYLE, CHOOSE_STYLE_TO_LIST, TO_PREVIEW, PREVIEW_TO_LIST},
                       {"S2", "S3", "S2", "S1", "S3", "S1"}},
        TransitionCase{"NoFotosLeftFromEveryPhotoScreen",
                       {SPLIT_PAGE, SHOWS_FOTOS},
                       {TO_CHOOSE_STYLE, SHOWS_NO_FOTOS, SHOWS_FOTOS, TO_PREVIEW, SHOWS_NO_FOTOS},
                       {"S2", "S0", "S1", "S3", "S0"}},
        TransitionCase{"NextWhileRunningLeavesBothRegions", {NEW_PROPOSAL, SHOWS_FOTOS}, {NEXT}, {"I0", "S4"}},
        TransitionCase{"CancelWhileRunning", {SPLIT_PAGE}, {CANCEL}, {"I0", "S4"}},
        TransitionCase{"ResetWhileRunning", {ADD_FOTOS, SHOWS_FOTOS, TO_CHOOSE_STYLE}, {RESET}, {"I0", "S4"}},
        TransitionCase{"ResetInTheInitialConfigurationChangesNothing", {}, {RESET}, {}},
        TransitionCase{"CancelInTheInitialConfigurationEntersEveryRegionAgain", {}, {CANCEL}, {"C1", "I0", "S4"}},
        TransitionCase{"NextInTheInitialConfigurationEntersEveryRegionAgain", {}, {NEXT}, {"C1", "I0", "S4"}},
        TransitionCase{"ASecondStartWhileRunningChangesNothing", {SPLIT_PAGE}, {NEW_PROPOSAL}, {}}),
    [](const ::testing::TestParamInfo<TransitionCase>& info) { return std::string(info.param.name); });

TEST_F(StateMachine, TheAssistantRunsInTheEditorOutsideInvokedFromZero)
{
    // The assistant also listens to the machine it drives, which gives it the invoked-from value.
    // Editor mode is not enough while that value is 0; the split page signal makes it 1.
    states.addAutoBookStateListener(&assistant);
    start();
    assistant.onProgramModeChange(KXProgramModeEditor);
    EXPECT_FALSE(assistant.isAssistantRunning());
    emit assistant.invokedFromSplitPage();
    EXPECT_TRUE(assistant.isAssistantRunning());
    assistant.onProgramModeChange(KXProgramModeCart);
    EXPECT_FALSE(assistant.isAssistantRunning()) << "only in the editor";
}
