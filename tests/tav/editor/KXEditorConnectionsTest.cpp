/*
 * Checks the signal connections between the editor controller, its product and the controllers
 * around them. A table pairs a test name with a function that emits a signal straight from its
 * real sender and then looks at what the receiver changed: a relayed signal, a triggered action, a
 * setting or an area. The parameterised test runs one row at a time on the editor and product of
 * the wiring fixture. Many receivers are singletons, so several functions put shared state back
 * before they return. A separate test at the end covers the opposite case, a product that the
 * editor has let go.
 */
#include "KXEditorWiringFixture.h"

#include "KXActionRegistry.h"
#include "KXActionStateController.h"
#include "KXAreaMaskable.h"
#include "KXDecorationClipart.h"
#include "KXDecorationMask.h"
#include "KXDecorationRegistry.h"
#include "KXGraphicsPagesView.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXAutoBookController.h"
#include "KXEditorSettings.h"
#include "KXFotoEditorInterface.h"
#include "KXPageNavigationController.h"
#include "KXPageNumberingController.h"
#include "KXProactiveHelpController.h"
#include "KXSpotColorPriceOverlay.h"
#include "KXTextFormatConfig.h"
#include "KXUndoController.h"

#include <QAction>
#include <QMimeData>
#include <QApplication>
#include <QSignalSpy>
#include <QWidget>
#include <functional>

// One connection of the editor: the real sender emits its signal, and what
// the receiving slot does is checked.
struct ConnectionRow
{
    // Becomes the last part of the test name, so it must be unique in the table and hold just
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    // Gets the editor first and its product second. A failing ASSERT inside leaves that function
    // alone, not the test body that called it.
    std::function<void(KXPhotoFunController*, KXModel*)> emitAndCheck;
};

namespace {
void announcesTheArticleOnReset(KXPhotoFunController* editor, KXModel* product)
{
    // Both spies must exist before the emission, because a QSignalSpy records from its
    // construction on. One reset has to give exactly one articleChanged, while the navigation may
    // announce its page types more than once.
    QSignalSpy article(editor, &KXPhotoFunController::articleChanged);
    QSignalSpy pageTypes(editor->pageNavigationController(),
                         &KXPageNavigationController::layoutAndBackgroundPageTypeChanged);
    emit product->modelReset();
    EXPECT_EQ(article.count(), 1);
    EXPECT_GE(pageTypes.count(), 1) << "the page navigation follows the reset too";
}

void relaysThePrice(KXPhotoFunController* editor, KXModel* product)
{
    QSignalSpy price(editor, &KXPhotoFunController::priceMayHaveChanged);
    emit product->priceMayHaveChanged();
    EXPECT_EQ(price.count(), 1);
}

void configuresTheTextTools(KXPhotoFunController*, KXModel* product)
{
    KXTextFormat format;
    QFont font = format.font();
    font.setPointSize(17);
    format.setFont(font);
    // The three values travel by signal into the shared text format configuration: a 17 point
    // font, the size range 12 to 17 and the minimum line height 77. They are read back from the
    // singleton, not from the editor.
    emit product->textFormatChanged(format, KXIntRange(12, 17), 77);
    KXTextFormatConfig* config = KXTextFormatConfig::instance();
    EXPECT_EQ(config->currentTextFormat().font().pointSize(), 17);
    EXPECT_EQ(config->fontSizeRange(), KXIntRange(12, 17));
    EXPECT_EQ(config->minLineHeight(), 77);
}

void asksForTheSpineCloseUp(KXPhotoFunController*, KXModel* product)
{
    // Undecided, the user is asked; a "no" leaves the view as it is.
    KXEditorSettings::instance()->setZoomSpineTextDecision(KXDecision(0));
    // Installed before the emission, since the prompt is answered while the signal is being
    // handled and the count is checked right after it.
    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::pressed(QMessageBox::No); });
    emit product->pleaseZoomSpineText(true);
    EXPECT_EQ(KXPromptScript::promptsNamed(QStringLiteral("DlgZoomSpineText")).size(), 1);
    // The settings are shared with later tests, so the undecided state 0 is not left behind.
    KXEditorSettings::instance()->setZoomSpineTextDecision(KXDecision(1));
}

