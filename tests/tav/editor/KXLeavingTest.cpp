/*
 * Checks what happens to the product in the editor when the user heads for the start page, the
 * photo prints, the cart or out of the program. The fixture makes the editor the current mode with
 * a clean book in it. Tests then edit or save that book, script the answers to prompts and mostly
 * call checkLeaveCondition with the target mode, where nullptr stands for quitting. The outcome is
 * read from the return value, the recorded prompts, the areas left in the product, the cart, the
 * file on disk and the logged lines. Answers and signal spies have to be in place before that
 * call. The controllers, catalogue, registry and cart are singletons shared by the tests, so SetUp
 * and TearDown bring the editor back to a known state.
 */
#include "KXApplicationController.h"
#include "KXArticleCatalogue.h"
#include "KXAreaAbstract.h"
#include "KXAreaFoto.h"
#include "KXAreaText.h"
#include "KXAutoBookController.h"
#include "KXController.h"
#include "KXDetailsDockWidgetManager.h"
#include "KXLeaveEditorWidget.h"
#include "KXLogger.h"
#include "KXMainWindow.h"
#include "KXModelCalendar.h"
#include "KXModelCard.h"
#include "KXModelSaver.h"
#include "KXOrderGroup.h"
#include "KXPage.h"
#include "KXPageNavigationController.h"
#include "KXPhotoBookFixture.h"
#include "KXPhotoFunController.h"
#include "KXPhotoFunDialogFactory.h"
#include "KXPlainModeFactory.h"
#include "KXProgramMode.h"
#include "KXProjectRegistry.h"
#include "KXPromptScript.h"
#include "KXRequestEditor.h"
#include "KXSaveInBackground.h"
#include "KXScene.h"
#include "KXUndoController.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

namespace {
// The article numbers are arbitrary to the tests but must differ, as each becomes its own
// catalogue entry in SetUp. 4715 is taken as well, by the calendar test further down.
const int BOOK = 4711;
const int MULTI_CARD = 4712;
const int SINGLE_CARD = 4713;
// Of a shipping group the price model does not know: the cart refuses it.
const int REFUSED = 4714;
const QString LEAVE_DIALOG = QStringLiteral("leaveEditorDialog");

// A book of a cover and four double pages: an empty photo area on the first
// inner page, a text on each of the first designed pages.
KXModel* fourDoublePageBook(int designedPages = 8)
{
    // Cover plus four double pages make five scenes: index 0 is the cover, index 1 holds pages 1
    // and 2, index 4 pages 7 and 8.
    KXModel* book = createPhotoBook(BOOK, 4);
    // A fresh id for each book keeps the project registry, which is shared by the tests, from
    // holding counters or orders for it from an earlier one.
    book->setProjectId(QUuid::createUuid().toString(QUuid::WithoutBraces));
    book->setTitle(QStringLiteral("Urlaub"));
    // Added before the text, so this photo area is first in the list of page 1. The stacking and
    // missing-photo tests rely on that order.
    pageNumbered(book, 1)->addArea(KXAreaTypePhoto)->setRect(QRectF(100, 100, 800, 600));
    // With the default of 8 every inner page carries a text, so no page counts as empty and the
    // cart is reached without the empty-pages question. With 2, pages 3 to 8 stay empty.
    for (int number = 1; number <= designedPages; ++number) {
        KXAreaAbstract* text = pageNumbered(book, number)->addArea(KXAreaTypeText);
        text->setRect(QRectF(100, 800, 800, 200));
        static_cast<KXAreaText*>(text)->setText(QStringLiteral("Seite %1").arg(number));
    }
    return book;
}

// Keeps the "LE: " and statistics lines in the order they were logged and drops the rest, so that
// tests can compare the whole list and notice a line too many as well as a missing one.
QStringList loggedLeaveLines(const QSignalSpy& logged)
{
    QStringList lines;
    for (const QList<QVariant>& line : logged) {
        const QString text = line.at(0).toString();
        if (text.startsWith(QLatin1String("LE: ")) || text.startsWith(QLatin1String("STATISTICS:tav")))
            lines << text;
    }
    return lines;
}

// Counts the areas over all scenes. Zero is how the tests recognise that leaving emptied the
// product, since the books used here start with at least one area.
int areaCount(const KXModel* product)
{
    int count = 0;
    for (const KXScene* scene : product->scenes())
        count += scene->areas().size();
    return count;
}
}

// The modes the editor is left for: plain ones, made once for the whole
// program, as the actions built in one test keep the application controller
// they were made with.
struct PlainModes
{
    // The members are already constructed when this body runs, so their addresses can be handed
    // out. The stack is registered before the modes are created.
    PlainModes()
    {
        KXApplicationController::instance()->setMainWidgets(nullptr, &stack);
        KXPlainModeFactory(&start, KXProgramModeStartPage).createMode();
        // The editor mode gets the real controller; the other three get bare KXController objects,
        // since only their mode ids matter as targets.
        KXPlainModeFactory(KXPhotoFunController::instance(), KXProgramModeEditor).createMode();
        KXPlainModeFactory(&cart, KXProgramModeCart).createMode();
        KXPlainModeFactory(&prints, KXProgramModeFotos).createMode();
    }
    QStackedWidget stack;
    KXController start{nullptr, "start"};
    KXController cart{nullptr, "cart"};
    KXController prints{nullptr, "prints"};
};

