/*
 * Shows a text in a label over its parent window and hides it again by a timer. showText sizes the
 * label before placing it, because placeInWindow uses its width, and a new text starts the time
 * anew.
 */
#include "KXProactiveHelpTip.h"

KXProactiveHelpTip::KXProactiveHelpTip(QWidget* window) : QLabel(window)
{
    setObjectName(QStringLiteral("proactiveHelpTip"));
    setProperty("cssstyle", QStringLiteral("proactiveHelpTip"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setWordWrap(true);
    setMargin(10);
    setMaximumWidth(360);
    setStyleSheet(QStringLiteral("QLabel#proactiveHelpTip { background: #fff8d6; color: #333333; "
                                 "border: 1px solid #d8c878; border-radius: 4px; }"));
    hide();
    myHideTimer.setSingleShot(true);
    connect(&myHideTimer, &QTimer::timeout, this, &QWidget::hide);
}

void KXProactiveHelpTip::showText(const QString& text)
{
    setText(text);
    adjustSize();
    placeInWindow();
    show();
    raise();
    myHideTimer.start(SHOWN_MS);
}

// In a window of 1200 by 900 a tip 360 wide goes to x 816, y 140; at a height of 600, y is 100.
void KXProactiveHelpTip::placeInWindow()
{
    const QWidget* window = parentWidget();
    if (!window)
        return;
    // Below the menus and tool bars, clear of the window's right edge.
    move(qMax(0, window->width() - width() - 24), qMin(window->height() / 6, 140));
}
