/*
 * Tests the editor controller together with its canvas, its page controller, the clipboard and
 * saving. KXPhotoFunController is one shared instance that keeps its product between tests, so
 * tests hand it a fresh model and several detach it again with setModel(nullptr). Changes go in
 * through the controller or a small macro, and results are read from the model, the selection or
 * recorded signals.
 */
#include "KXAreaAbstract.h"
#include "KXGraphicsPagesView.h"
#include "KXMacroModel.h"
#include "KXModel.h"
#include "KXModelNull.h"
#include "KXPage.h"
#include "KXPageController.h"
#include "KXPageNavigationController.h"
#include "KXPhotoFunController.h"
#include "KXScene.h"

#include "KXActionRegistry.h"
#include "KXRequest.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Turns any function into a macro on the model: execute() ends up in doCoreAction, and what the
// function changes there can be undone and redone as one step.
class Change : public KXMacroModel
{
public:
    Change(KXModel* model, std::function<void()> action) : KXMacroModel(model), myAction(std::move(action)) {}

protected:
    bool doCoreAction() override
    {
        myAction();
        return true;
    }

private:
    std::function<void()> myAction;
};

KXModel* productWithPhotoAreas()
{
    auto* model = new KXModel();
    // Each left page gets a photo area above a text area, from y 100 to 700 and from 900 to 1100;
    // the right page stays empty. The tests rely on a scene having two areas.
    for (int i = 0; i < 3; ++i) {
        KXScene* scene = model->addScene();
        KXPage* page = scene->addPage(2);
        page->addArea(KXAreaTypePhoto)->setRect(QRectF(100, 100, 800, 600));
        page->addArea(KXAreaTypeText)->setRect(QRectF(100, 900, 800, 200));
        scene->addPage(4);
    }
    return model;
}
}

TEST(EditorController, BeforeAnyProductTheNullProductIsHeldAndNothingIsDirty)
{
    // Works on the shared instance as it finds it, so no product may be attached when this test
    // starts.
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    EXPECT_FALSE(editor->hasProduct());
    // Without a product the controller holds a null object instead of a null pointer, so callers
    // may ask model() for its state without checking it first.
    EXPECT_TRUE(qobject_cast<KXModelNull*>(editor->model()));
    EXPECT_FALSE(editor->model()->isModified());
    EXPECT_TRUE(editor->model()->scenes().isEmpty());
    EXPECT_EQ(editor->currentScene(), nullptr);
    EXPECT_EQ(editor->objectName(), QStringLiteral("KXPhotoFunControllerInstance"));
}

TEST(EditorController, TheCanvasShowsTheCurrentDoublePageAndItsSelection)
{
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXModel* product = productWithPhotoAreas();
    editor->setModel(product);
    // Goes to the second double page, so a canvas that simply stayed on the first one would be
    // noticed.
    editor->pageNavigationController()->gotoSceneAtIndex(1);
    KXGraphicsPagesView* canvas = editor->graphicsPagesView();
    EXPECT_EQ(canvas->currentScene(), product->scenes().at(1));
    EXPECT_EQ(canvas->visiblePages(), product->scenes().at(1)->pages());

    QSignalSpy selection(canvas, &KXGraphicsPagesView::selectedAreasChanged);
    const KXAreaAbstractList areas = product->scenes().at(1)->areas();
    editor->selectAreas({areas.at(1)});
    EXPECT_EQ(editor->selectedAreas(), KXAreaAbstractList{areas.at(1)});
    EXPECT_EQ(editor->activeArea(), areas.at(1));
    // The active page follows from the selected area, which lies on the left page.
    EXPECT_EQ(editor->activePage(), product->scenes().at(1)->leftPage());
    canvas->selectAllAreas();
    EXPECT_EQ(editor->selectedAreas(), areas);
    EXPECT_FALSE(selection.isEmpty());
    editor->setModel(nullptr);
}

