/*
 * Tests the decoration page against a document with a left and a right page, and at the end the
 * settings behind its automatic decoration buttons. A test puts areas on the pages, selects them
 * through the fixture or hands them to the page directly, and then reads back decorations, undo
 * steps and the refresh timer. The page reacts to content changes through that timer, so a test
 * that counts or inspects refreshes first lets pending ones run out. Dialogs are answered by a
 * callback installed beforehand, and log lines are collected from the page's creation on.
 */
#include "../editor/KXEditorAreaFixture.h"

#include "KXAreaDecorationEditor.h"
#include "KXAreaTypeTargetChoice.h"
#include "KXBorderConfigurationWidget.h"
#include "KXColorSelectionButton.h"
#include "KXDetailsWidgetDecoration.h"
#include "KXLogger.h"
#include "KXModelBaseSettings.h"
#include "KXMacro.h"
#include "KXSelectDecorationTargetsDialog.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>

namespace {
const QString DIALOG = QStringLiteral("DLG:KXSelectDecorationTargetsDialog:");

// Starts from a default decoration and alters just its border. The config is read out, changed and
// set back, so the setters work on a local object until setBorderConfig() stores it.
KXAreaDecoration redBorder()
{
    KXAreaDecoration decoration;
    KXBorderConfig border = decoration.borderConfig();
    border.setIsEnabled(true);
    border.setColor(Qt::red);
    decoration.setBorderConfig(border);
    return decoration;
}

// How the target dialog is answered, and what follows.
struct TargetCase
{
    const char* name;
    bool accepted;
    // Area types as a bit mask, checked after the whole mask has been cleared.
    int checkedTypes;
    const char* lastLine;
    int steps;
    bool otherPhotoDecorated;
};
} // namespace

class DecorationPage : public KXEditorAreaFixture
{
protected:
    void SetUp() override
    {
        KXEditorAreaFixture::SetUp();
        page = new KXDetailsWidgetDecoration(nullptr);
        // The page is the context object of the connection, so deleting it ends the logging and
        // the lambda no longer reaches `lines`.
        QObject::connect(KXLogger::instance(), &KXLogger::newLoggedLine, page,
                         [this](const QString& line) { lines << line; });
    }
    void TearDown() override
    {
        // The answerer is global, so it is removed here lest it answer a dialog of a later test.
        // The page is deleted while the base fixture's document still exists.
        KXRequest::setAnswerer(nullptr);
        delete page;
        KXEditorAreaFixture::TearDown();
    }
    // Lets the pending refresh run.
    void settle() { QTest::qWait(120); }

    KXDetailsWidgetDecoration* page = nullptr;
    QStringList lines;
};

TEST_F(DecorationPage, ABurstOfContentChangesRefreshesTheEditorOnce)
{
    KXAreaAbstract* photo = area(left, {100, 100, 200, 200});
    settle();
    select({photo});
    settle();
    // The spy starts after the selection's own refresh has run. Otherwise that timeout would be
    // counted with the one expected for the five colour changes.
    QSignalSpy refreshes(&page->refreshTimer(), &QTimer::timeout);
    for (int i = 1; i <= 5; ++i)
        photo->setCustomColor(QColor(10 * i, 0, 0));
    settle();
    EXPECT_EQ(refreshes.count(), 1);
}

TEST_F(DecorationPage, TheSameSelectionAgainChangesNothing)
{
    KXAreaAbstract* first = area(left, {100, 100, 200, 200});
    KXAreaAbstract* second = area(right, {100, 100, 200, 200});
    settle();
    select({first, second});
    // The refresh started by the selection has to finish first, or the timer would still be active
    // and the next check would fail for the wrong reason.
    settle();
    page->editorSelectionChanged({first, second});
    EXPECT_FALSE(page->refreshTimer().isActive());
    // The same two areas in reverse order count as a new selection and start the timer.
    page->editorSelectionChanged({second, first});
    EXPECT_TRUE(page->refreshTimer().isActive());
}

TEST_F(DecorationPage, AChangeWithoutSelectionIsNoUndoStep)
{
    area(left, {100, 100, 200, 200});
    page->editorSelectionChanged({});
    page->updateDecorationsInCurrentSelection(redBorder(), KXAreaDecorationPart(1));
    EXPECT_EQ(undoSteps(), 0);
}

