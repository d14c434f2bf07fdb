#include "KXButtonLabelFolder.h"

#include <QEvent>
#include <QLayout>
#include <QToolButton>
#include <QWidget>

KXButtonLabelFolder::KXButtonLabelFolder(QWidget* room, std::function<int()> wantedWidth)
    : QObject(room), myRoom(room), myWantedWidth(std::move(wantedWidth))
{
    room->installEventFilter(this);
}

void KXButtonLabelFolder::addButton(QToolButton* button, int labelledStyle)
{
    if (!button)
        return;
    myButtons.append({button, labelledStyle});
    const bool folds = myFolded && !button->icon().isNull();
    button->setToolButtonStyle(folds ? Qt::ToolButtonIconOnly : Qt::ToolButtonStyle(labelledStyle));
}

void KXButtonLabelFolder::fit()
{
    // Folding lays the row out anew, which asks again.
    if (myFitting || !myRoom->isVisible())
        return;
    myFitting = true;
    const int room = myRoom->contentsRect().width();
    if (!myFolded) {
        const int wanted = myWantedWidth();
        if (wanted > room) {
            myLabelledWidth = wanted;
            setFolded(true);
        }
    } else if (room >= myLabelledWidth) {
        setFolded(false);
    }
    myFitting = false;
}

bool KXButtonLabelFolder::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == myRoom && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest
                              || event->type() == QEvent::Show))
        fit();
    return QObject::eventFilter(watched, event);
}

void KXButtonLabelFolder::setFolded(bool folded)
{
    myFolded = folded;
    for (const Button& entry : qAsConst(myButtons)) {
        if (!entry.button)
            continue;
        const bool folds = folded && !entry.button->icon().isNull();
        entry.button->setToolButtonStyle(folds ? Qt::ToolButtonIconOnly : Qt::ToolButtonStyle(entry.labelledStyle));
    }
    // The row shows the change at once, not only after the layout requests
    // that the buttons post have come round.
    if (QLayout* layout = myRoom->layout()) {
        layout->invalidate();
        layout->activate();
    }
}
