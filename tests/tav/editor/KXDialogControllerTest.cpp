/*
 * Checks how the dialog controller reacts to requests for editing, assistants, card names and the
 * card demo. The fixture loads a new model with one double page into the shared editor object, the
 * test calls the controller, and signal spies, recorded prompts or written files show the result.
 * Editor, application controller, article catalogue and prompt script outlive a test, so TearDown
 * takes the model out and resets the script. Spies and handlers must be in place before the call,
 * since they miss earlier signals.
 */
#include "KXActionRegistry.h"
#include "KXApplicationController.h"
#include "KXAreaAbstract.h"
#include "KXArticleCatalogue.h"
#include "KXAutoBookController.h"
#include "KXDialogController.h"
#include "KXGraphicsPagesView.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXPromptScript.h"
#include "KXScene.h"
#include "KXUndoController.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {
const int DIALOG_BOOK = 9401;
const int DIALOG_CALENDAR = 9402;
const int POSTER = 9403;
}

class DialogController : public ::testing::Test
{
protected:
    // Runs once for each suite, and the derived parameterised suites inherit it, so the same three
    // ids are added to the catalogue again.
    static void SetUpTestSuite()
    {
        // QSignalSpy stores signal arguments as QVariant, which needs the types known to the
        // meta-object system.
        qRegisterMetaType<KXAreaAbstract*>();
        qRegisterMetaType<KXDesignElementID>();
        KXArticleCatalogue* catalogue = KXArticleCatalogue::instance();
        catalogue->add(KXArticle(DIALOG_BOOK, QStringLiteral("Buch"), KXArticleClass(1), 1));
        catalogue->add(KXArticle(DIALOG_CALENDAR, QStringLiteral("Kalender"), KXArticleClass(2), 1));
        catalogue->add(KXArticle(POSTER, QStringLiteral("Poster"), KXArticleClass(0x10), 1));
    }

    void SetUp() override
    {
        KXPromptScript::reset();
        open(POSTER);
    }

    void TearDown() override
    {
        // A book assistant started here must not run on into the next test.
        editor->autoBookController()->setRunning(false);
        editor->setModel(nullptr);
        // No event loop runs between tests, so objects waiting for deleteLater() are deleted here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KXPromptScript::reset();
    }

    // Can be called again inside a test: model then points to the newest product, and the editor
    // gets it only once its article and pages are set.
    void open(int articleId)
    {
        model = new KXModel();
        model->setArticleId(articleId);
        KXScene* scene = model->addScene();
        scene->addPage(8);
        scene->addPage(8);
        editor->setModel(model);
        editor->graphicsPagesView()->setPageBundle(scene);
    }

    KXDialogController* controller() const { return editor->dialogController(); }
    KXPage* page() const { return model->firstScene()->leftPage(); }

    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXModel* model = nullptr;
};

namespace {
struct EditCase
{
    int areaType;
    bool detailsShown;
    bool contentEdited;
};
}

class EditRequest : public DialogController, public ::testing::WithParamInterface<EditCase>
{
};

TEST_P(EditRequest, ShowsTheDetailsAndOpensTheContentEditorWhereThereIsOne)
{
    KXAreaAbstract* area = page()->addArea(GetParam().areaType);
    QSignalSpy details(KXActionRegistry::instance()->action(601), &QAction::triggered);
    QSignalSpy edited(controller(), &KXDialogController::contentEditRequested);

    controller()->showEditActions(area);

    EXPECT_EQ(details.count(), GetParam().detailsShown ? 1 : 0);
    // ASSERT, because first() below must not run on an empty list.
    ASSERT_EQ(edited.count(), GetParam().contentEdited ? 1 : 0);
    if (GetParam().contentEdited) {
        EXPECT_EQ(edited.first().first().value<KXAreaAbstract*>(), area);
    }
}

