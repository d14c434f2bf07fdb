#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

// Keeps a window whole inside its screen's available area while the
// window manager frames and places it: that happens a moment after the
// window is shown, and only then are its title bar and border known. Each
// move, resize or show of the window during the watch fits it in again
// (KXWindowOnScreen::inside with the frame it has by then); the watch ends
// after the time given. A maximized or full-screen window is left as it is.
class KXWindowFrameWatch : public QObject
{
    Q_OBJECT

public:
    // The watch of the window, started anew; it belongs to the window.
    static KXWindowFrameWatch* watch(QWidget* window, int milliseconds);

    // Fits the window now; true when it was moved or resized.
    bool fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KXWindowFrameWatch(QWidget* window);

    QWidget* myWindow;
    QTimer myEnd;
    bool myFitting = false;
};
