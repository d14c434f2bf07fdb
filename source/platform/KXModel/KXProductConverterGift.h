#pragma once

#include "KXArticle.h"
#include "KXModelConversionResult.h"

#include <QPointer>
#include <QSize>

#include "KXModelGift.h"

// Makes a gift product one of another article of its kind.
class KXProductConverterGift
{
public:
    KXProductConverterGift(KXModelGift* model, const KXArticle& article, const QSize& size = QSize(-1, -1))
        : myModel(model), myArticle(article), mySize(size) {}

    // Fails without a gift product.
    KXModelConversionResult convert();

private:
    QPointer<KXModelGift> myModel;
    KXArticle myArticle;
    QSize mySize;
};
