#include "KXAssistantBookFixture.h"

#include "KXAreaFoto.h"
#include "KXAreaType.h"
#include "KXAutoBookProposalConfig.h"
#include "KXAutoBookSettings.h"
#include "KXLogger.h"
#include "KXOrderDeadlineController.h"
#include "KXPage.h"
#include "KXProgressDialogController.h"
#include "KXUndoCommandSetPageCount.h"
#include "KXUndoController.h"

#include <QApplication>
#include <QSignalSpy>
#include <QUndoCommand>

namespace {
const QString BUILD_PROGRESS = QStringLiteral("Fotobuch wird vorbereitet");
const int PAGE_COUNT_TAB = 20;

int buildsShown()
{
    return KXProgressDialogController::openedTitles().count(BUILD_PROGRESS);
}

// A command that tells whether it was deleted.
class ProbeCommand : public QUndoCommand
{
public:
    explicit ProbeCommand(bool* deleted) : myDeleted(deleted) {}
    ~ProbeCommand() override { *myDeleted = true; }

private:
    bool* myDeleted;
};
}

class BookBuilding : public KXAssistantBookFixture
{
protected:
    void SetUp() override
    {
        // What earlier tests left scheduled (a tab left, a default style
        // after it) must not land in a build of this one.
        QTest::qWait(800);
        KXAssistantBookFixture::SetUp();
        KXProgressDialogController::clearOpenedTitles();
        KXAutoBookSettings::instance()->setLastUsedPageCount(-1);
    }
    int undoSteps() { return product->undoController()->steps(); }
};

// ---- starting for an article

struct StartCase
{
    const char* name;
    bool content;
    QString answer;
    bool starts;
    int prompts;
    bool contentLeft;
};

class StartingTheAssistant : public BookBuilding, public ::testing::WithParamInterface<StartCase>
{
};

