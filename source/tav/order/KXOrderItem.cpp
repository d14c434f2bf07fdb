#include "KXOrderItem.h"

const KXImageCacheSizeDescription KXOrderItem::FOTO_CACHE_SIZE_THUMB(160, 160);
const KXImageCacheSizeDescription KXOrderItem::FOTO_CACHE_SIZE_MIDRES(500, 500);
const KXImageCacheSizeDescription KXOrderItem::FOTO_CACHE_SIZE_HIRES(1000, 1000);
const KXImageCacheSizeDescription KXOrderItem::FOTO_CACHE_SIZE_ULTRAHIRES(2000, 2000);
const KXImageCacheSizeDescription KXOrderItem::FOTO_CACHE_SIZE_FULL(-1, -1);

KXOrderItem::KXOrderItem(const KXArticle& article, int amount, QObject* parent)
    : QObject(parent), myArticle(article), myAmount(amount)
{
}

void KXOrderItem::setArticle(const KXArticle& article)
{
    if (article == myArticle)
        return;
    myArticle = article;
    emit changed(this);
}