INSTANTIATE_TEST_SUITE_P(AreaTypes, EditRequest,
                         ::testing::Values(EditCase{KXAreaTypePhoto, true, true}, EditCase{KXAreaTypePhotoBackground, true, true},
                                           EditCase{KXAreaTypeQRCode, true, true}, EditCase{KXAreaTypeLegacyMap, true, true},
                                           EditCase{KXAreaTypeLegacyMapBackground, true, true},
                                           EditCase{KXAreaTypeCalendarium, true, false},
                                           EditCase{KXAreaTypeClipart, true, false}, EditCase{KXAreaTypeText, false, false}));

// Three calls give one signal: the text is refused, the call without an area finds nothing
// selected, and the third takes the selected calendarium. showEditActions() sends no such signal
// for that type.
TEST_F(DialogController, EditContentTakesTheActiveAreaAndLeavesTextsAlone)
{
    KXAreaAbstract* calendarium = page()->addArea(KXAreaTypeCalendarium);
    KXAreaAbstract* text = page()->addArea(KXAreaTypeText);
    editor->graphicsPagesView()->setPageBundle(model->firstScene());
    QSignalSpy edited(controller(), &KXDialogController::contentEditRequested);

    controller()->editContent(text);
    controller()->editContent();
    editor->graphicsPagesView()->selectAreas({calendarium});
    controller()->editContent();

    ASSERT_EQ(edited.count(), 1);
    EXPECT_EQ(edited.first().first().value<KXAreaAbstract*>(), calendarium);
}

namespace {
struct AssistantCase
{
    int articleId;
    int bookAssistants;
    int calendarSelections;
};
}

class AssistantStart : public DialogController, public ::testing::WithParamInterface<AssistantCase>
{
};

TEST_P(AssistantStart, FollowsTheProductKindWithAutosaveHeldOff)
{
    open(GetParam().articleId);
    KXApplicationController* application = KXApplicationController::instance();
    // Switched on first, so that a false recorded below must come from startAssistant().
    application->setAutosaveEnabled(true);
    QList<bool> autosaveWhileStarting;
    const auto record = [&] { autosaveWhileStarting << application->autosaveEnabled(); };
    // Declared after the list that record fills, so it is destroyed first and its connections end
    // before the list is gone.
    QObject guard;
    QObject::connect(controller(), &KXDialogController::startFotoBookAssistant, &guard, record);
    QObject::connect(controller(), &KXDialogController::calendarDesignSelectionRequested, &guard, record);
    QSignalSpy book(controller(), &KXDialogController::startFotoBookAssistant);
    QSignalSpy calendar(controller(), &KXDialogController::calendarDesignSelectionRequested);

    controller()->startAssistant(KXDesignElementID());

    EXPECT_EQ(book.count(), GetParam().bookAssistants);
    EXPECT_EQ(calendar.count(), GetParam().calendarSelections);
    if (calendar.count()) {
        EXPECT_FALSE(calendar.first().first().toBool());
    }
    // Empty for the poster, which starts neither assistant; there the check after the loop is the
    // one that counts.
    for (const bool enabled : autosaveWhileStarting)
        EXPECT_FALSE(enabled);
    EXPECT_TRUE(application->autosaveEnabled());
}

INSTANTIATE_TEST_SUITE_P(Products, AssistantStart,
                         ::testing::Values(AssistantCase{DIALOG_BOOK, 1, 0}, AssistantCase{DIALOG_CALENDAR, 0, 1},
                                           AssistantCase{POSTER, 0, 0}));

// The handler asks for a second assistant while the first signal is still being delivered. Were
// that request accepted, the handler would call itself again and again instead of counting to one.
TEST_F(DialogController, AnAssistantRequestedWhileOneStartsIsIgnored)
{
    open(DIALOG_BOOK);
    int starts = 0;
    QObject guard;
    QObject::connect(controller(), &KXDialogController::startFotoBookAssistant, &guard, [&] {
        ++starts;
        controller()->startAssistant(KXDesignElementID());
    });

    controller()->startAssistant(KXDesignElementID());

    EXPECT_EQ(starts, 1);
}

