#pragma once

#include "KXFoto.h"
#include "KXPage.h"

#include <QList>
#include <QPointer>
#include <QRectF>

// A generated layout for one page: one rectangle per photo, in page units.
// Applying it inside a macro of the product replaces the page's photo areas.
class KXPageModification
{
public:
    KXPageModification() = default;
    KXPageModification(KXPage* page, const QList<QRectF>& rects, const KXFotoList& fotos)
        : myPage(page), myRects(rects), myFotos(fotos)
    {
    }
    KXPage* page() const { return myPage; }
    QList<QRectF> rects() const { return myRects; }
    KXFotoList fotos() const { return myFotos; }
    // The new photo areas in the photos' order; none when the page is gone.
    KXAreaAbstractList apply() const;

private:
    QPointer<KXPage> myPage;
    QList<QRectF> myRects;
    KXFotoList myFotos;
};