TEST_F(DecorationPage, AChangeOfTheUserIsOneStepForAllSelectedAreas)
{
    KXAreaAbstract* first = area(left, {100, 100, 200, 200});
    KXAreaAbstract* second = area(right, {100, 100, 200, 200});
    select({first, second});
    page->updateDecorationsInCurrentSelection(redBorder(), KXAreaDecorationPart(1));
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_TRUE(first->decoration().borderConfig().isEnabled());
    EXPECT_TRUE(second->decoration().borderConfig().isEnabled());
    // The same again changes nothing: no empty step.
    page->updateDecorationsInCurrentSelection(redBorder(), KXAreaDecorationPart(1));
    EXPECT_EQ(undoSteps(), 1);
}

TEST_F(DecorationPage, AnAreaUndoneWhileShownIsNeverUsedAgain)
{
    KXAreaAbstract* created = nullptr;
    {
        // The macro makes the creation one undoable step, which undo() below takes back as a
        // whole.
        KXMacro macro(product);
        macro.beginMacro();
        created = left->addArea(KXAreaTypePhoto);
        macro.endMacro();
    }
    page->editorSelectionChanged({created});
    undo();
    // Forgetting the undone creation deletes the area.
    product->undoController()->clearUndoStack();
    // Delivers pending deferred deletions now, so the area is gone before the page looks at the
    // model again. From here on `created` must not be dereferenced.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    page->reflectChangesInModelNow();
    settle();
    page->updateDecorationsInCurrentSelection(redBorder(), KXAreaDecorationPart(1));
    EXPECT_TRUE(page->selectedAreas().isEmpty());
    EXPECT_EQ(undoSteps(), 0);
}

TEST_F(DecorationPage, AColourChosenForBordersOfTwoWidthsKeepsEachWidth)
{
    KXAreaAbstract* thin = area(left, {100, 100, 200, 200});
    KXAreaAbstract* thick = area(right, {100, 100, 200, 200});
    for (auto* dressed : {thin, thick}) {
        KXAreaDecoration decoration = redBorder();
        KXBorderConfig border = decoration.borderConfig();
        // The widths 2 and 3 make the page show a mixed width. Choosing blue must then carry over
        // the colour alone, in one undo step for both areas, and leave 2 and 3 in place.
        border.setWidth(KXDistance(dressed == thin ? 2 : 3));
        decoration.setBorderConfig(border);
        dressed->setDecoration(decoration);
    }
    select({thin, thick});
    settle();
    auto* colour = page->decorationEditor()->borderWidget()->findChild<KXColorSelectionButton*>(
        QStringLiteral("borderColorSelectionButton"));
    ASSERT_TRUE(colour);
    colour->chooseColor(Qt::blue);
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(thin->decoration().borderConfig().color(), QColor(Qt::blue));
    EXPECT_EQ(thick->decoration().borderConfig().color(), QColor(Qt::blue));
    EXPECT_EQ(thin->decoration().borderConfig().nominalWidth(), KXDistance(2));
    EXPECT_EQ(thick->decoration().borderConfig().nominalWidth(), KXDistance(3));
}

class DecorationTargets : public DecorationPage, public ::testing::WithParamInterface<TargetCase>
{
};

TEST_P(DecorationTargets, TheDialogIsLoggedAndDecidesTheCopyInOneStep)
{
    KXAreaAbstract* source = area(left, {100, 100, 200, 200});
    KXAreaAbstract* other = area(right, {100, 100, 200, 200});
    select({source});
    KXRequest::setAnswerer([](const KXPrompt& prompt) {
        auto* dialog = qobject_cast<KXSelectDecorationTargetsDialog*>(prompt.dialog);
        // A prompt from another dialog is cancelled, so it cannot pass for the expected answer.
        if (!dialog)
            return KXPromptAnswer::cancelled();
        // Unchecks every type bit first, so the dialog's preselection has no influence and exactly
        // the case's types remain.
        dialog->areaTypeChoice()->setChecked(~0, false);
        dialog->areaTypeChoice()->setChecked(GetParam().checkedTypes, true);
        return GetParam().accepted ? KXPromptAnswer::acceptedDialog() : KXPromptAnswer::cancelled();
    });
    lines.clear();
    page->changeDecorationSomewhereElse(redBorder(), KXAreaDecorationPart(1));
    // Three lines at least, so that the first, the status line and the last are different entries.
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.first(), DIALOG + QStringLiteral("SHOW"));
    EXPECT_TRUE(lines.at(1).startsWith(DIALOG + QStringLiteral("STATUS ")));
    EXPECT_EQ(lines.last(), DIALOG + QString::fromLatin1(GetParam().lastLine));
    EXPECT_EQ(undoSteps(), GetParam().steps);
    EXPECT_EQ(other->decoration().borderConfig().isEnabled(), GetParam().otherPhotoDecorated);
}

