/*
 * Accepts a drag only when it carries a design style, and reports the dropped style with its spot
 * colour through designStyleDropped().
 */
#include "KXAutoBookEditorOverlay.h"

#include "KXDesignStyleList.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

KXAutoBookEditorOverlay::KXAutoBookEditorOverlay(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("KXAutoBookEditorOverlay"));
    setAcceptDrops(true);
    // Hidden explicitly, so it does not appear together with its parent.
    hide();
}

void KXAutoBookEditorOverlay::dragEnterEvent(QDragEnterEvent* event)
{
    if (KXDesignStyleList::containsStyle(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void KXAutoBookEditorOverlay::dropEvent(QDropEvent* event)
{
    const KXDesignStyle style = KXDesignStyleList::firstStyleIn(event->mimeData());
    // Nothing is emitted for an invalid style, so receivers get valid ones only.
    if (!style.isValid()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit designStyleDropped(style, KXSpotColor::readFrom(event->mimeData()));
}
