#pragma once

#include "KXGeoPositionRect.h"

#include <QSizeF>
#include <QString>

// The section of a legacy map as the outside map service made it: the
// bounding box, the printed size in page units and the service's query.
class KXLocrMapConfig
{
public:
    KXLocrMapConfig() = default;
    KXLocrMapConfig(const KXGeoPositionRect& boundingBox, const QSizeF& printSize, const QString& query)
        : myBoundingBox(boundingBox), myPrintSize(printSize), myQuery(query) {}

    KXGeoPositionRect boundingBox() const { return myBoundingBox; }
    QSizeF printSize() const { return myPrintSize; }
    QString query() const { return myQuery; }
    // No section chosen yet.
    bool isDefault() const { return !myBoundingBox.isValid() && myQuery.isEmpty(); }

    bool operator==(const KXLocrMapConfig& other) const
    {
        return myBoundingBox == other.myBoundingBox && myPrintSize == other.myPrintSize && myQuery == other.myQuery;
    }
    bool operator!=(const KXLocrMapConfig& other) const { return !(*this == other); }

private:
    KXGeoPositionRect myBoundingBox;
    QSizeF myPrintSize;
    QString myQuery;
};