TEST(EditorController, UndoAndRedoReachTheProductsHistory)
{
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXModel* product = productWithPhotoAreas();
    editor->setModel(product);
    QSignalSpy canUndo(editor, &KXPhotoFunController::canUndoChanged);
    KXAreaAbstract* area = product->scenes().at(0)->areas().first();
    // The temporary macro runs and is gone at the end of the statement; undo and redo below work
    // from the product's history, taking the angle from 30 to 0 and back.
    Change(product, [area] { area->setAngle(30); }).execute();
    ASSERT_FALSE(canUndo.isEmpty());
    // Only the last signal is checked, since the number of announcements on the way is not part of
    // the rule.
    EXPECT_TRUE(canUndo.last().at(0).toBool());
    editor->undo();
    EXPECT_EQ(area->angle(), 0);
    editor->redo();
    EXPECT_EQ(area->angle(), 30);
    editor->setModel(nullptr);
}

TEST(Canvas, ZoomIsBoundedAndAnnounced)
{
    KXGraphicsPagesView canvas;
    QSignalSpy zoom(&canvas, &KXGraphicsPagesView::zoomChanged);
    canvas.setZoomFactor(250);
    // 5000 is cut to the upper limit of 800. As that still differs from 250, it is announced as a
    // second change.
    canvas.setZoomFactor(5000);
    EXPECT_EQ(canvas.zoomFactor(), 800);
    ASSERT_EQ(zoom.count(), 2);
    EXPECT_EQ(zoom.at(0).at(0).toInt(), 250);
}

namespace {
struct ClipboardCase {
    const char* name;
    QClipboard::Mode mode;
    // A function and not a finished object, because the clipboard takes ownership of the data it
    // is given; each run needs a new one.
    std::function<QMimeData*()> content;
    bool pasteEnabled;
};

QMimeData* withText()
{
    auto* data = new QMimeData();
    data->setText(QStringLiteral("Hallo"));
    return data;
}

QMimeData* withFormat(const char* format)
{
    auto* data = new QMimeData();
    // Only the format name matters here; the single byte is there so that the data is not empty.
    data->setData(QString::fromLatin1(format), "x");
    return data;
}
}

class ClipboardChange : public ::testing::TestWithParam<ClipboardCase>
{
};

