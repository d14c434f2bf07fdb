// The page canvas's text edited in place: the cursor and the marking, the
// keys typed into it, the cut and copy of its marked part, and the frame
// drawn with the text tool.
#include "KXGraphicsPagesView.h"

#include "KXAreaGraphicsItem.h"
#include "KXAreaText.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXSceneRenderer.h"
#include "KXUndoCommandTextTyping.h"
#include "KXUndoController.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTextDocument>
#include <memory>

namespace {
// A text frame drawn smaller than this on the screen was only a click.
const qreal MIN_TEXT_FRAME_PIXELS = 4;
}

bool KXGraphicsPagesView::focusIsOnWordsInTextArea() const
{
    // While a text is edited in place, the canvas takes the keys for it.
    return !myEditedText.isNull();
}

// Works on the canvas's selection, not on myEditedText: it acts when the selection is one text
// area with marked text. Delete, Ctrl+X and Ctrl+C are understood, other sequences are dropped.
void KXGraphicsPagesView::sendQKeySequenceToSingleActiveTextArea(const QKeySequence& keys)
{
    const KXAreaAbstractList selected = selectedAreas();
    if (!selected.listIsOneTextAreaWithSelectedText())
        return;
    auto* area = qobject_cast<KXAreaText*>(selected.first());
    const bool erase = keys == QKeySequence(Qt::Key_Delete);
    const bool cut = keys == QKeySequence(Qt::CTRL + Qt::Key_X);
    if (!area || (!erase && !cut && keys != QKeySequence(Qt::CTRL + Qt::Key_C)))
        return;
    // Read before the removal below, as a cut still needs the words for the clipboard.
    const QString marked = area->selectedText();
    if (!erase)
        QGuiApplication::clipboard()->setText(marked, QClipboard::Clipboard);
    if (!cut && !erase)
        return;
    // The macro makes the removal one undo step of its own, apart from the mergeable steps of
    // typeIntoText(). An area without a product has no undo controller, so its text just changes.
    if (KXModel* product = area->model()) {
        product->undoController()->beginMacro();
        area->removeSelectedText();
        product->undoController()->endMacro();
    } else {
        area->removeSelectedText();
    }
}

void KXGraphicsPagesView::toggleCreateTextAreaMode(bool on)
{
    // Without this return, setting the same mode again would reset the cursor and emit
    // createTextAreaModeChanged() though nothing changed.
    if (on == myCreateTextAreaMode)
        return;
    myCreateTextAreaMode = on;
    // Leaving the tool in the middle of drawing abandons the frame; the repaint takes it off the
    // screen.
    if (!on && myTextFrame.isDrawing()) {
        myTextFrame.end();
        viewport()->update();
    }
    viewport()->setCursor(on ? Qt::CrossCursor : Qt::ArrowCursor);
    emit createTextAreaModeChanged(on);
}

// Page, frame and size check are read first because end() finishes the drawing they come from. The
// mapped unit line gives the view's scale, 0.5 at half zoom, so the size can be judged in screen
// pixels.
void KXGraphicsPagesView::createTextInDrawnFrame()
{
    KXPage* page = myTextFrame.page();
    const QRectF frame = myTextFrame.frameOnPage();
    const bool drawn = myTextFrame.isDrawn(transform().map(QLineF(0, 0, 1, 0)).length(), MIN_TEXT_FRAME_PIXELS);
    myTextFrame.end();
    viewport()->update();
    KXModel* product = page ? page->model() : nullptr;
    // A click without drawing makes no text; the tool stays.
    if (!drawn || !product)
        return;
    toggleCreateTextAreaMode(false);
    // Remembered so that a text that was already there and is merely still selected after the
    // signal is not opened for editing.
    const KXAreaAbstractList before = myScene ? myScene->areas() : KXAreaAbstractList();
    // The product asks for an empty text in the frame; the editor makes it
    // and selects it.
    emit product->pleaseCreateArea(KXAreaTypeText, KXPhotoFunPosition(page, frame, 0), QString(), KXLocrMapConfig(),
                                   nullptr);
    // The result is looked up right after the signal, so the receiver must make and select the
    // area before the emit returns.
    const KXAreaAbstractList selected = selectedAreas();
    auto* text = selected.size() == 1 ? qobject_cast<KXAreaText*>(selected.first()) : nullptr;
    const QGraphicsItem* item = text ? myItemsOfAreas.value(text) : nullptr;
    if (item && !before.contains(text))
        beginTextEditing(text, item->sceneBoundingRect().topLeft());
}

// Starts editing or, for the text already edited, just moves the cursor; only a real start asks
// for the spine zoom. myEditedText must be set before textPositionAt(), which lays out that very
// text.
void KXGraphicsPagesView::beginTextEditing(KXAreaText* area, const QPointF& scenePoint)
{
    if (myEditedText && myEditedText != area)
        endTextEditing();
    const bool started = myEditedText != area;
    myEditedText = area;
    const int position = textPositionAt(scenePoint);
    area->setSelection(position, position);
    area->clearSelection();
    // A new session number goes into the next typing command, so that typing before and after this
    // click stays separate in the undo history.
    ++myTypingSession;
    setFocus();
    showTextEditing();
    // The text on the spine reads across the book: the editor is asked to
    // show it readably while it is edited.
    KXModel* product = area->model();
    if (started && product && product->isSpineText(area))
        emit product->pleaseZoomSpineText(true);
}