// The editor mode current with a book in it.
class Leaving : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Built in the first SetUp and not at namespace scope, because a QStackedWidget needs the
        // QApplication to exist. It is never deleted, so the controllers stay valid for as long as
        // the program runs.
        static PlainModes* modes = new PlainModes();
        Q_UNUSED(modes)
        KXArticleCatalogue::instance()->add(KXArticle(BOOK, QStringLiteral("Fotobuch"), KXArticleClass(1), 1));
        // Differs from the book's entry in number, title and the last argument, 999 in place of 1,
        // which is the shipping group that makes the cart refuse it.
        KXArticleCatalogue::instance()->add(KXArticle(REFUSED, QStringLiteral("Fremd"), KXArticleClass(1), 999));
        KXArticleCatalogue::instance()->add(KXArticle(MULTI_CARD, QStringLiteral("Kartenset"), KXArticleClass(8), 1));
        KXArticleCatalogue::instance()->add(KXArticle(SINGLE_CARD, QStringLiteral("Karte"), KXArticleClass(8), 1));
        // A test may end in another mode, as the last one here ends on the start page, so each
        // test first returns to the editor. The assertion stops the test early if that switch is
        // refused.
        ASSERT_TRUE(application->changeTo(KXProgramModeEditor));
        product = fourDoublePageBook();
        editor->setModel(product);
        // Has to follow setModel, so that a test starts clean whatever loading the book did to the
        // dirty flag. Tests that want a dirty editor call edit().
        editor->setModelDirty(false);
        KXPromptScript::reset();
    }
    void TearDown() override
    {
        KXPromptScript::reset();
        // The assistant tests set these two flags on a controller that outlives them. Left set,
        // they would make the next test start with a running assistant and skip the leave dialog.
        editor->autoBookController()->setRunning(false);
        editor->autoBookController()->setQuitUserConfirmed(false);
        editor->setModel(nullptr);
        // Objects passed to deleteLater() go only when their DeferredDelete events are delivered.
        // No event loop runs between tests, so the events are delivered by hand here, before the
        // background saver is dropped.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KXSaveInBackground::deleteInstance();
    }
    // Turns an id into the mode object checkLeaveCondition expects. Quitting has no mode, so those
    // tests pass nullptr instead.
    KXProgramModeAbstract* mode(KXProgramModeID id) { return application->programMode(id); }
    // The product as a saved project; saving again writes its new title.
    void saveToFolder()
    {
        QString error;
        // A failed ASSERT returns from this helper only. The test is marked as failed, but its
        // body goes on after the call.
        ASSERT_TRUE(KXModelSaver::save(*product, folder.filePath(QStringLiteral("urlaub.vbk")), &error)) << error.toStdString();
        product->setFile(folder.filePath(QStringLiteral("urlaub.vbk")));
        // Renamed after the save, never before: the file still says "Urlaub", so finding "Urlaub
        // am Meer" in it proves a second save. The renaming must not make the editor dirty, as the
        // clean cases call this and expect no question.
        product->setTitle(QStringLiteral("Urlaub am Meer"));
    }
    // Searches the raw bytes of the file, so it depends on the title being stored there as plain
    // text. A file that cannot be opened also counts as not saved again.
    bool savedAgain() const
    {
        QFile file(product->file());
        return file.open(QIODevice::ReadOnly) && file.readAll().contains("Urlaub am Meer");
    }
    // A change the user made: one undo step, the editor dirty.
    void edit()
    {
        // The command has no redo or undo of its own, so the undo stack and the dirty flag change
        // while the areas stay as they were. Tests can therefore compare area counts from before
        // and after.
        editor->currentUndoController()->pushMergeable(new QUndoCommand(QStringLiteral("Änderung")));
        ASSERT_TRUE(editor->isDirty());
    }
    int cartItems() const { return KXOrderGroup::instance()->allActiveOrderItems().size(); }

    KXApplicationController* application = KXApplicationController::instance();
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    // The product the helpers work on. A test that puts another model into the editor must point
    // this at it too, or saveToFolder() and savedAgain() would go on using the old one.
    KXModel* product = nullptr;
    // A new directory for each test, removed with the fixture object, so a file saved by one test
    // cannot satisfy savedAgain() in another.
    QTemporaryDir folder;
};

// ---- the leave question and what its answers do

struct LeaveCase
{
    const char* name;
    // Decides what the answers mean: 2 is "Speichern" on the way to the start page but "Nur in den
    // Warenkorb legen" on the way to the cart, and 3 is offered only for the start page.
    KXProgramModeID target;
    bool dirty;
    // The value chosen in the leave dialog; 0 closes it.
    int answer;
    bool leaves;
    // True when no area is left on any scene; false demands the very count from before, so a
    // partly emptied product fails either way.
    bool emptied;
    // Whether the check itself put the product into the cart. A clean product on its way there is
    // let through without being inserted.
    bool intoCart;
    bool saved;
    QString logLine;
};

// GoogleTest finds this overload by the argument's type and prints the case name in failure
// messages instead of a dump of the struct's bytes.
void PrintTo(const LeaveCase& c, std::ostream* os)
{
    *os << c.name;
}

class LeaveQuestion : public Leaving, public ::testing::WithParamInterface<LeaveCase> {};