TEST_P(ClipboardChange, PasteFollowsTheApplicationClipboardOnly)
{
    QAction* paste = KXActionRegistry::instance()->action(4);
    // Starts disabled, so an enabled action afterwards must be the work of the handler.
    paste->setEnabled(false);
    QGuiApplication::clipboard()->setMimeData(GetParam().content(), QClipboard::Clipboard);
    // The handler is called directly with the mode of the case. "SelectionBuffer" does put text on
    // the clipboard, but the change is announced for the selection, so paste stays off.
    KXPhotoFunController::instance()->clipboardContentChanged(GetParam().mode);
    EXPECT_EQ(paste->isEnabled(), GetParam().pasteEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClipboardChange,
    ::testing::Values(ClipboardCase{"PlainText", QClipboard::Clipboard, withText, true},
                      ClipboardCase{"Template", QClipboard::Clipboard, [] { return withFormat("clipboard/template"); }, true},
                      ClipboardCase{"PhotoList", QClipboard::Clipboard, [] { return withFormat("brix/foto-list"); }, true},
                      ClipboardCase{"SomethingElse", QClipboard::Clipboard, [] { return withFormat("image/x-other"); }, false},
                      ClipboardCase{"SelectionBuffer", QClipboard::Selection, withText, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EditorController, LastAddedAreasAreSelectedOnceAndOnlyWhenThereAreSome)
{
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXModel* product = productWithPhotoAreas();
    editor->setModel(product);
    const KXAreaAbstractList areas = product->scenes().at(0)->areas();
    editor->selectAreas({areas.at(1)});
    // With nothing remembered the call must leave the present selection alone instead of clearing
    // it.
    editor->selectLastAddedAreas();
    EXPECT_EQ(editor->selectedAreas(), KXAreaAbstractList{areas.at(1)}) << "nothing remembered";

    editor->onAreasAddedNotified({areas.at(0)});
    editor->selectLastAddedAreas();
    EXPECT_EQ(editor->selectedAreas(), KXAreaAbstractList{areas.at(0)});
    editor->selectAreas({areas.at(1)});
    // The first call used up the remembered areas, so this one must not take the selection away
    // from the area chosen since.
    editor->selectLastAddedAreas();
    EXPECT_EQ(editor->selectedAreas(), KXAreaAbstractList{areas.at(1)}) << "already used";
    editor->setModel(nullptr);
}

TEST(EditorController, ValuesAreEqualWhenTheFirstHashsValuesAllMatch)
{
    // "b" is 0 on purpose: the other hash lacks that key, and a missing int reads as 0, so the two
    // count as equal.
    const QHash<QString, int> first{{QStringLiteral("a"), 1}, {QStringLiteral("b"), 0}};
    EXPECT_TRUE(KXPhotoFunController::areValuesEqual(first, QHash<QString, int>{{QStringLiteral("a"), 1}, {QStringLiteral("c"), 7}}))
        << "a missing key counts as an empty value; extra keys do not count";
    EXPECT_FALSE(KXPhotoFunController::areValuesEqual(first, QHash<QString, int>{{QStringLiteral("a"), 2}}));
    // An empty first hash has nothing to compare, so it equals anything; the order of the
    // arguments matters.
    EXPECT_TRUE(KXPhotoFunController::areValuesEqual(QHash<QString, int>(), first));
}

TEST(EditorController, APageChunkIsOneDoublePageMoreOrLessInOneUndoStepEach)
{
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXModel* model = productWithPhotoAreas();
    editor->setModel(model);
    QSignalSpy appended(editor->pageController(), &KXPageController::pageChunkAppended);

    editor->pageController()->appendPageChunk();
    EXPECT_EQ(model->scenes().size(), 4);
    EXPECT_EQ(appended.count(), 1);
    // The count goes from 3 to 4, then to 3 and 2. Removing must not send the appended signal, so
    // its count stays at 1.
    editor->pageController()->removeLastPageChunk();
    editor->pageController()->removeLastPageChunk();
    EXPECT_EQ(model->scenes().size(), 2);
    EXPECT_EQ(appended.count(), 1);

    // Each removal is its own step: two undos lead back to 4 double pages, and the third takes
    // back the appending, leaving 3.
    editor->undo();
    editor->undo();
    EXPECT_EQ(model->scenes().size(), 4);
    editor->undo();
    EXPECT_EQ(model->scenes().size(), 3);
    editor->setModel(nullptr);
}

// Qt's reason is English and technical: the user reads the program's German
// message, the log gets Qt's text.
TEST(EditorController, AProjectThatCannotBeWrittenIsReportedInGermanWithQtsReasonOnlyInTheLog)
{
    // Qt takes a plain function pointer as handler, so the lambda may not capture anything and the
    // list has to be static. It is cleared because it keeps its lines when the test is repeated.
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& line) { logged << line; });
    QTemporaryDir folder;
    KXModel* product = productWithPhotoAreas();
    // A folder where the file should be: not even root writes it.
    product->setFile(folder.path());
    KXPhotoFunController::instance()->setModel(product);
    // Drops prompts recorded by earlier tests, so that exactly one is expected below.
    KXRequest::clearRecording();

    EXPECT_FALSE(KXPhotoFunController::instance()->save());
    // Put back before the assertions, since a failing ASSERT leaves the function and would keep
    // the handler installed.
    qInstallMessageHandler(previous);

    const QList<KXPrompt> prompts = KXRequest::recordedPrompts();
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts.first().text.startsWith(QStringLiteral("Das Projekt konnte nicht unter")))
        << prompts.first().text.toStdString();
    EXPECT_TRUE(prompts.first().text.contains(folder.path()));
    const QStringList failures = logged.filter(QStringLiteral("saving the project failed:"));
    ASSERT_EQ(failures.size(), 1);
    // Qt's own words are in the log line, not in the message.
    const QString reason = failures.first().section(folder.path(), 1).trimmed();
    // The reason is what follows the folder's path in the log line. Every string contains the
    // empty one, so an empty reason would make the next check meaningless.
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_FALSE(prompts.first().text.contains(reason));
}