// The member is cleared before the calls on the area, so whatever they trigger already finds
// editing finished. Further calls return at once.
void KXGraphicsPagesView::endTextEditing()
{
    if (!myEditedText)
        return;
    KXAreaText* area = myEditedText;
    myEditedText = nullptr;
    myMarkingText = false;
    area->clearSelection();
    // handleTextKey() reads a negative cursor as the end of the text.
    area->setTextCursor(-1);
    ++myTypingSession;
    if (QGraphicsItem* item = myItemsOfAreas.value(area))
        static_cast<KXAreaGraphicsItem*>(item)->setEditing(false);
    KXModel* product = area->model();
    if (product && product->isSpineText(area))
        emit product->pleaseZoomSpineText(false);
}

// Called again after each edit and cursor move, not just at the start. An area without an item on
// the canvas is passed over; the cast is unchecked, so myItemsOfAreas must hold a
// KXAreaGraphicsItem for it.
void KXGraphicsPagesView::showTextEditing()
{
    if (QGraphicsItem* item = myItemsOfAreas.value(myEditedText))
        static_cast<KXAreaGraphicsItem*>(item)->setEditing(true);
}

// The point goes from the scene to the item, then back through the layout's transform into the
// document, where Qt finds the nearest character. Without an item the answer is 0.
int KXGraphicsPagesView::textPositionAt(const QPointF& scenePoint) const
{
    const auto* item = static_cast<const KXAreaGraphicsItem*>(myItemsOfAreas.value(myEditedText));
    if (!item)
        return 0;
    QTransform toFrame;
    const std::shared_ptr<QTextDocument> document = KXSceneRenderer::layoutText(myEditedText, item->rect(), &toFrame);
    const QPointF inDocument = toFrame.inverted().map(item->mapFromScene(scenePoint));
    // hitTest() gives -1 where it finds nothing; that becomes position 0.
    return qMax(0, document->documentLayout()->hitTest(inDocument, Qt::FuzzyHit));
}

// Tells the keys that handleTextKey() is to get from those left to shortcuts. A plain "a" is
// printable and belongs to the text, Ctrl+A too because it marks everything, while Ctrl+X counts
// as a command and yields false.
bool KXGraphicsPagesView::isTextKey(const QKeyEvent* event) const
{
    if (!myEditedText)
        return false;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    case Qt::Key_A:
        if (event->modifiers() & Qt::ControlModifier)
            return true;
        break;
    default:
        break;
    }
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return !command && !event->text().isEmpty() && event->text().at(0).isPrint();
}

bool KXGraphicsPagesView::event(QEvent* event)
{
    // Keys that type into the edited text are not the actions' shortcuts.
    if (event->type() == QEvent::ShortcutOverride && isTextKey(static_cast<QKeyEvent*>(event))) {
        // An accepted ShortcutOverride makes Qt deliver the key as a normal key press instead of
        // triggering the shortcut.
        event->accept();
        return true;
    }
    return QGraphicsView::event(event);
}

// Needs an edited text, as the area is used unchecked. The states before and after the edit are
// compared, so an edit that changes nothing leaves no undo step.
void KXGraphicsPagesView::typeIntoText(const std::function<void()>& edit)
{
    KXAreaText* area = myEditedText;
    KXModel* product = area->model();
    const KXAreaTextState before = area->textState();
    // Outside a macro the area changes at once; the step is recorded here,
    // so that one go of typing merges into one.
    edit();
    const KXAreaTextState after = area->textState();
    if (product && after != before)
        product->undoController()->pushMergeable(new KXUndoCommandTextTyping(area, before, after, myTypingSession));
    showTextEditing();
}

// Expects myEditedText to be set. Editing keys return from the switch, cursor keys set target, and
// what leaves it with target still -1 is inserted as typed text.
void KXGraphicsPagesView::handleTextKey(QKeyEvent* event)
{
    KXAreaText* area = myEditedText;
    const int length = area->text().size();
    // Clamped because the text may be shorter than the cursor remembers: cursor 12 in a text of 9
    // characters counts as 9.
    const int cursor = area->textCursor() < 0 ? length : qMin(area->textCursor(), length);
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    int target = -1;
    switch (event->key()) {
    case Qt::Key_Escape:
        endTextEditing();
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        typeIntoText([area, event] { area->deleteCharacter(event->key() == Qt::Key_Backspace); });
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        typeIntoText([area] { area->insertText(QStringLiteral("\n")); });
        return;
    case Qt::Key_A:
        if (event->modifiers() & Qt::ControlModifier) {
            area->setSelection(0, length);
            ++myTypingSession;
            showTextEditing();
            return;
        }
        break;
    case Qt::Key_Left:
        target = qMax(0, cursor - 1);
        break;
    case Qt::Key_Right:
        target = qMin(length, cursor + 1);
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = length;
        break;
    default:
        break;
    }
    if (target >= 0) {
        // With Shift the marking keeps its fixed end, or starts at the cursor: from 5, Shift+Left
        // sets the selection (5, 4). Without Shift both ends are the target, which only moves the
        // cursor.
        const int anchor = shift ? (area->hasSelection() ? area->selectionAnchor() : cursor) : target;
        area->setSelection(anchor, target);
        if (!shift)
            area->clearSelection();
        // Moving the cursor ends the current go of typing, so later letters make a new undo step.
        ++myTypingSession;
        showTextEditing();
        return;
    }
    const QString typed = event->text();
    typeIntoText([area, typed] { area->insertText(typed); });
}