// Runs one row of the table: a saved book, dirty or not, one scripted answer to the leave dialog,
// then each effect checked by itself. Any other prompt is cancelled.
TEST_P(LeaveQuestion, DecidesWhatHappensToTheProduct)
{
    const LeaveCase& c = GetParam();
    saveToFolder();
    if (c.dirty)
        edit();
    KXRequest::setAnswerer([&c](const KXPrompt& prompt) {
        return prompt.objectName == LEAVE_DIALOG ? KXPromptAnswer::chose(c.answer) : KXPromptAnswer::cancelled();
    });
    const int areasBefore = areaCount(product);
    // Created after saving and editing, so that only lines logged by the leave check itself are
    // collected.
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);

    EXPECT_EQ(editor->checkLeaveCondition(mode(c.target)), c.leaves);

    EXPECT_EQ(KXPromptScript::promptsNamed(LEAVE_DIALOG).size(), c.dirty ? 1 : 0);
    EXPECT_EQ(areaCount(product), c.emptied ? 0 : areasBefore);
    EXPECT_EQ(cartItems(), c.intoCart ? 1 : 0);
    EXPECT_EQ(savedAgain(), c.saved);
    // M is the number of the target mode and OK tells whether the editor is left: 4 is the cart, 1
    // the start page, 8 the photo prints. "LE: M=1 OK=0" is thus a start page not reached.
    EXPECT_EQ(loggedLeaveLines(logged), QStringList{c.logLine});
    // Compares the number of all recorded prompts with the same value as the leave dialog alone,
    // so an extra question under any other name fails the case.
    EXPECT_EQ(KXRequest::recordedPrompts().size(), c.dirty ? 1 : 0) << "no other question";
}

// The last argument names each case after its row. GoogleTest accepts only letters, digits and
// underscores there and demands unique names, so a new row must keep to that.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeaveQuestion,
    ::testing::Values(
        LeaveCase{"CleanToCartWithoutQuestion", KXProgramModeCart, false, 0, true, false, true, false, "LE: M=4 OK=1"},
        LeaveCase{"CleanToStartPageEmpties", KXProgramModeStartPage, false, 0, true, true, false, false,
                  "LE: M=1 OK=1"},
        LeaveCase{"CleanToPhotoPrintsEmpties", KXProgramModeFotos, false, 0, true, true, false, false,
                  "LE: M=8 OK=1"},
        LeaveCase{"DirtyToStartPageIntoCartAndSaved", KXProgramModeStartPage, true, 1, true, false, true, true,
                  "LE: M=1 OK=1"},
        LeaveCase{"DirtyToStartPageSavedAndEmptied", KXProgramModeStartPage, true, 2, true, true, false, true,
                  "LE: M=1 OK=1"},
        LeaveCase{"DirtyToStartPageNotSavedIsEmptied", KXProgramModeStartPage, true, 3, true, true, false, false,
                  "LE: M=1 OK=1"},
        LeaveCase{"DirtyToStartPageClosedStays", KXProgramModeStartPage, true, 0, false, false, false, false,
                  "LE: M=1 OK=0"},
        LeaveCase{"DirtyToCartIntoCartAndSaved", KXProgramModeCart, true, 1, true, false, true, true, "LE: M=4 OK=1"},
        LeaveCase{"DirtyToCartOnlyIntoCart", KXProgramModeCart, true, 2, true, false, true, false, "LE: M=4 OK=1"},
        LeaveCase{"DirtyToCartClosedStays", KXProgramModeCart, true, 0, false, false, false, false, "LE: M=4 OK=0"}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

struct DialogCase
{
    const char* name;
    KXProgramModeID target;
    QList<KXPromptChoice> choices;
};

void PrintTo(const DialogCase& c, std::ostream* os)
{
    *os << c.name;
}

class LeaveDialog : public Leaving, public ::testing::WithParamInterface<DialogCase> {};

// Cancels the dialog at once and inspects what was recorded of it. The result of the check is
// ignored here, as the abort test below covers it.
TEST_P(LeaveDialog, OffersItsPossibilitiesInOrder)
{
    edit();
    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::cancelled(); });
    editor->checkLeaveCondition(mode(GetParam().target));
    const QList<KXPrompt> shown = KXPromptScript::promptsNamed(LEAVE_DIALOG);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first().title, QStringLiteral("Editor verlassen"));
    EXPECT_EQ(shown.first().text, QStringLiteral("Gestaltung des Produktes abschließen."));
    EXPECT_EQ(shown.first().extraText, QStringLiteral("Klicken Sie auf die gewünschte Vorgehensweise."));
    EXPECT_EQ(shown.first().options, 6);
    const QList<KXPromptChoice> expected = GetParam().choices;
    // Must stop the test on a difference, since the loop indexes the shown choices by the expected
    // count and would read past a shorter list.
    ASSERT_EQ(shown.first().choices.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const KXPromptChoice& choice = shown.first().choices.at(i);
        EXPECT_EQ(choice.value, expected.at(i).value) << i;
        EXPECT_EQ(choice.label, expected.at(i).label) << i;
        EXPECT_EQ(choice.description, expected.at(i).description) << i;
        EXPECT_EQ(choice.objectName, expected.at(i).objectName) << i;
    }
}

// Both leave dialogs may be put off with their button "Abbrechen": the
// product stays in the editor, untouched.
TEST_P(LeaveDialog, IsCancelledByItsAbortButton)
{
    saveToFolder();
    edit();
    const int areasBefore = areaCount(product);
    bool clicked = false;
    KXRequest::setAnswerer([&clicked](const KXPrompt& prompt) {
        auto* dialog = qobject_cast<QDialog*>(prompt.dialog);
        if (prompt.objectName != LEAVE_DIALOG || !dialog)
            return KXPromptAnswer::cancelled();
        QPushButton* abort = nullptr;
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Abbrechen"))
                abort = button;
        // Without the button there is nothing to click and exec() would block for ever, so the
        // dialog is not run. The flag stays false and the check on it fails with its message.
        if (!abort)
            return KXPromptAnswer::chose(3);
        // Queued, because exec() blocks: the call waits until the dialog's event loop delivers it,
        // when the dialog is already shown. Called directly, the click would come before exec().
        QMetaObject::invokeMethod(abort, [abort, &clicked] {
            // Read before the click, which closes the dialog and would hide the button.
            clicked = abort->isVisible();
            abort->click();
        }, Qt::QueuedConnection);
        return dialog->exec() == QDialog::Accepted ? KXPromptAnswer::chose(3) : KXPromptAnswer::cancelled();
    });
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);

    EXPECT_FALSE(editor->checkLeaveCondition(mode(GetParam().target)));

    EXPECT_TRUE(clicked) << "no visible button \"Abbrechen\"";
    EXPECT_EQ(areaCount(product), areasBefore);
    EXPECT_EQ(cartItems(), 0);
    EXPECT_FALSE(savedAgain());
    // The mode number is taken from the target itself, so both dialogs share this check: 1 for the
    // start page, 4 for the cart.
    EXPECT_EQ(loggedLeaveLines(logged),
              QStringList{QStringLiteral("LE: M=%1 OK=0").arg(int(GetParam().target))});
}

