/*
 * Has the model convert itself to the chosen article; without a model the result is
 * default-constructed.
 */
#include "KXProductConverterArtPrint.h"

#include "KXConfiguredArticle.h"
#include "KXModel.h"

KXModelConversionResult KXProductConverterArtPrint::convert()
{
    if (!myModel)
        return KXModelConversionResult();
    return myModel->convertTo(KXConfiguredArticle(myArticle, QSize(-1, -1)), nullptr, true);
}
