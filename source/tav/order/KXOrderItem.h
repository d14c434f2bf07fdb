#pragma once

#include "KXArticle.h"
#include "KXFoto.h"
#include "KXImageCacheSizeDescription.h"

#include <QObject>

// A position of the cart: an article in an amount.
class KXOrderItem : public QObject
{
    Q_OBJECT

signals:
    void changed(KXOrderItem* item);

public:
    KXOrderItem(const KXArticle& article, int amount, QObject* parent = nullptr);
    KXArticle article() const { return myArticle; }
    void setArticle(const KXArticle& article);
    int amount() const { return myAmount; }
    // The photos the position prints; none for a position without photos.
    virtual KXFotoList fotos() const { return KXFotoList(); }

    // Photo cache sizes; the position's preview picture uses the 500 x 500 one.
    static const KXImageCacheSizeDescription FOTO_CACHE_SIZE_THUMB;
    static const KXImageCacheSizeDescription FOTO_CACHE_SIZE_MIDRES;
    static const KXImageCacheSizeDescription FOTO_CACHE_SIZE_HIRES;
    static const KXImageCacheSizeDescription FOTO_CACHE_SIZE_ULTRAHIRES;
    static const KXImageCacheSizeDescription FOTO_CACHE_SIZE_FULL;

private:
    KXArticle myArticle;
    int myAmount;
};
