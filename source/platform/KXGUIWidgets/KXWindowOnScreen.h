#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window lies when it must stay whole inside the screen's available
// area: a window that grows keeps its place where it still fits, is moved
// back inside where it would stick out, and is never larger than the area.
// Geometries are client areas; decorations are what the window frame adds
// around the client area.
class KXWindowOnScreen
{
public:
    // The client geometry after growing to at least wanted.
    static QRect grown(const QRect& client, const QMargins& decorations, const QSize& wanted,
                       const QRect& available);
    // The client geometry moved, and shrunk where needed, into available.
    static QRect inside(const QRect& client, const QMargins& decorations, const QRect& available);
    // What the window's frame adds around its client area (none before it
    // is shown, or without a window manager).
    static QMargins decorationsOf(const QWidget* window);
    // Moves and shrinks the shown window into its screen's available area,
    // title bar and border included, now and for a while after: the window
    // manager frames and places a window only after it is shown (a start,
    // a restored project, a kept place from a larger screen or with its
    // frame above the top). A maximized or full-screen window stays so.
    static void keepInside(QWidget* window);
    // How long keepInside() follows the window.
    static const int FRAME_WATCH_MS = 3000;
};