namespace {
// The first choice of both dialogs, with the same text, value and object name. The lists part only
// after it.
const KXPromptChoice INTO_CART_AND_SAVE{QStringLiteral("In den Warenkorb legen und speichern"),
                                        QStringLiteral("Ihr gestaltetes Produkt wird in den Warenkorb gelegt und "
                                                       "gespeichert."),
                                        1, QStringLiteral("putIntoCartAndSaveButton")};
const QString SAVE_TEXT = QStringLiteral("Gespeicherte Produkte können Sie über die Schaltfläche \"Datei\" wieder laden.");
const QString CART_ONLY_TEXT = QStringLiteral("Ihr Produkt wird nur in den Warenkorb gelegt und nicht vorher gespeichert.");
}

// The second label of each dialog is padded with blanks to the length of its description, and the
// comparison includes those blanks: "Speichern" has 9 characters and is filled up to
// SAVE_TEXT.size(). A change to the description therefore changes the expected label too.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeaveDialog,
    ::testing::Values(
        DialogCase{"ToStartPage",
                   KXProgramModeStartPage,
                   {INTO_CART_AND_SAVE,
                    {QStringLiteral("Speichern").leftJustified(SAVE_TEXT.size()), SAVE_TEXT, 2,
                     QStringLiteral("saveButton")},
                    {QStringLiteral("Nicht speichern"), QStringLiteral("Hiermit gehen alle Änderungen verloren."), 3,
                     QStringLiteral("dontSaveButton")}}},
        DialogCase{"ToCart",
                   KXProgramModeCart,
                   {INTO_CART_AND_SAVE,
                    {QStringLiteral("Nur in den Warenkorb legen").leftJustified(CART_ONLY_TEXT.size()),
                     CART_ONLY_TEXT, 2, QStringLiteral("putIntoCartAndDontSaveButton")}}}),
    [](const ::testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

// ---- quitting, abandoned products and the assistant

struct QuitCase
{
    const char* name;
    QMessageBox::StandardButton answer;
    bool leaves;
    // Whether the file has the new title afterwards. "Discard" leaves without it, "Cancel" neither
    // leaves nor saves.
    bool saved;
};

void PrintTo(const QuitCase& c, std::ostream* os)
{
    *os << c.name;
}

class Quitting : public Leaving, public ::testing::WithParamInterface<QuitCase> {};

// Quitting asks the plain save question instead of the leave dialog. Unlike the way to the start
// page it never empties the product or fills the cart, not even on "Discard".
TEST_P(Quitting, AsksToSaveKeepsTheProductAndLogsNoMode)
{
    saveToFolder();
    edit();
    KXRequest::queueAnswer(KXPromptAnswer::pressed(GetParam().answer));
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
    const int areas = areaCount(product);

    EXPECT_EQ(editor->checkLeaveCondition(nullptr), GetParam().leaves);
    EXPECT_EQ(KXPromptScript::promptsNamed(QStringLiteral("DlgSaveChanges")).size(), 1);
    EXPECT_EQ(savedAgain(), GetParam().saved);
    EXPECT_EQ(areaCount(product), areas);
    EXPECT_EQ(cartItems(), 0);
    // With no target mode the line carries -1, so "Save" and "Discard" give "LE: M=-1 OK=1" and
    // "Cancel" gives "LE: M=-1 OK=0".
    EXPECT_EQ(loggedLeaveLines(logged), QStringList{QStringLiteral("LE: M=-1 OK=%1").arg(GetParam().leaves ? 1 : 0)});
}

INSTANTIATE_TEST_SUITE_P(Cases, Quitting,
                         ::testing::Values(QuitCase{"Save", QMessageBox::Save, true, true},
                                           QuitCase{"Discard", QMessageBox::Discard, true, false},
                                           QuitCase{"Cancel", QMessageBox::Cancel, false, false}),
                         [](const ::testing::TestParamInfo<QuitCase>& info) { return std::string(info.param.name); });

// Leaving puts empty photo areas below the others; an editor that stays
// keeps its areas as they were stacked, or other areas would cover them.
struct StackingCase
{
    const char* name;
    // None: quitting.
    KXProgramModeID target;
    // To the save question of quitting, and the choice of the leave dialog (0 closes it).
    QMessageBox::StandardButton saveAnswer;
    int leaveChoice;
    bool leaves;
};

void PrintTo(const StackingCase& c, std::ostream* os)
{
    *os << c.name;
}

class AreaStacking : public Leaving, public ::testing::WithParamInterface<StackingCase> {};

// Only quitting serves as the case that leaves, because there the areas survive and their order
// can still be read. The other rows stay in the editor and must find the list untouched.
TEST_P(AreaStacking, ChangesOnlyWhenTheEditorIsLeft)
{
    const StackingCase& c = GetParam();
    saveToFolder();
    KXPage* page = pageNumbered(product, 1);
    KXAreaAbstract* emptyOnTop = page->addArea(KXAreaTypePhoto);
    // Spans 50 to 950 both ways, so it covers the first photo area (100 to 900 by 100 to 700) and
    // most of the text (100 to 900 by 800 to 1000). Its place in the stack thus matters to the
    // user.
    emptyOnTop->setRect(QRectF(50, 50, 900, 900));
    const KXAreaAbstractList stacked = page->areas();
    // From bottom to top: the book's empty photo area, its text, then the new empty one. The
    // indices used below depend on these three.
    ASSERT_EQ(stacked.size(), 3);
    edit();
    KXRequest::setAnswerer([&c](const KXPrompt& prompt) {
        return prompt.objectName == LEAVE_DIALOG ? KXPromptAnswer::chose(c.leaveChoice)
                                                 : KXPromptAnswer::pressed(c.saveAnswer);
    });

    EXPECT_EQ(editor->checkLeaveCondition(c.target == KXProgramModeNone ? nullptr : mode(c.target)), c.leaves);

    // Both empty photo areas end below the text and keep their order among themselves: photo,
    // text, new becomes photo, new, text.
    const KXAreaAbstractList emptyFirst{stacked.at(0), emptyOnTop, stacked.at(1)};
    EXPECT_EQ(page->areas(), c.leaves ? emptyFirst : stacked);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AreaStacking,
    ::testing::Values(StackingCase{"QuitSaved", KXProgramModeNone, QMessageBox::Save, 0, true},
                      StackingCase{"QuitCancelled", KXProgramModeNone, QMessageBox::Cancel, 0, false},
                      StackingCase{"StartPageClosed", KXProgramModeStartPage, QMessageBox::Cancel, 0, false},
                      StackingCase{"CartClosed", KXProgramModeCart, QMessageBox::Cancel, 0, false}),
    [](const ::testing::TestParamInfo<StackingCase>& info) { return std::string(info.param.name); });

// The edit would normally bring up the leave dialog and a log line. The abandoned flag overrides
// both, and the areas stay, although the start page is a target that empties a clean product.
TEST_F(Leaving, AnAbandonedProductLeavesWithoutQuestionLineOrRegistryEntry)
{
    edit();
    product->setHasBeenAbandoned(true);
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
    EXPECT_TRUE(editor->checkLeaveCondition(mode(KXProgramModeStartPage)));
    EXPECT_TRUE(KXRequest::recordedPrompts().isEmpty());
    EXPECT_TRUE(loggedLeaveLines(logged).isEmpty());
    EXPECT_EQ(KXProjectRegistry::instance()->leftEditorCounter(product->projectId()), 0);
    EXPECT_GT(areaCount(product), 0);
}

TEST_F(Leaving, LeavingRecordsTheProjectAndAnOrderedOneLogsItsOrder)
{
    KXProjectRegistry* registry = KXProjectRegistry::instance();
    registry->setOrderIdForProject(product->projectId(), KXOrderId(QStringLiteral("ab12")), QDate(2026, 12, 18),
                                   QDate(2026, 12, 22));
    // The page must be chosen before leaving, as the registry keeps the index current at that
    // moment; 3 is expected back below.
    editor->pageNavigationController()->gotoSceneAtIndex(3);
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
    ASSERT_TRUE(editor->checkLeaveCondition(mode(KXProgramModeStartPage)));
    // The parentheses around the list are needed: the macro would otherwise take the comma between
    // the braces for the end of an argument. The order line must come after the leave line.
    EXPECT_EQ(loggedLeaveLines(logged),
              (QStringList{QStringLiteral("LE: M=1 OK=1"),
                           QStringLiteral("STATISTICS:tav ACTION:openedAfterOrdering ORDERID:ab12 MINDATE:2026-12-18 "
                                          "MAXDATE:2026-12-22")}));
    EXPECT_EQ(registry->leftEditorCounter(product->projectId()), 1);
    EXPECT_EQ(registry->lastLeftArticle(product->projectId()), product->orderTxtName());
    EXPECT_EQ(registry->lastKnownPageIndexWorkedOn(product->projectId()), 3);
}

struct AssistantCase
{
    const char* name;
    bool quitConfirmed;
    bool answer;
    // How many prompts may appear in all: none if the user has already confirmed quitting the
    // assistant, otherwise the one about discarding its proposal.
    int questions;
    bool leaves;
};

void PrintTo(const AssistantCase& c, std::ostream* os)
{
    *os << c.name;
}

class LeavingTheAssistant : public Leaving, public ::testing::WithParamInterface<AssistantCase> {};

// The editor is dirty, yet a running assistant replaces the leave dialog with its own yes or no
// question. In the first case the queued answer is simply not used, as nothing is asked.
TEST_P(LeavingTheAssistant, GivesUpItsProposalOnlyWithTheUsersWord)
{
    edit();
    editor->autoBookController()->setRunning(true);
    editor->autoBookController()->setQuitUserConfirmed(GetParam().quitConfirmed);
    KXRequest::queueAnswer(KXPromptAnswer::pressed(GetParam().answer ? QMessageBox::Yes : QMessageBox::No));
    EXPECT_EQ(editor->checkLeaveCondition(mode(KXProgramModeFotos)), GetParam().leaves);
    EXPECT_EQ(KXRequest::recordedPrompts().size(), GetParam().questions);
    EXPECT_TRUE(KXPromptScript::promptsNamed(LEAVE_DIALOG).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, LeavingTheAssistant,
                         ::testing::Values(AssistantCase{"QuitConfirmedAsksNothing", true, false, 0, true},
                                           AssistantCase{"DiscardAccepted", false, true, 1, true},
                                           AssistantCase{"DiscardRefused", false, false, 1, false}),
                         [](const ::testing::TestParamInfo<AssistantCase>& info) {
                             return std::string(info.param.name);
                         });

// Two ways out are tried, the start page and then the photo prints, and together they may give
// only the one line for the home page.
TEST_F(Leaving, TheRunningAssistantLogsHowItWasLeftByCartOrHomePage)
{
    editor->autoBookController()->setRunning(true);
    editor->autoBookController()->setQuitUserConfirmed(true);
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
    editor->checkLeaveCondition(mode(KXProgramModeStartPage));
    editor->checkLeaveCondition(mode(KXProgramModeFotos));
    QStringList assistantLines;
    for (const QList<QVariant>& line : logged)
        if (line.at(0).toString().startsWith(QLatin1String("FBA ACTION:leaveAssistant")))
            assistantLines << line.at(0).toString();
    EXPECT_EQ(assistantLines, QStringList{QStringLiteral("FBA ACTION:leaveAssistant REASON:cancelAssistantByHomePage "
                                                         "VALUE:1 FOTOSSELECTED:0 STYLESELECTED:0")});
}

// ---- checks before the cart

TEST_F(Leaving, AnImpossiblePageCountStopsTheWayToTheCartWithTheFatalWarning)
{
    // Raises the minimum to 24 pages while the book has eight inner ones, which no valid project
    // can have.
    product->setPageBounds(24, 0);
    EXPECT_FALSE(editor->checkLeaveCondition(mode(KXProgramModeCart)));
    // Copied before the second call below, so the single prompt checked here belongs to the way to
    // the cart alone.
    const QList<KXPrompt> prompts = KXRequest::recordedPrompts();
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts.first().title, QStringLiteral("Fataler Fehler"));
    EXPECT_EQ(prompts.first().text,
              QStringLiteral("Es gibt ein Problem mit Ihrem Projekt.\nBitte speichern Sie es es unter einem neuen "
                             "Namen und laden Sie es erneut.\nBitte überprüfen Sie nach dem Laden die Anzahl der "
                             "Seiten."));
    EXPECT_EQ(cartItems(), 0);
    // Elsewhere the count does not matter.
    EXPECT_TRUE(editor->checkLeaveCondition(mode(KXProgramModeStartPage)));
}

struct EmptyPagesCase
{
    const char* name;
    // 0 cancels the question.
    int answer;
    bool leaves;
    // Counts scenes, so the cover is included: 5 is the untouched book, 2 the cover and the one
    // designed double page.
    int doublePagesAfter;
    int currentIndexAfter;
};

void PrintTo(const EmptyPagesCase& c, std::ostream* os)
{
    *os << c.name;
}

class EmptyPagesBeforeTheCart : public Leaving, public ::testing::WithParamInterface<EmptyPagesCase> {};

TEST_P(EmptyPagesBeforeTheCart, AreRemovedVisitedOrKept)
{
    // Removing pages is a change: the leave question follows, answered "Nur in den Warenkorb legen".
    // Pages 1 and 2 designed; the three double pages behind them (6 pages) are empty.
    product = fourDoublePageBook(2);
    // Unlike SetUp, nothing clears the dirty flag after this. "Kept" as well as "Removed" expects
    // an item in the cart, which only the answer to the leave dialog puts there.
    editor->setModel(product);
    ASSERT_EQ(product->countEmptyRemovablePages(), 6);
    editor->pageNavigationController()->gotoSceneAtIndex(1);
    // GetParam() is static in GoogleTest's interface class, so the lambda needs no capture to
    // reach the answer of the current case.
    KXRequest::setAnswerer([](const KXPrompt& prompt) {
        if (prompt.objectName == LEAVE_DIALOG)
            return KXPromptAnswer::chose(2);
        return prompt.objectName == QLatin1String("DlgRemoveEmptyPages") ? KXPromptAnswer::chose(GetParam().answer)
                                                                         : KXPromptAnswer::cancelled();
    });
    EXPECT_EQ(editor->checkLeaveCondition(mode(KXProgramModeCart)), GetParam().leaves);
    EXPECT_EQ(product->scenes().size(), GetParam().doublePagesAfter);
    // "Visited" moves from index 1 to 2, the double page with pages 3 and 4 and thus the first
    // empty one. The other cases stay at 1, which also survives the removal.
    EXPECT_EQ(editor->pageNavigationController()->currentIndex(), GetParam().currentIndexAfter);
    EXPECT_EQ(cartItems(), GetParam().leaves ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, EmptyPagesBeforeTheCart,
                         ::testing::Values(EmptyPagesCase{"Removed", 2, true, 2, 1},
                                           EmptyPagesCase{"Visited", 4, false, 5, 2},
                                           EmptyPagesCase{"Kept", 1, true, 5, 1},
                                           EmptyPagesCase{"Cancelled", 0, false, 5, 1}),
                         [](const ::testing::TestParamInfo<EmptyPagesCase>& info) {
                             return std::string(info.param.name);
                         });

// The question about empty pages promises a lower price only when removing
// them lowers it, and then by how much.
TEST_F(Leaving, TheEmptyPagesQuestionPromisesNoLowerPriceThatDoesNotCome)
{
    product = fourDoublePageBook(2);
    editor->setModel(product);
    // Cancelling is enough here: the prompt is recorded with its texts all the same, and the
    // product is kept out of the cart.
    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::cancelled(); });
    EXPECT_FALSE(editor->checkLeaveCondition(mode(KXProgramModeCart)));
    const QList<KXPrompt> asked = KXPromptScript::promptsNamed(QStringLiteral("DlgRemoveEmptyPages"));
    ASSERT_EQ(asked.size(), 1);
    ASSERT_FALSE(asked.first().choices.isEmpty());
    // Relies on removal being the first choice offered; the assertion before it guards first()
    // against an empty list.
    const QString removal = asked.first().choices.first().description;
    EXPECT_FALSE(removal.contains(QStringLiteral("sinkt"))) << removal.toStdString();
    EXPECT_TRUE(removal.contains(QStringLiteral("Der Preis bleibt gleich"))) << removal.toStdString();
    EXPECT_FALSE(asked.first().text.contains(QStringLiteral("berechnet")));

    // Forgets the prompts seen so far, or the count below would be 2.
    KXPromptScript::reset();
    // Asked directly, as the book above gives no saving. The amount is in hundredths: 450 must
    // show up as "sinkt um 4,50".
    KXRequestEditor::instance()->askRemoveEmptyPages(6, KXMoney(450));
    const QList<KXPrompt> cheaper = KXPromptScript::promptsNamed(QStringLiteral("DlgRemoveEmptyPages"));
    ASSERT_EQ(cheaper.size(), 1);
    EXPECT_TRUE(cheaper.first().choices.first().description.contains(QStringLiteral("sinkt um 4,50")))
        << cheaper.first().choices.first().description.toStdString();
}