TEST_P(StartingTheAssistant, AsksOnlyForAProductWithContentAndEmptiesItWhenAllowed)
{
    const StartCase& c = GetParam();
    if (c.content) {
        auto* area = product->pages().value(1)->addArea<KXAreaFoto>(KXAreaTypePhoto);
        area->applyFoto(KXFoto(QStringLiteral("/fotos/alt.jpg")), QPointF(), 0);
    }
    if (!c.answer.isEmpty())
        KXPromptScript::answerWithChoice(c.answer);
    const int stepsBefore = undoSteps();

    EXPECT_EQ(assistant()->initProduct(product->article(), 0, KXDesignElementID()), c.starts);
    EXPECT_EQ(KXPromptScript::promptsNamed(QStringLiteral("DlgRemoveContentFromBook")).size(), c.prompts);
    EXPECT_EQ(!product->hasOnlyEmptyPages(), c.contentLeft);
    if (!c.content) {
        EXPECT_EQ(undoSteps(), stepsBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, StartingTheAssistant,
    ::testing::Values(StartCase{"EmptyPagesAskNothingAndResetNothing", false, QString(), true, 0, false},
                      StartCase{"ContentGivenUp", true, QStringLiteral("Ohne Speichern fortfahren"), true, 1, false},
                      StartCase{"Declined", true, QStringLiteral("-"), false, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct PageCountCase
{
    const char* name;
    int lastUsed;
    int pages;
};

class StartingPageCount : public BookBuilding, public ::testing::WithParamInterface<PageCountCase>
{
};

TEST_P(StartingPageCount, TheLastUsedCountWinsUnlessNegative)
{
    KXAutoBookSettings::instance()->setLastUsedPageCount(GetParam().lastUsed);
    ASSERT_TRUE(assistant()->initProduct(product->article(), 0, KXDesignElementID()));
    EXPECT_EQ(book()->pageCount(), GetParam().pages);
}

INSTANTIATE_TEST_SUITE_P(Table, StartingPageCount,
                         ::testing::Values(PageCountCase{"NegativeUsesTheArticlesMinimum", -1, 24},
                                           PageCountCase{"LastUsed", 40, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- building

struct BuildCase
{
    const char* name;
    QString title;
    int undoSteps;
};

class BuildingTheBook : public BookBuilding, public ::testing::WithParamInterface<BuildCase>
{
};

TEST_P(BuildingTheBook, IsOneUndoStepUnderTheWaitCursorAndAnAutomaticTitleAnother)
{
    assistant()->setRunning(true);
    raise(PAGE_COUNT_TAB);
    book()->addFotos(fotos(6));
    book()->setBookTitle(GetParam().title, !GetParam().title.isEmpty());
    QList<int> cursors;
    QObject probe;
    QObject::connect(book(), &KXFotiliModel::pageCountChanged, &probe, [&cursors] {
        cursors << (QApplication::overrideCursor() ? int(QApplication::overrideCursor()->shape()) : -1);
    });
    const int stepsBefore = undoSteps();

    assistant()->buildBook(new KXUndoCommandSetPageCount(book(), 30), true);

    EXPECT_EQ(book()->pageCount(), 30);
    EXPECT_EQ(cursors, QList<int>{3});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(buildsShown(), 1);
    EXPECT_EQ(undoSteps() - stepsBefore, GetParam().undoSteps);
    EXPECT_FALSE(assistant()->isRebuildPending());
    EXPECT_FALSE(assistant()->isBuildingBook());
}

INSTANTIATE_TEST_SUITE_P(Table, BuildingTheBook,
                         ::testing::Values(BuildCase{"TitleOfTheUser", QStringLiteral("Unser Sommer"), 1},
                                           BuildCase{"AutomaticTitle", QString(), 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BookBuilding, AnAutomaticTitleNamesThePhotosFolderOnTheCover)
{
    assistant()->setRunning(true);
    raise(PAGE_COUNT_TAB);
    book()->addFotos(fotos(4));
    book()->setBookTitle(QString(), false);

    assistant()->buildBook(nullptr, false);

    EXPECT_EQ(book()->bookTitle(), QStringLiteral("Sommer am See"));
}

TEST_F(BookBuilding, ACountAppliedDuringTheBuildIsBuiltOnceAfterwards)
{
    assistant()->setRunning(true);
    raise(PAGE_COUNT_TAB);
    book()->setBookTitle(QStringLiteral("Unser Sommer"), true);
    bool applied = false;
    QObject probe;
    QObject::connect(book(), &KXFotiliModel::pageCountChanged, &probe, [&applied] {
        if (applied)
            return;
        applied = true;
        assistant()->onUserPageCountApply(40);
    });

    assistant()->buildBook(new KXUndoCommandSetPageCount(book(), 30), true);

    EXPECT_EQ(book()->pageCount(), 40);
    EXPECT_EQ(buildsShown(), 2);
    EXPECT_FALSE(assistant()->isBuildingBook());
}

TEST_F(BookBuilding, AnotherBuildAskedForDuringTheBuildStartsAfterIt)
{
    assistant()->setRunning(true);
    raise(PAGE_COUNT_TAB);
    book()->setBookTitle(QStringLiteral("Unser Sommer"), true);
    int buildsWhenMapAsked = -1;
    QObject probe;
    QObject::connect(book(), &KXFotiliModel::pageCountChanged, &probe, [&buildsWhenMapAsked] {
        if (buildsWhenMapAsked >= 0)
            return;
        buildsWhenMapAsked = buildsShown();
        assistant()->onUserAddLocrMapChange(true);
    });

    assistant()->buildBook(new KXUndoCommandSetPageCount(book(), 30), true);
    EXPECT_EQ(buildsShown(), 1);
    EXPECT_FALSE(book()->addMap());

    QTRY_VERIFY(book()->addMap());
    EXPECT_EQ(buildsWhenMapAsked, 1);
    EXPECT_EQ(buildsShown(), 2);
}

TEST_F(BookBuilding, WithoutARunningAssistantTheCommandIsDeletedAndNothingBuilt)
{
    bool deleted = false;
    const int stepsBefore = undoSteps();

    assistant()->buildBook(new ProbeCommand(&deleted), true);

    EXPECT_TRUE(deleted);
    EXPECT_EQ(undoSteps(), stepsBefore);
    EXPECT_EQ(buildsShown(), 0);
}

// ---- proposals

TEST_F(BookBuilding, AProposalWithoutFoldersAddsNothingYetAppliesTheStyleAndLeaves)
{
    assistant()->setRunning(true);
    myTabRaised = true;
    QSignalSpy left(assistant(), &KXAutoBookController::assistantLeft);
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
    const int enteredBefore = KXOrderDeadlineController::instance()->enterEditorCalls();

    assistant()->createProposal(KXAutoBookProposalConfig());

    EXPECT_TRUE(book()->fotos().isEmpty());
    EXPECT_FALSE(assistant()->isAssistantRunning());
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(KXOrderDeadlineController::instance()->enterEditorCalls(), enteredBefore + 1);
    QStringList lines;
    for (const QList<QVariant>& line : logged)
        lines << line.first().toString();
    EXPECT_TRUE(lines.filter(QStringLiteral("FBA ACTION:setdesignstyle")).size() == 1) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.filter(QStringLiteral("FBA ACTION:leaveAssistant REASON:proposalAccepted VALUE:1")).size(), 1);
}
