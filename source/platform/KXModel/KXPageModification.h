#pragma once

#include "KXFoto.h"
#include "KXPage.h"

#include <QList>
#include <QPointer>
#include <QRectF>

// A generated layout for one page: one rectangle per photo, in page units.
// Applying it inside a macro of the product replaces the page's photo
// areas. The book compiler leaves page and rectangles open: it names the
// photos of a page, and may name one for its background, which the caller
// places.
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
    void setFotos(const KXFotoList& fotos) { myFotos = fotos; }
    bool hasBackgroundFoto() const { return myBackgroundFoto.isValid(); }
    KXFoto backgroundFoto() const { return myBackgroundFoto; }
    void setBackgroundFoto(const KXFoto& foto) { myBackgroundFoto = foto; }
    // The new photo areas in the photos' order; none when the page is gone.
    KXAreaAbstractList apply() const;

private:
    QPointer<KXPage> myPage;
    QList<QRectF> myRects;
    KXFotoList myFotos;
    KXFoto myBackgroundFoto;
};