// Follows the count through three states of one book without the fixture, so the book is owned
// here. With no text at all, pages 3 to 8 are removable: 8 inner pages less the 2 of the first
// double page.
TEST(EmptyRemovablePages, WholeChunksAtTheEndAboveTheMinimum)
{
    std::unique_ptr<KXModel> book(fourDoublePageBook(0));
    EXPECT_EQ(book->countEmptyRemovablePages(), 6) << "the first double page always stays";
    // Page 5 lies on the third double page, so only pages 7 and 8 behind it still count. The empty
    // pages 3 and 4 in front of it do not.
    static_cast<KXAreaText*>(pageNumbered(book.get(), 5)->addArea(KXAreaTypeText))->setText(QStringLiteral("x"));
    EXPECT_EQ(book->countEmptyRemovablePages(), 2) << "only behind the last designed double page";
    // With the minimum raised to the present page count, no page can be spared, although two are
    // still empty.
    book->setPageBounds(book->pageCount(), 0);
    EXPECT_EQ(book->countEmptyRemovablePages(), 0) << "the article's minimum holds";
}

// A calendar's pages are its cover and its months: none is offered for
// removal, however many are empty.
TEST_F(Leaving, ACalendarIsNotAskedToLoseEmptyPages)
{
    const int calendarArticle = 4715;
    KXArticleCatalogue::instance()->add(KXArticle(calendarArticle, QStringLiteral("Wandkalender"), KXArticleClass(2), 1));
    auto* calendar = new KXModelCalendar();
    calendar->setArticleId(calendarArticle);
    calendar->setProjectId(QUuid::createUuid().toString(QUuid::WithoutBraces));
    // One scene for the cover and twelve for the months, hence the 13 expected at the end.
    calendar->addScene()->addPage(1);
    for (int month = 0; month < 12; ++month)
        calendar->addScene()->addPage(8);
    // Only January gets content, which leaves eleven empty months at the end, the very pattern
    // that brings up the question for a book.
    static_cast<KXAreaText*>(calendar->sceneAt(1)->leftPage()->addArea(KXAreaTypeText))->setText(QStringLiteral("Januar"));
    product = calendar;
    editor->setModel(calendar);
    ASSERT_TRUE(calendar->sceneAt(12)->areas().withContent().isEmpty()) << "a fixture with empty months at the end";
    bool askedAboutEmptyPages = false;
    // Notes the question instead of failing at once. The leave dialog is answered with 2, only
    // into the cart, so that it does not stop the way there.
    KXRequest::setAnswerer([&askedAboutEmptyPages](const KXPrompt& prompt) {
        if (prompt.objectName == QLatin1String("DlgRemoveEmptyPages"))
            askedAboutEmptyPages = true;
        return prompt.objectName == LEAVE_DIALOG ? KXPromptAnswer::chose(2) : KXPromptAnswer::cancelled();
    });

    editor->checkLeaveCondition(mode(KXProgramModeCart));

    EXPECT_FALSE(askedAboutEmptyPages);
    EXPECT_EQ(calendar->scenes().size(), 13);
}

