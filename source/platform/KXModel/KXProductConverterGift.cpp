/*
 * Converts a gift product to the stored article and size; without a product the result is a
 * default-constructed one.
 */
#include "KXProductConverterGift.h"

#include "KXConfiguredArticle.h"
#include "KXModelGift.h"

KXModelConversionResult KXProductConverterGift::convert()
{
    if (!myModel)
        return KXModelConversionResult();
    return myModel->convertTo(KXConfiguredArticle(myArticle, mySize), nullptr, true);
}