void relaysTheStyleCheck(KXPhotoFunController* editor, KXModel* product)
{
    QSignalSpy check(editor, &KXPhotoFunController::checkDesignElementFittingToStyle);
    emit product->checkDesignElementFittingToStyle();
    EXPECT_EQ(check.count(), 1);
}

void closesThePriceOverlayBeforeAStyle(KXPhotoFunController* editor, KXModel* product)
{
    // Shown first with a price of 995; otherwise the closing check at the end would say nothing
    // about the slot.
    editor->setSpotColorPriceOverlayVisible(true, KXMoney(995));
    QSignalSpy aboutToStart(editor, &KXPhotoFunController::applyingStyleAboutToStart);
    emit product->applyingStyleAboutToStart();
    EXPECT_EQ(aboutToStart.count(), 1);
    EXPECT_FALSE(editor->spotColorPriceOverlay()->isVisible());
}

void marksTheEditorDirty(KXPhotoFunController* editor, KXModel* product)
{
    emit product->modelIsDirty(true);
    EXPECT_TRUE(editor->isDirty());
}

void reportsAreaActionsAsAction1175(KXPhotoFunController*, KXModel* product)
{
    QAction* performed = KXActionRegistry::instance()->action(1175);
    QSignalSpy triggered(performed, &QAction::triggered);
    emit product->fireAreaActionPerformed();
    // An ASSERT, because the next line reads the first recorded emission and that list must not be
    // empty.
    ASSERT_EQ(triggered.count(), 1);
    // The outer first() picks the emission, the inner one its checked argument. Listeners receive
    // true although the action itself stays unchecked.
    EXPECT_TRUE(triggered.first().first().toBool());
    EXPECT_FALSE(performed->isChecked()) << "only its listeners hear of it";
}

void relaysTheUndoStates(KXPhotoFunController* editor, KXModel* product)
{
    QSignalSpy undo(editor, &KXPhotoFunController::canUndoChanged);
    QSignalSpy redo(editor, &KXPhotoFunController::canRedoChanged);
    // Emitted by hand, without a real undo step behind it. The state passes from the undo
    // controller through the editor's own signals to the enabled state of actions 5 and 6.
    emit product->undoController()->canUndoChanged(true);
    emit product->undoController()->canRedoChanged(true);
    EXPECT_EQ(undo.count(), 1);
    EXPECT_EQ(redo.count(), 1);
    // ... on to the actions.
    EXPECT_TRUE(KXActionRegistry::instance()->action(5)->isEnabled());
    EXPECT_TRUE(KXActionRegistry::instance()->action(6)->isEnabled());
}

void tellsTheProductThatTheAssistantRuns(KXPhotoFunController* editor, KXModel* product)
{
    emit editor->autoBookController()->assistantRunning(true);
    EXPECT_TRUE(product->isAssistantRunning());
    // The second emission proves that the flag follows in both directions, and it leaves the
    // product with no assistant running.
    emit editor->autoBookController()->assistantRunning(false);
    EXPECT_FALSE(product->isAssistantRunning());
}

void setsUpNavigationAndNumberingWithTheAnnouncedProduct(KXPhotoFunController* editor, KXModel* product)
{
    // Lives on the stack and is announced by signal alone, so the editor's own product is not
    // exchanged through setModel.
    KXModel other;
    other.setArticleId(1001);
    other.addScene()->addPage(2);
    emit editor->photoFunModelChanged(&other);
    EXPECT_EQ(editor->pageNavigationController()->model(), &other);
    EXPECT_EQ(editor->pageNumberingController()->model(), &other);
    // Announcing the real product again must come before the function returns: the controllers
    // would otherwise keep a pointer to the local product, which is destroyed at that point.
    emit editor->photoFunModelChanged(product);
    EXPECT_EQ(editor->pageNavigationController()->model(), product);
}

