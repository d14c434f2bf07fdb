/*
 * Computes client rectangles whose frames fit an available area, and starts the watch that applies
 * them. The sums are done on the frame, then the decorations are taken off again.
 */
#include "KXWindowOnScreen.h"

#include "KXWindowFrameWatch.h"

#include <QWidget>
#include <QtGlobal>

QRect KXWindowOnScreen::grown(const QRect& client, const QMargins& decorations, const QSize& wanted,
                              const QRect& available)
{
    return inside(QRect(client.topLeft(), client.size().expandedTo(wanted)), decorations, available);
}

QRect KXWindowOnScreen::inside(const QRect& client, const QMargins& decorations, const QRect& available)
{
    if (!available.isValid())
        return client;
    const QRect frame = client.marginsAdded(decorations);
    const QSize size = frame.size().boundedTo(available.size());
    // Moved back by as little as possible; the top left corner stays visible.
    const int x = qMax(available.left(), qMin(frame.left(), available.right() + 1 - size.width()));
    // QRect::bottom() is top + height - 1, hence the + 1. With an area from 0 to 999, a frame 300
    // high at 900 gives min(900, 700) = 700; one at -20 gives 0.
    const int y = qMax(available.top(), qMin(frame.top(), available.bottom() + 1 - size.height()));
    return QRect(QPoint(x, y), size).marginsRemoved(decorations);
}

QMargins KXWindowOnScreen::decorationsOf(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    // All four differences compare like edges, so the inclusive right() and bottom() need no
    // correction.
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

void KXWindowOnScreen::keepInside(QWidget* window)
{
    if (!window)
        return;
    KXWindowFrameWatch::watch(window, FRAME_WATCH_MS)->fit();
}