TEST_F(Leaving, AMissingPhotoKeepsTheProductOutOfTheCartOnTheFirstDoublePage)
{
    // The cast holds only because the photo area was the first one added to page 1. The file is
    // never created in the temporary folder, which makes the photo a missing one.
    static_cast<KXAreaFoto*>(pageNumbered(product, 1)->areas().first())
        ->setFoto(KXFoto(folder.filePath(QStringLiteral("weg.jpg"))));
    // Starts away from index 0, so that the index checked at the end can only come from the jump
    // made by the failed check.
    editor->pageNavigationController()->gotoSceneAtIndex(2);
    EXPECT_FALSE(editor->checkLeaveCondition(mode(KXProgramModeCart)));
    const QList<KXPrompt> warnings = KXPromptScript::promptsNamed(QStringLiteral("DlgCheckModelResult"));
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.first().details.contains(QStringLiteral("weg.jpg")));
    EXPECT_EQ(editor->pageNavigationController()->currentIndex(), 0);
    EXPECT_EQ(cartItems(), 0);
}

// ---- a card set with one designed card

struct CardCase
{
    const char* name;
    // The answer to the single-card question; 0 closes it.
    int answer;
    bool leaves;
    // Tells conversion from the rest: the single card's number after a yes, the set's own number
    // otherwise.
    int articleAfter;
};