void relaysTheStoryboardLocationOnTheNextTurn(KXPhotoFunController* editor, KXModel*)
{
    KXEditorSettings* settings = KXEditorSettings::instance();
    const KXStoryboardLocation before = settings->storyboardLocation();
    QSignalSpy relayed(editor, &KXPhotoFunController::storyBoardViewChanged);
    // Picks a value that differs from the present one, so that there is a change to report: 2
    // turns into 4, and 4 or another value turns into 2.
    settings->setStoryboardLocation(KXStoryboardLocation::fromValue(before.value() == 2 ? 4 : 2));
    EXPECT_EQ(relayed.count(), 0) << "queued";
    // wait() runs an event loop for up to 2000 ms and returns true as soon as the queued signal
    // arrives. The check before it would fail if the connection became a direct one.
    EXPECT_TRUE(relayed.wait(2000));
    // The storyboard location is a shared setting, so the value found at the start is put back.
    settings->setStoryboardLocation(before);
}

// The first page of the double page the editor shows.
KXPage* shownPage(KXPhotoFunController* editor)
{
    // Needs a current scene with at least one page; first() must not be called on an empty list.
    return editor->currentScene()->pages().first();
}

// The left page of the first double page after the cover.
KXPage* innerPage(KXModel* product)
{
    // Index 0 is the cover, so the product needs two scenes or more for index 1 to exist.
    return product->scenes().at(1)->pages().first();
}

void opensTheDetailsForADoubleClickedClipart(KXPhotoFunController* editor, KXModel* product)
{
    KXAreaAbstract* clipart = shownPage(editor)->addArea(KXAreaTypeClipart);
    QSignalSpy details(KXActionRegistry::instance()->action(601), &QAction::triggered);
    // Stands in for the double click: the product's request is emitted directly, and the trigger
    // of action 601 shows that it was answered.
    emit product->editContentRequested(clipart);
    EXPECT_EQ(details.count(), 1);
}

void offersTheMenuForPhotosDroppedOnAMap(KXPhotoFunController* editor, KXModel* product)
{
    KXAreaAbstract* map = shownPage(editor)->addArea(KXAreaTypeTileMap);
    // Prompts may have been recorded earlier, so the menu is recognised by the count growing by
    // one and not by a total.
    const int before = KXRequest::recordedPrompts().size();
    emit product->menuForDragDropEventRequestet(map, KXFotoList{KXFoto(QStringLiteral("/fotos/a.jpg"))},
                                                KXPhotoFunPosition(map->page(), QPointF(10, 10)), QPoint(5, 5), true);
    EXPECT_EQ(KXRequest::recordedPrompts().size(), before + 1);
}

void selectsTheAreasAddedLast(KXPhotoFunController* editor, KXModel* product)
{
    KXAreaAbstract* area = shownPage(editor)->addArea(KXAreaTypePhoto);
    area->setRect({100, 100, 300, 200});
    // The area was added after the fixture had set up the view. Rebuilding before the announcement
    // gives the canvas a chance to know the area that is to be selected.
    editor->graphicsPagesView()->rebuild();
    emit product->notifyNewAreasAdded(KXAreaAbstractList{area});
    // The announcement tells the editor which areas came last; this call then turns them into the
    // selection that is compared.
    editor->selectLastAddedAreas();
    EXPECT_EQ(editor->selectedAreas(), KXAreaAbstractList{area});
}

void masksTheAreaAMaskIsDroppedOn(KXPhotoFunController* editor, KXModel* product)
{
    const KXDesignElementID id(QStringLiteral("maske-kreis"));
    // The registry is a singleton that keeps its entries, so the mask is added just when an
    // earlier test has not done so already.
    if (!KXDecorationRegistry::instance()->mask(id))
        KXDecorationRegistry::instance()->add(new KXDecorationMask(id));
    // Works as long as photo areas derive from KXAreaMaskable; for another type the cast gives
    // null.
    auto* photo = qobject_cast<KXAreaMaskable*>(shownPage(editor)->addArea(KXAreaTypePhoto));
    emit product->pleaseHandleMaskDropEventOnArea(photo, KXDecorationRegistry::instance()->mask(id), KXSpotColor());
    EXPECT_TRUE(photo->hasMask());
}

