/*
 * Draws one area on the canvas and layers the editing aids over it. paint lets KXSceneRenderer
 * draw the area, notes whether its photo was at hand, and then adds spelling marks or the cursor
 * and selection, the outline and the overflow mark. These text aids each lay the text out with
 * layoutText, whose transform leads from the document to the frame. Hovering is a separate path
 * that tells a calendarium which day is under the mouse. The area can be deleted before its item,
 * so the entry points allow for a null myArea.
 */
#include "KXAreaGraphicsItem.h"

#include "KXAreaAbstract.h"
#include "KXAreaCalendarium.h"
#include "KXAreaType.h"
#include "KXCalendariumPainter.h"
#include "KXSceneRenderer.h"

#include "KXAreaText.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXSpellChecker.h"
#include "KXSpellMarks.h"
#include "KXTextSettings.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextCursor>
#include <memory>
#include <QGraphicsSceneHoverEvent>
#include <QStyleOptionGraphicsItem>

namespace {
bool isCorrectWord(const QString& word)
{
    return KXSpellChecker::instance()->isCorrect(word);
}

// Misspelled words are marked while spell checking is on (never during a
// production run, which suppresses it), the area's highlighting is on and a
// dictionary is loaded.
bool spellMarksWanted(const KXAreaText* text)
{
    return text->syntaxHighlightingEnabled() && KXTextSettings::instance()->spellChecking() &&
           KXSpellChecker::instance()->hasDictionary();
}
} // namespace

void KXAreaGraphicsItem::paintSpellMarks(QPainter* painter, const KXAreaText* text, const QRectF& frame) const
{
    if (!spellMarksWanted(text))
        return;
    // layoutText fills this in. The marks are found in document coordinates and need it to land on
    // the drawn words.
    QTransform toFrame;
    const std::shared_ptr<QTextDocument> document =
        KXSceneRenderer::layoutText(text, frame, &toFrame, nullptr, KXSceneRenderer::PhotosInBackground);
    if (!document)
        return;
    painter->save();
    // The true combines the transform with the painter's current one. Replacing it would lose the
    // canvas zoom and the item's place on the page.
    painter->setTransform(toFrame, true);
    KXSpellMarks::paint(*painter, KXSpellMarks::underlines(*document, isCorrectWord));
    painter->restore();
}

KXAreaGraphicsItem::KXAreaGraphicsItem(KXAreaAbstract* area, const QRectF& rect)
    : QGraphicsRectItem(rect), myArea(area)
{
    // Qt sends hover events only to items that accept them, so other kinds of area cause no work
    // when the mouse moves.
    setAcceptHoverEvents(qobject_cast<KXAreaCalendarium*>(area) != nullptr);
}

void KXAreaGraphicsItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    if (auto* calendarium = qobject_cast<KXAreaCalendarium*>(myArea.data()))
        calendarium->setLastHoveredDate(KXCalendariumPainter::dayAt(calendarium, rect(), event->pos()));
    QGraphicsRectItem::hoverMoveEvent(event);
}

void KXAreaGraphicsItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    // The null date clears the remembered day, so none stays behind once the mouse is gone.
    if (auto* calendarium = qobject_cast<KXAreaCalendarium*>(myArea.data()))
        calendarium->setLastHoveredDate(QDate());
    QGraphicsRectItem::hoverLeaveEvent(event);
}

QRectF KXAreaGraphicsItem::boundingRect() const
{
    // Border and shadow both start at the frame, so the larger reach covers both: 3 and 8 widen
    // the frame by 8 on each side. Qt repaints by this rectangle, and anything drawn outside it
    // could be cut off or leave traces.
    const qreal reach = myArea ? qMax(KXSceneRenderer::borderReach(myArea->decoration().borderConfig()),
                                      KXSceneRenderer::shadowReach(myArea->decoration().shadowConfig()))
                               : 0;
    return QGraphicsRectItem::boundingRect().adjusted(-reach, -reach, reach, reach);
}

bool KXAreaGraphicsItem::drawnAsPrinted() const
{
    // Reads myArea without a check; paint calls this only after it has found the area alive.
    const KXModel* model = myArea->model();
    const KXScene* scene = myArea->page() ? myArea->page()->scene() : nullptr;
    return (model && model->isPreparedForPdfRendering()) || (scene && scene->isPreparedForPdfRendering());
}

void KXAreaGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    if (!myArea) {
        // With the area gone no photo is awaited any more, so both flags are cleared; they start
        // as true and would otherwise report an outstanding picture for good.
        myShowsPlaceholder = false;
        myWaitsForPicture = false;
        return;
    }
    const QRectF frame = rect();
    // The tint goes down before paintArea, so whatever that draws for the empty photo area lies on
    // top.
    if (myArea->isOfType(KXAreaTypePhoto) && !myArea->hasContent())
        painter->fillRect(frame, QColor(0xdd, 0xe8, 0xf3));
    myShowsPlaceholder = !KXSceneRenderer::paintArea(*painter, myArea, frame, KXSceneRenderer::PhotosInBackground,
                                                     &myWaitsForPicture);
    auto* text = qobject_cast<KXAreaText*>(myArea.data());
    // A text being edited gets its marks further down, over the text drawn with the cursor; doing
    // it here too would paint them twice.
    if (text && !myEditing && !drawnAsPrinted())
        paintSpellMarks(painter, text, frame);
    QTransform toFrame;
    const std::shared_ptr<QTextDocument> document =
        myEditing && text ? KXSceneRenderer::layoutText(text, frame, &toFrame, nullptr, KXSceneRenderer::PhotosInBackground)
                          : nullptr;
    if (document) {
        QAbstractTextDocumentLayout::PaintContext context;
        // Of a long text only its beginning is laid out: what shows.
        const int length = qMin(text->text().size(), document->characterCount() - 1);
        // characterCount includes the closing paragraph mark, hence the minus one: "abc" counts 4
        // and has 3 as its last position. A negative cursor stands for the end. If only 120
        // characters are laid out, a cursor at 400 is drawn at 120.
        context.cursorPosition = text->textCursor() < 0 ? length : qMin(text->textCursor(), length);
        if (text->hasSelection()) {
            QTextCursor marked(document.get());
            // The first call sets anchor and position together and the second moves the position
            // alone, which spans the selection. Both ends are limited to the laid-out text, so a
            // selection wholly behind it shrinks to nothing.
            marked.setPosition(qMin(text->selectionStart(), length));
            marked.setPosition(qMin(text->selectionEnd(), length), QTextCursor::KeepAnchor);
            QAbstractTextDocumentLayout::Selection selection;
            selection.cursor = marked;
            selection.format.setBackground(QColor(0x33, 0x66, 0x99, 0x70));
            context.selections << selection;
        }
        painter->save();
        painter->setTransform(toFrame, true);
        document->documentLayout()->draw(painter, context);
        if (spellMarksWanted(text))
            KXSpellMarks::paint(*painter, KXSpellMarks::underlines(*document, isCorrectWord));
        painter->restore();
    }
    if (!myOutlined)
        return;
    // The outline is drawn in screen pixels, so it stays thin at every zoom.
    const bool selected = isSelected();
    QPen pen(selected ? QColor(0xe0, 0x6c, 0x00) : QColor(0x33, 0x66, 0x99), selected ? 2 : 1);
    pen.setCosmetic(true);
    if (!selected)
        pen.setStyle(Qt::DashLine);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(frame);
    if (showsOverflowMark())
        paintOverflowMark(painter, frame);
}

bool KXAreaGraphicsItem::showsOverflowMark() const
{
    // The text is laid out afresh on each call, so the answer holds for the present text and frame
    // and does not depend on an earlier paint. The outline is checked here as well because callers
    // outside paint use this method.
    const auto* text = qobject_cast<const KXAreaText*>(myArea.data());
    if (!myOutlined || !text || !text->hasContent())
        return false;
    QTransform toFrame;
    bool overflows = false;
    KXSceneRenderer::layoutText(text, rect(), &toFrame, &overflows, KXSceneRenderer::PhotosInBackground);
    return overflows;
}

void KXAreaGraphicsItem::paintOverflowMark(QPainter* painter, const QRectF& frame)
{
    // A small boxed plus inside the frame on the middle of its lower edge,
    // in screen pixels, so that it keeps its size at every zoom.
    const qreal side = 11;
    // The edge has to be mapped to device pixels before resetTransform drops the transform. An
    // edge mapped to (200, 100) gives a box from 194.5 to 205.5 across and from 89 to 100 down.
    const QPointF edge = painter->transform().map(QPointF(frame.center().x(), frame.bottom()));
    const QRectF box(edge.x() - side / 2, edge.y() - side, side, side);
    painter->save();
    painter->resetTransform();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(QColor(0xc0, 0x10, 0x10), 1));
    painter->setBrush(Qt::white);
    painter->drawRect(box);
    const QPointF middle = box.center();
    painter->drawLine(QPointF(middle.x() - 3, middle.y()), QPointF(middle.x() + 3, middle.y()));
    painter->drawLine(QPointF(middle.x(), middle.y() - 3), QPointF(middle.x(), middle.y() + 3));
    painter->restore();
}
