#pragma once

#include "KXFoto.h"

#include <QObject>
#include <QPointF>

class KXAreaAbstract;
class KXGraphicsPagesView;
class KXPage;

// Places what is dropped on the page canvas: each photo-list drop runs a
// photo-list drop controller once.
class KXDragAndDropController : public QObject
{
    Q_OBJECT

public:
    // Takes the drops of the canvas, when one is given.
    explicit KXDragAndDropController(KXGraphicsPagesView* canvas, QObject* parent = nullptr);

public slots:
    void handleFotoListDropEventOnArea(const KXFotoList& theFotos, KXAreaAbstract* theArea);
    void handleFotoListDropEventOnPage(const KXFotoList& theFotos, KXPage* thePage, const QPointF& thePoint);
};