void placesTheDroppedCliparts(KXPhotoFunController*, KXModel* product)
{
    const KXDesignElementID id(QStringLiteral("clipart-stern"));
    if (!KXDecorationRegistry::instance()->clipart(id))
        KXDecorationRegistry::instance()->add(new KXDecorationClipart(id, 1.0));
    KXPage* page = innerPage(product);
    QMimeData dragged;
    // The same id is written twice on purpose. Two cliparts are expected below, so a drop must not
    // merge duplicates.
    KXDecorationRegistry::writeIds({id, id}, &dragged);
    emit product->pleaseDropMimeData(&dragged, KXPhotoFunPosition(page, QPointF(100, 100)), false);
    // The number counts the whole page, which holds good because the inner page starts without
    // cliparts.
    EXPECT_EQ(page->areas().filter(KXAreaTypeClipart).size(), 2);
}

void createsTheAreaAskedFor(KXPhotoFunController*, KXModel* product)
{
    KXPage* page = innerPage(product);
    // Asks for a text area of 600 × 120 at (100, 100). The count of one below relies on a page
    // that had no text area before.
    emit product->pleaseCreateArea(KXAreaTypeText, KXPhotoFunPosition(page, QRectF(100, 100, 600, 120), 0),
                                   QStringLiteral("Hallo"), KXLocrMapConfig(), nullptr);
    EXPECT_EQ(page->areas().filter(KXAreaTypeText).size(), 1);
}

// The photo editor and a new proposal of the assistant close a shown advice.
void hidesTheAdviceOn(const std::function<void(KXPhotoFunController*)>& sender, KXPhotoFunController* editor)
{
    // A shown and active window is set up before the tip is requested. It is local, so it goes
    // away with this function, after the tip has been checked.
    QWidget window;
    window.resize(800, 600);
    window.show();
    QApplication::setActiveWindow(&window);
    KXProactiveHelpController* help = KXProactiveHelpController::instance();
    const int advice = KXProactiveHelpController::ADVICE_DECORATIONS;
    // Several rows show the same advice through one shared controller, so the record of shown
    // advices is cleared first; one shown in an earlier row could otherwise count as done.
    help->resetShownAdvices();
    // These two preconditions end the helper when they fail. Without them an advice that was not
    // shown at all would pass as hidden.
    ASSERT_TRUE(help->showTourTip(advice));
    ASSERT_FALSE(help->shownTip().isEmpty());
    // The caller decides which signal is emitted here, so the steps before and after it are shared
    // by the three rows that hide a tip.
    sender(editor);
    EXPECT_TRUE(help->shownTip().isEmpty());
    help->resetShownAdvices();
}
} // namespace

// Joins the fixture, which supplies editor and product, with the parameter interface that TEST_P
// needs for GetParam().
class EditorConnections : public KXEditorWiringFixture, public ::testing::WithParamInterface<ConnectionRow>
{
};

TEST_P(EditorConnections, TheSendersSignalRunsTheReceiver)
{
    GetParam().emitAndCheck(editor, product);
}

