/*
 * Shows a floating frame that fits and places itself anew at each show event, either inside its
 * parent or over the active window. It closes through a single-shot timer or, if allowed, a mouse
 * press. Content is best set before showing, since setting it later does not place the frame
 * again.
 */
#include "KXOverlayFrame.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

// Without a parent the extra flags, together with WA_ShowWithoutActivating, let the frame pop up
// without taking the keyboard focus from the window in use.
KXOverlayFrame::KXOverlayFrame(QWidget* parent, bool semitransparent, Qt::WindowFlags flags, bool closeOnClick)
    : QFrame(parent, parent ? flags : flags | Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      myCloseOnClick(closeOnClick)
{
    setObjectName(QStringLiteral("KXOverlayFrame"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setSemitransparentOverlayFrameCSSpropertyValue(semitransparent);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    myCloseTimer.setSingleShot(true);
    connect(&myCloseTimer, &QTimer::timeout, this, &QWidget::close);
    hide();
}

void KXOverlayFrame::setContentWidget(QWidget* content)
{
    // The old content is destroyed, so pointers to it become invalid; null leaves the frame empty.
    delete myContent;
    myContent = content;
    if (content)
        layout()->addWidget(content);
}

void KXOverlayFrame::setSemitransparentOverlayFrameCSSpropertyValue(bool semitransparent)
{
    setProperty("semitransparent", semitransparent);
}

void KXOverlayFrame::closeAfter(int seconds)
{
    myCloseTimer.start(seconds * 1000);
}

void KXOverlayFrame::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // Must come before placing, which centres by the final width.
    adjustSize();
    placeOverActiveWindow();
    raise();
}

void KXOverlayFrame::mousePressEvent(QMouseEvent* event)
{
    if (myCloseOnClick) {
        close();
        event->accept();
        return;
    }
    QFrame::mousePressEvent(event);
}

void KXOverlayFrame::placeOverActiveWindow()
{
    if (parentWidget()) {
        // In a parent 800 wide, a frame 200 wide lands at x = 300.
        move((parentWidget()->width() - width()) / 2, 8);
        return;
    }
    QWidget* window = QApplication::activeWindow();
    const QRect area = window ? window->frameGeometry()
                              : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                                  : QRect());
    move(area.center().x() - width() / 2, area.top() + 90);
}