void PrintTo(const CardCase& c, std::ostream* os)
{
    *os << c.name;
}

class CardSetOnItsWayToTheCart : public Leaving, public ::testing::WithParamInterface<CardCase> {};

TEST_P(CardSetOnItsWayToTheCart, MayBecomeTheSingleCardItsUserDesigned)
{
    // Two cards of two sub-pages each; only the second card is designed.
    auto* cards = new KXModelCard(2);
    cards->setArticleId(MULTI_CARD);
    cards->setVarioProduct(true);
    // The article the set may turn into; "Converted" expects exactly this number as the card's
    // article afterwards.
    cards->setVarioEasyConversionTarget(SINGLE_CARD);
    for (int i = 0; i < 4; ++i)
        cards->addScene()->addPage(8);
    // Scenes 0 and 1 are the first card, so the text at index 2 lies on the first sub-page of the
    // second one.
    static_cast<KXAreaText*>(cards->sceneAt(2)->pages().first()->addArea(KXAreaTypeText))->setText(QStringLiteral("Hallo"));
    ASSERT_EQ(cards->indexOfSingleDesignedVarioCard(), 2);
    ASSERT_EQ(cards->startScene(2), cards->sceneAt(2));
    editor->setModel(cards);
    product = cards;
    KXRequest::setAnswerer([](const KXPrompt& prompt) {
        if (prompt.objectName == QLatin1String("DlgChangeToEasyCard"))
            return KXPromptAnswer::chose(GetParam().answer);
        // The conversion is a change: the leave question follows.
        return prompt.objectName == LEAVE_DIALOG ? KXPromptAnswer::chose(2) : KXPromptAnswer::cancelled();
    });
    // Closing this question does not stop the way to the cart, unlike closing the leave dialog or
    // the empty-pages question: the set then goes in unchanged. Only the explicit answer 2 keeps
    // the user in the editor.
    EXPECT_EQ(editor->checkLeaveCondition(mode(KXProgramModeCart)), GetParam().leaves);
    EXPECT_EQ(KXPromptScript::promptsNamed(QStringLiteral("DlgChangeToEasyCard")).size(), 1) << "asked once only";
    EXPECT_EQ(cards->articleId(), GetParam().articleAfter);
    EXPECT_EQ(cartItems(), GetParam().leaves ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, CardSetOnItsWayToTheCart,
                         ::testing::Values(CardCase{"Converted", 1, true, SINGLE_CARD},
                                           CardCase{"StaysInTheEditor", 2, false, MULTI_CARD},
                                           CardCase{"ClosedGoesOnAsItIs", 0, true, MULTI_CARD}),
                         [](const ::testing::TestParamInfo<CardCase>& info) { return std::string(info.param.name); });

// ---- the cart refusing the product

// A refused cart insertion keeps the user in the editor, but the undo
// history is cleared and the details dock hidden all the same.
TEST_F(Leaving, ARefusedCartInsertionKeepsTheUserInTheEditorWithoutUndoAndDetails)
{
    edit();
    KXDetailsDockWidgetManager* details = KXDetailsDockWidgetManager::instance();
    details->createWidget(KXMainWindow::instance());
    // A child widget counts as visible only while its window is shown, so without this the
    // assertion on the dock would fail.
    KXMainWindow::instance()->show();
    details->setVisible(true);
    ASSERT_TRUE(details->isVisible());
    ASSERT_TRUE(editor->currentUndoController()->canUndo());
    // Set only now, after the edit, so the book is an ordinary one until the cart has to take it.
    // Answer 2 below then asks for the cart without saving.
    product->setArticleId(REFUSED);
    KXRequest::setAnswerer([](const KXPrompt& prompt) {
        return prompt.objectName == LEAVE_DIALOG ? KXPromptAnswer::chose(2) : KXPromptAnswer::cancelled();
    });
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
    EXPECT_FALSE(editor->checkLeaveCondition(mode(KXProgramModeCart)));
    EXPECT_FALSE(editor->currentUndoController()->canUndo());
    EXPECT_FALSE(details->isVisible());
    EXPECT_EQ(editor->model(), product) << "the product stays in the editor";
    EXPECT_EQ(cartItems(), 0);
    EXPECT_EQ(loggedLeaveLines(logged), QStringList{QStringLiteral("LE: M=4 OK=0")});
}

// ---- the way into the cart from the editor

TEST_F(Leaving, TheAddToCartButtonPutsTheProductIntoTheCartAndShowsIt)
{
    KXLeaveEditorWidget widget;
    QPushButton* addToCart = nullptr;
    for (QPushButton* button : widget.findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("In den Warenkorb"))
            addToCart = button;
    ASSERT_TRUE(addToCart && addToCart->isEnabled());
    // No event loop runs between the click and the checks, so the insertion and the mode change
    // must both be finished when click() returns.
    addToCart->click();
    EXPECT_EQ(application->currentModeID(), KXProgramModeCart);
    EXPECT_EQ(cartItems(), 1);
    EXPECT_TRUE(KXRequest::recordedPrompts().isEmpty());
}

// ---- what the editor does only while it is the current mode

// A click beside the edited text gives the spine page its own orientation
// back while the editor is shown; once it was left, the click asks nothing.
TEST_F(Leaving, AClickBesideTheTextRestoresTheSpinePageOnlyInTheEditor)
{
    QSignalSpy restore(product, &KXModel::pleaseRestoreSpinePageOrientation);
    editor->pressedAnywhereButNotAnyTextEditingControll();
    // The second count below must still be 1: the spy adds up over both clicks, so a signal sent
    // after leaving would make it 2.
    EXPECT_EQ(restore.count(), 1);

    // Goes through without a prompt because the book from SetUp is clean.
    ASSERT_TRUE(application->changeTo(KXProgramModeStartPage));
    editor->pressedAnywhereButNotAnyTextEditingControll();
    EXPECT_EQ(restore.count(), 1);
}