class CardNaming : public DialogController, public ::testing::WithParamInterface<QString>
{
};

TEST_P(CardNaming, TheChosenNamingBecomesTheProductsAsOneStep)
{
    const QString choice = GetParam();
    KXPromptScript::answerWithChoice(choice);
    const int before = model->pageNamingStyle();

    controller()->choosePlayingcardsNamingStyle();

    const QList<KXPrompt> prompts = KXRequest::recordedPrompts();
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts.first().title, QStringLiteral("Kartennamen auswählen"));
    ASSERT_EQ(prompts.first().choices.size(), 4);
    EXPECT_EQ(prompts.first().choices.at(2).description, QStringLiteral("1A, 1B, 1C, 1D, 2A, ..."));
    EXPECT_EQ(prompts.first().choices.at(3).description, QStringLiteral("Karte 1, Karte 2, Karte 3, ..."));
    // The cancelled case skips this block, so the last line checks an unchanged style; the chosen
    // case gets there by undoing its single step.
    if (choice == QStringLiteral("Quartett")) {
        EXPECT_EQ(model->pageNamingStyle(), 0x2000);
        EXPECT_EQ(model->undoController()->steps(), 1);
        model->undoController()->undo();
    }
    EXPECT_EQ(model->pageNamingStyle(), before);
}

INSTANTIATE_TEST_SUITE_P(Answers, CardNaming, ::testing::Values(QStringLiteral("Quartett"), QStringLiteral("Abbrechen")));

namespace {
// Catches the addresses the program would hand to the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT

public slots:
    // QDesktopServices calls this by its name as text, so it has to stay a slot taking a QUrl.
    void open(const QUrl& url) { urls << url; }

public:
    QList<QUrl> urls;
};
}

TEST_F(DialogController, TheCardDemoDealsEverySecondCardThirteenToARow)
{
    QTemporaryDir resources;
    qputenv("TAV_RESOURCE_DIR", resources.path().toUtf8());
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    model = new KXModel();
    const int cards = 55;
    for (int i = 0; i < cards; ++i) {
        KXPage* card = model->addScene()->addPage(8);
        KXAreaAbstract* face = card->addArea(KXAreaTypeClipart);
        face->setRect(QRectF(QPointF(0, 0), card->size()));
        // The red part is the card's number, so one pixel tells which card lies in a cell.
        face->setCustomColor(QColor(i, 100, 200));
    }
    editor->setModel(model);

    controller()->startPlayingCardDemo();
    // Handler and variable are removed before the first ASSERT, which would leave the test at once
    // on failure.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    qunsetenv("TAV_RESOURCE_DIR");

    const QImage deck(QDir(resources.path()).filePath(QStringLiteral("freecell/plumaveri.png")));
    // 55 cards at 13 to a row need 5 rows: 5 * 315 = 1575. The width is 13 * 202 = 2626 plus 7.
    ASSERT_EQ(deck.size(), QSize(2633, 1575));
    // Samples the middle of cell k. Cell 28 is column 2, row 2, at (505, 787), and shows card 56 %
    // 55 = 1: the even cards fill cells 0 to 27, then the odd ones follow. As 55 is odd, each card
    // turns up once.
    for (int k = 0; k < cards; ++k) {
        const QPoint inCell((k % 13) * 202 + 101, (k / 13) * 315 + 157);
        EXPECT_EQ(deck.pixelColor(inCell), QColor((2 * k) % cards, 100, 200)) << "cell " << k;
    }
    // The cell after the last card, column 3 of row 4, stays transparent.
    EXPECT_EQ(deck.pixelColor(QPoint(3 * 202 + 101, 4 * 315 + 157)).alpha(), 0);
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls.first().toLocalFile(), QDir(resources.path()).filePath(QStringLiteral("freecell/index.html")));
}

#include "KXDialogControllerTest.moc"