// The function at the end turns the row's name into the test name, for example
// Rows/EditorConnections.TheSendersSignalRunsTheReceiver/PriceMayHaveChangedRelayed, so a failure
// points to its connection and not to an index.
INSTANTIATE_TEST_SUITE_P(
    Rows, EditorConnections,
    ::testing::Values(
        // The product's connections.
        ConnectionRow{"ModelResetToHandleModelResetAndNavigation", announcesTheArticleOnReset},
        ConnectionRow{"PriceMayHaveChangedRelayed", relaysThePrice},
        ConnectionRow{"TextFormatChangedToTextFormatConfig", configuresTheTextTools},
        ConnectionRow{"PleaseZoomSpineTextToZoomSpineText", asksForTheSpineCloseUp},
        ConnectionRow{"CheckDesignElementFittingToStyleRelayed", relaysTheStyleCheck},
        ConnectionRow{"ApplyingStyleAboutToStartToOnApplyingStyleAboutToStart", closesThePriceOverlayBeforeAStyle},
        ConnectionRow{"ModelIsDirtyToSetModelDirty", marksTheEditorDirty},
        ConnectionRow{"FireAreaActionPerformedToOnAreaActionPerformed", reportsAreaActionsAsAction1175},
        ConnectionRow{"UndoControllerStatesRelayedToTheActionStates", relaysTheUndoStates},
        ConnectionRow{"AssistantRunningToSetAssistantRunningState", tellsTheProductThatTheAssistantRuns},
        ConnectionRow{"EditContentRequestedToShowEditActions", opensTheDetailsForADoubleClickedClipart},
        ConnectionRow{"MenuForDragDropEventRequestetToShowMenuForDragDropEvent", offersTheMenuForPhotosDroppedOnAMap},
        ConnectionRow{"NotifyNewAreasAddedToOnAreasAddedNotified", selectsTheAreasAddedLast},
        ConnectionRow{"PleaseHandleMaskDropEventOnAreaToHandleMaskDropEventOnImageArea", masksTheAreaAMaskIsDroppedOn},
        ConnectionRow{"PleaseDropMimeDataToDropMimeData", placesTheDroppedCliparts},
        ConnectionRow{"PleaseCreateAreaToNewArea", createsTheAreaAskedFor},
        // The controller's own connections.
        ConnectionRow{"PhotoFunModelChangedToNavigationAndNumbering",
                      setsUpNavigationAndNumberingWithTheAnnouncedProduct},
        ConnectionRow{"StoryBoardLocationChangedToStoryBoardViewChanged", relaysTheStoryboardLocationOnTheNextTurn},
        ConnectionRow{"LeavingFotoEditorToHideTourTip",
                      [](KXPhotoFunController* editor, KXModel*) {
                          // The photo editor interface is a singleton, so the inner function
                          // ignores the editor it is given. The outer one merely fits the helper
                          // into the two-argument form of a row.
                          hidesTheAdviceOn([](KXPhotoFunController*) { emit KXFotoEditorInterface::instance()->leavingFotoEditor(); },
                                           editor);
                      }},
        ConnectionRow{"EnteringFotoEditorToHideTourTip",
                      [](KXPhotoFunController* editor, KXModel*) {
                          hidesTheAdviceOn([](KXPhotoFunController*) { emit KXFotoEditorInterface::instance()->enteringFotoEditor(); },
                                           editor);
                      }},
        ConnectionRow{"InvokedFromEditorNewProposalToHideTourTip",
                      [](KXPhotoFunController* editor, KXModel*) {
                          // Here the sender belongs to the editor, so the inner function takes it
                          // from its argument and needs no capture.
                          hidesTheAdviceOn(
                              [](KXPhotoFunController* e) { emit e->autoBookController()->invokedFromEditorNewProposal(); },
                              editor);
                      }}),
    [](const ::testing::TestParamInfo<ConnectionRow>& info) { return std::string(info.param.name); });

// A product let go is disconnected: its signals reach the editor no more.
TEST_F(KXEditorWiringFixture, ALetGoProductIsHeardNoMore)
{
    // Kept aside because the member is about to point to the new product, while the old one still
    // has to emit after the exchange.
    KXModel* first = product;
    product = createPhotoBook(BOOK, 2);
    editor->setModel(product);
    // Both spies are created after setModel(), so that signals sent during the exchange itself are
    // not counted.
    QSignalSpy price(editor, &KXPhotoFunController::priceMayHaveChanged);
    QSignalSpy performed(KXActionRegistry::instance()->action(1175), &QAction::triggered);
    emit first->priceMayHaveChanged();
    emit first->fireAreaActionPerformed();
    // The rows above expect one emission for these same two signals from the current product. Zero
    // here therefore comes from the exchange of products, for the plain relay as well as for
    // action 1175.
    EXPECT_EQ(price.count(), 0);
    EXPECT_EQ(performed.count(), 0);
}
