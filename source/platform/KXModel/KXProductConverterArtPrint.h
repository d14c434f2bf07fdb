#pragma once

#include "KXArticle.h"
#include "KXModelConversionResult.h"

#include <QPointer>

#include "KXModel.h"

// Makes an art print (or a picture box) one of another article; the
// double pages stay, the article decides their print size and price.
class KXProductConverterArtPrint
{
public:
    KXProductConverterArtPrint(KXModel* model, const KXArticle& article) : myModel(model), myArticle(article) {}

    KXModelConversionResult convert();

private:
    QPointer<KXModel> myModel;
    KXArticle myArticle;
};
