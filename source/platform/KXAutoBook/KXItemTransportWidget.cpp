/*
 * Holds a list of paths until it is asked to pass them on, and announces when it turns from empty
 * to filled or back.
 */
#include "KXItemTransportWidget.h"

KXItemTransportWidget* KXItemTransportWidget::smartFotoSelection(QObject*, QObject*, QObject*)
{
    // Created on the first call and shared by all later ones, whatever the arguments.
    static KXItemTransportWidget* transport = new KXItemTransportWidget();
    return transport;
}

void KXItemTransportWidget::setItems(const QStringList& paths)
{
    const bool could = !myItems.isEmpty();
    myItems = paths;
    if (could != !myItems.isEmpty())
        emit canDoTransport(!myItems.isEmpty());
}

void KXItemTransportWidget::pleaseDoTransport()
{
    if (myItems.isEmpty())
        return;
    // Copied because setItems({}) empties the member; listeners of transported() can then set new
    // items without losing them.
    const QStringList carried = myItems;
    setItems({});
    emit transported(carried);
}
