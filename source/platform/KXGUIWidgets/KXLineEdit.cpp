/*
 * Checks text that comes from the clipboard, a drag or the X11 selection before QLineEdit gets to
 * insert it. While prevention is on, text holding an e-mail address is stopped by not passing the
 * event to the base class. The key, drop and middle-button handlers go through refuses(), which
 * also emits pastingRefused(); the context menu and the drag entering the field only test the text
 * and stay silent.
 */
#include "KXLineEdit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>

KXLineEdit::KXLineEdit(QWidget* parent) : QLineEdit(parent) {}

void KXLineEdit::preventPastingOfEMailAddresses(bool prevent)
{
    myPreventEMailPaste = prevent;
}

bool KXLineEdit::looksLikeEMailAddress(const QString& text)
{
    static const QRegularExpression address(QStringLiteral("[^@\\s]+@[^@\\s]+\\.[^@\\s]+"));
    return address.match(text).hasMatch();
}

// Emits the signal as a side effect, so call it only where the text would really be inserted, and
// stop the event when it answers true.
bool KXLineEdit::refuses(const QString& text)
{
    if (!myPreventEMailPaste || !looksLikeEMailAddress(text))
        return false;
    emit pastingRefused();
    return true;
}

void KXLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste) && refuses(QApplication::clipboard()->text())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void KXLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (myPreventEMailPaste && looksLikeEMailAddress(QApplication::clipboard()->text())) {
        // The standard menu's paste entry is the one bound to the paste key.
        for (QAction* action : menu->actions())
            if (action->shortcut() == QKeySequence(QKeySequence::Paste))
                action->setEnabled(false);
    }
    menu->popup(event->globalPos());
}

void KXLineEdit::dragEnterEvent(QDragEnterEvent* event)
{
    // No use of refuses() here: merely dragging an address across the field would otherwise
    // announce a refusal.
    if (myPreventEMailPaste && event->mimeData() && looksLikeEMailAddress(event->mimeData()->text())) {
        event->ignore();
        return;
    }
    QLineEdit::dragEnterEvent(event);
}

void KXLineEdit::dropEvent(QDropEvent* event)
{
    if (event->mimeData() && refuses(event->mimeData()->text())) {
        event->ignore();
        return;
    }
    QLineEdit::dropEvent(event);
}

void KXLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the X11 selection.
    if (event->button() == Qt::MiddleButton && refuses(QApplication::clipboard()->text(QClipboard::Selection))) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}
