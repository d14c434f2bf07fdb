#pragma once

#include <QFrame>
#include <QTimer>

// A frame that floats over the program's window: a hint or a price that
// shows for a while and closes itself. Without a parent it is a window of
// its own, placed at the top centre of the active window.
class KXOverlayFrame : public QFrame
{
    Q_OBJECT

public:
    explicit KXOverlayFrame(QWidget* parent = nullptr, bool semitransparent = true,
                            Qt::WindowFlags flags = Qt::WindowFlags(), bool closeOnClick = true);
    // The widget shown inside; the frame takes it.
    void setContentWidget(QWidget* content);
    QWidget* contentWidget() const { return myContent; }
    // The value of the style property "semitransparent" the style sheets select on.
    void setSemitransparentOverlayFrameCSSpropertyValue(bool semitransparent);
    // Closes the frame after so many seconds; a later call starts anew.
    void closeAfter(int seconds);
    bool closesAutomatically() const { return myCloseTimer.isActive(); }

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void placeOverActiveWindow();

    QWidget* myContent = nullptr;
    QTimer myCloseTimer;
    bool myCloseOnClick;
};
