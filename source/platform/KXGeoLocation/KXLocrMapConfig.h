#pragma once

#include "KXGeoPositionRect.h"

#include <QByteArray>
#include <QFileInfo>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QSizeF>
#include <QString>
#include <QUrl>

class KXErrorHistory;

// The section of a legacy map as the outside map service made it: the
// bounding box, the printed size in page units and the address of the
// printed map.
class KXLocrMapConfig
{
public:
    KXLocrMapConfig() = default;
    KXLocrMapConfig(const KXGeoPositionRect& boundingBox, const QSizeF& printSize, const QString& query)
        : myBoundingBox(boundingBox), myPrintSize(printSize), myQuery(query) {}

    KXGeoPositionRect boundingBox() const { return myBoundingBox; }
    void setBoundingBox(const KXGeoPositionRect& boundingBox) { myBoundingBox = boundingBox; }
    QSizeF printSize() const { return myPrintSize; }
    void setPrintSize(const QSizeF& printSize) { myPrintSize = printSize; }
    QString query() const { return myQuery; }
    // No section chosen yet.
    bool isDefault() const { return !myBoundingBox.isValid() && myQuery.isEmpty(); }
    bool containedInMap(const KXGeoPosition& position) const { return myBoundingBox.contains(position); }
    // Grows the section to hold the rectangle with the padding (percent).
    void expandTo(const KXGeoPositionRect& rect, double paddingPercent);
    // The size of a map area showing this map: the print size, or 100 mm
    // wide in the box's proportions when the service gave none.
    QSizeF printSizeToAreaSize() const;

    // The items that hand this section to the service's page.
    QList<QPair<QString, QString>> createLocrMapDialogQuery() const;
    // The section of a printed-map address the service's page gives back
    // (it carries the same items); the default configuration when the
    // address holds no valid section.
    static KXLocrMapConfig createFrom(const QUrl& url);

    // Writes the printed map of the section into the file. The service is
    // not reachable from here: the map is the bytes set as fixture. Fails,
    // with an error of type 256 in the history, for a section never chosen,
    // without fixture or when the file cannot be written.
    bool downloadPrintMap(const QFileInfo& target, KXErrorHistory* history) const;
    static void setPrintMapFixture(const QByteArray& bytes);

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
Q_DECLARE_METATYPE(KXLocrMapConfig)
