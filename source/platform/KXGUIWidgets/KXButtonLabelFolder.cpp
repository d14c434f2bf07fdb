#include "KXButtonLabelFolder.h"

#include <QEvent>
#include <QSignalBlocker>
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

int KXButtonLabelFolder::labelledWidth() const
{
    // What the row would ask for with every button labelled: the width it
    // asks for now, with each folded button's labelled width in place of
    // its folded one. Measured anew each time, so the answer depends on the
    // buttons and the font alone, not on the way the row came to stand.
    int width = myWantedWidth();
    if (!myFolded)
        return width;
    for (const Button& entry : myButtons) {
        QToolButton* button = entry.button;
        if (!button || button->icon().isNull() || (button->defaultAction() && !button->defaultAction()->isVisible()))
            continue;
        const int folded = button->sizeHint().width();
        const QSignalBlocker blocker(button);
        button->setToolButtonStyle(Qt::ToolButtonStyle(entry.labelledStyle));
        width += button->sizeHint().width() - folded;
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    return width;
}

void KXButtonLabelFolder::fit()
{
    // Folding lays the row out anew, which asks again.
    if (myFitting || !myRoom->isVisible())
        return;
    myFitting = true;
    // One rule for every width: labelled where the whole labelled row has
    // room, folded where it has not, however wide the room was before.
    const bool fold = labelledWidth() > myRoom->contentsRect().width();
    if (fold != myFolded)
        setFolded(fold);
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
