/*
 * Keeps one entry per living widget; adding a widget again replaces its mime types.
 */
#include "KXDropTargetPainter.h"

void KXDropTargetPainter::addListener(QWidget* viewport, const QStringList& mimeTypes)
{
    if (!viewport)
        return;
    for (auto& listener : myListeners) {
        if (listener.first == viewport) {
            listener.second = mimeTypes;
            return;
        }
    }
    myListeners.append({viewport, mimeTypes});
}

QStringList KXDropTargetPainter::mimeTypesOf(const QWidget* viewport) const
{
    for (const auto& listener : myListeners) {
        // A deleted widget leaves a null entry, which a null viewport would otherwise match.
        if (listener.first && listener.first == viewport)
            return listener.second;
    }
    return {};
}
