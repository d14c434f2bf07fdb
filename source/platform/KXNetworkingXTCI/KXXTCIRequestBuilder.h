#pragma once

#include <QList>

// Builds the documents of XTCI requests; remembers which discount types
// the local price model supports, which every request names.
class KXXTCIRequestBuilder
{
public:
    static void setSupportedDiscountTypes(const QList<int>& types);
    static QList<int> supportedDiscountTypes();
};