// With photos accepted, the right page's photo gets the red border in one step. Cancelling with
// the same types checked leaves it alone, so the answer decides and not the check boxes.
INSTANTIATE_TEST_SUITE_P(
    Answers, DecorationTargets,
    ::testing::Values(TargetCase{"Cancelled", false, KXAreaTypePhoto, "CANCEL", 0, false},
                      TargetCase{"AcceptedForPhotos", true, KXAreaTypePhoto, "ACCEPT", 1, true},
                      // No clipart on the pages: accepted, but nothing to change.
                      TargetCase{"AcceptedWithoutMatchingAreas", true, KXAreaTypeClipart, "ACCEPT", 0, false}),
    [](const ::testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.name); });

TEST_F(DecorationPage, TheTargetDialogWaitsForPagesAndKinds)
{
    area(left, {100, 100, 200, 200});
    KXSelectDecorationTargetsDialog dialog(nullptr, KXAreaDecorationPart(1), scene);
    EXPECT_TRUE(dialog.hasSomeSelection());
    EXPECT_EQ(dialog.effectiveAreas().size(), 1);
    dialog.areaTypeChoice()->setChecked(KXAreaTypePhoto, false);
    EXPECT_FALSE(dialog.hasSomeSelection());
}

struct AutoDecorationCase
{
    int stored;
    const char* shown;    // the button checked for the stored value
    const char* clicked;  // the button the user then clicks
    int written;
};

// GoogleTest finds this function by argument type and prints, for instance, "1 ->
// autoDecorationDefaultButton" for a failing case instead of raw bytes.
void PrintTo(const AutoDecorationCase& c, std::ostream* os)
{
    *os << c.stored << " -> " << c.clicked;
}

// `before` is initialised when the fixture object is constructed, ahead of the test body's first
// write, so TearDown() can put the user's setting back even after a failed assertion.
class AutoDecoration : public ::testing::TestWithParam<AutoDecorationCase>
{
protected:
    void TearDown() override { KXModelBaseSettings::instance()->setCurrentAutoDecorationConfig(before); }
    const int before = KXModelBaseSettings::instance()->currentAutoDecorationConfig();
};

// The decorate page's first section shows how new areas are decorated and
// stores the user's choice in the settings the area creation reads.
TEST_P(AutoDecoration, ShowsTheStoredChoiceAndStoresTheUsersOwn)
{
    KXModelBaseSettings::instance()->setCurrentAutoDecorationConfig(GetParam().stored);
    // The setting is stored before the page is built, because the matching button must be checked
    // right after construction.
    KXDetailsWidgetDecoration page(nullptr);
    auto* shown = page.findChild<QRadioButton*>(QString::fromLatin1(GetParam().shown));
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isChecked());
    auto* clicked = page.findChild<QRadioButton*>(QString::fromLatin1(GetParam().clicked));
    ASSERT_TRUE(clicked);
    clicked->click();
    EXPECT_EQ(KXModelBaseSettings::instance()->currentAutoDecorationConfig(), GetParam().written);
}

// The first three rows go round the values 1, 2, 4 and back to 1. The value 7 has no button of its
// own and is shown as none; clicking the default button then replaces it with 2.
INSTANTIATE_TEST_SUITE_P(
    Choices, AutoDecoration,
    ::testing::Values(AutoDecorationCase{1, "autoDecorationNoneButton", "autoDecorationDefaultButton", 2},
                      AutoDecorationCase{2, "autoDecorationDefaultButton", "autoDecorationDesignStyleButton", 4},
                      AutoDecorationCase{4, "autoDecorationDesignStyleButton", "autoDecorationNoneButton", 1},
                      AutoDecorationCase{7, "autoDecorationNoneButton", "autoDecorationDefaultButton", 2}));
