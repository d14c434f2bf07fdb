/*
 * Carries a map section to the map service's page and back as query items, and works out its size
 * on the page. The same six item names serve both directions. The printed map itself comes from
 * one byte array shared by all configurations, which setPrintMapFixture() must fill before a
 * download can succeed.
 */
#include "KXLocrMapConfig.h"
#include "KXFileNumber.h"

#include "KXErrorHistory.h"

#include <QSaveFile>
#include <QUrlQuery>
#include <QtMath>

namespace {
const QString theNorth = QStringLiteral("north");
const QString theWest = QStringLiteral("west");
const QString theSouth = QStringLiteral("south");
const QString theEast = QStringLiteral("east");
const QString theWidth = QStringLiteral("width");
const QString theHeight = QStringLiteral("height");

QString number(double value)
{
    return KXFileNumber::text(value);
}

// A finite number, else NaN.
double readNumber(const QUrlQuery& query, const QString& key)
{
    bool ok = false;
    const double value = query.queryItemValue(key, QUrl::FullyDecoded).toDouble(&ok);
    return ok && qIsFinite(value) ? value : qQNaN();
}

QByteArray& printMapFixture()
{
    static QByteArray theBytes;
    return theBytes;
}
}

void KXLocrMapConfig::setPrintMapFixture(const QByteArray& bytes)
{
    printMapFixture() = bytes;
}

bool KXLocrMapConfig::downloadPrintMap(const QFileInfo& target, KXErrorHistory* history) const
{
    const QByteArray& bytes = printMapFixture();
    bool ok = !isDefault() && !bytes.isEmpty();
    if (ok) {
        // QSaveFile writes to a temporary file and replaces the target in commit(), so a failed
        // write leaves an existing file as it was.
        QSaveFile file(target.absoluteFilePath());
        ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    }
    if (!ok && history)
        history->append(256, target.absoluteFilePath());
    return ok;
}

void KXLocrMapConfig::expandTo(const KXGeoPositionRect& rect, double paddingPercent)
{
    if (!rect.isValid())
        return;
    // The padding goes around the new rectangle, not the old box. Zero has to bypass
    // withPadding(), which would add its minimum margin even then.
    myBoundingBox.enlarge(paddingPercent > 0.0 ? rect.withPadding(paddingPercent) : rect);
}

QSizeF KXLocrMapConfig::printSizeToAreaSize() const
{
    if (myPrintSize.isValid() && !myPrintSize.isEmpty())
        return myPrintSize;
    const double width = 1000.0;
    const double latitudeSpan = myBoundingBox.latitudeSpan();
    const double longitudeSpan = myBoundingBox.longitudeSpan();
    if (latitudeSpan <= 0.0 || longitudeSpan <= 0.0)
        return QSizeF(width, width);
    // Degrees of longitude shrink towards the poles.
    const double shrink = qMax(0.01, qCos(qDegreesToRadians(myBoundingBox.center().latitude())));
    // At latitude 60 the shrink is 0.5, so a box 1 degree high and 2 degrees wide gets the height
    // 1000 * 1 / (2 * 0.5) = 1000, a square. The bounds keep very flat or very tall boxes between
    // 100 and 10000.
    return QSizeF(width, qBound(100.0, width * latitudeSpan / (longitudeSpan * shrink), 10000.0));
}

QList<QPair<QString, QString>> KXLocrMapConfig::createLocrMapDialogQuery() const
{
    QList<QPair<QString, QString>> items;
    if (myBoundingBox.isValid()) {
        items << qMakePair(theNorth, number(myBoundingBox.northWest().latitude()))
              << qMakePair(theWest, number(myBoundingBox.northWest().longitude()))
              << qMakePair(theSouth, number(myBoundingBox.southEast().latitude()))
              << qMakePair(theEast, number(myBoundingBox.southEast().longitude()));
    }
    if (myPrintSize.isValid() && !myPrintSize.isEmpty())
        items << qMakePair(theWidth, number(myPrintSize.width())) << qMakePair(theHeight, number(myPrintSize.height()));
    return items;
}

KXLocrMapConfig KXLocrMapConfig::createFrom(const QUrl& url)
{
    if (!url.isValid())
        return KXLocrMapConfig();
    const QUrlQuery query(url);
    const KXGeoPositionRect box(KXGeoPosition(readNumber(query, theNorth), readNumber(query, theWest)),
                                KXGeoPosition(readNumber(query, theSouth), readNumber(query, theEast)));
    // A missing or unreadable number is NaN, fails the range comparisons and so makes the box
    // invalid. The longitudes need their own test because isValid() compares only the order of the
    // latitudes.
    if (!box.isValid() || box.northWest().longitude() > box.southEast().longitude())
        return KXLocrMapConfig();
    const double width = readNumber(query, theWidth);
    const double height = readNumber(query, theHeight);
    // NaN > 0.0 is false, so one missing side drops the whole print size.
    const QSizeF printSize = width > 0.0 && height > 0.0 ? QSizeF(width, height) : QSizeF();
    return KXLocrMapConfig(box, printSize, url.toString(QUrl::FullyEncoded));
}
