#pragma once

#include "KXSingleton.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>

// The widgets that show where a dragged design style or book template may
// be dropped, by the mime types they listen for. The stand-in keeps the
// listeners; a listener that goes away is forgotten.
class KXDropTargetPainter : public KXSingleton<KXDropTargetPainter>
{
    friend class KXSingleton<KXDropTargetPainter>;

public:
    void addListener(QWidget* viewport, const QStringList& mimeTypes);
    // The mime types the widget listens for; none for a widget that does not.
    QStringList mimeTypesOf(const QWidget* viewport) const;

private:
    KXDropTargetPainter() = default;
    QList<QPair<QPointer<QWidget>, QStringList>> myListeners;
};
