/*
 * Computes with sections of the earth held as two corners. Growing is the core operation: it takes
 * the outermost edge on each side, and bounding boxes and the enlargedTo() copies are built from
 * it. Padding and resizing make a new section and cut it at the poles and at 180 degrees. An
 * invalid section has zero spans and no valid centre, and enlarging replaces it. Longitudes are
 * compared as plain numbers, with no wrap at 180 degrees.
 */
#include "KXGeoPositionRect.h"

#include <QStringList>

bool KXGeoPositionRect::isValid() const
{
    // The latitudes may be equal, so a single point is a valid section. The order of the
    // longitudes is not tested here.
    return myNorthWest.isValid() && mySouthEast.isValid() && myNorthWest.latitude() >= mySouthEast.latitude();
}

KXGeoPosition KXGeoPositionRect::center() const
{
    if (!isValid())
        return KXGeoPosition();
    return KXGeoPosition((myNorthWest.latitude() + mySouthEast.latitude()) / 2,
                         (myNorthWest.longitude() + mySouthEast.longitude()) / 2);
}

QString KXGeoPositionRect::toString(bool readable) const
{
    return myNorthWest.toString(readable) + QStringLiteral("; ") + mySouthEast.toString(readable);
}

KXGeoPositionRect KXGeoPositionRect::fromString(const QString& text)
{
    const QStringList corners = text.split(QLatin1Char(';'));
    if (corners.size() != 2)
        return KXGeoPositionRect();
    const KXGeoPosition northWest = KXGeoPosition::fromString(corners.at(0));
    const KXGeoPosition southEast = KXGeoPosition::fromString(corners.at(1));
    if (!northWest.isValid() || !southEast.isValid())
        return KXGeoPositionRect();
    return KXGeoPositionRect(northWest, southEast);
}

KXGeoPositionRect KXGeoPositionRect::boundingBox(const QList<KXGeoPosition>& positions)
{
    KXGeoPositionRect result;
    // The empty start section becomes the first valid position and grows from there; enlarge()
    // skips invalid ones.
    for (const KXGeoPosition& position : positions)
        result.enlarge(position);
    return result;
}

KXGeoPositionRect KXGeoPositionRect::europeanUnion()
{
    // From Finland's north to Cyprus, from Portugal to Cyprus' east.
    return KXGeoPositionRect(KXGeoPosition(70.1, -9.5), KXGeoPosition(34.6, 34.6));
}

double KXGeoPositionRect::latitudeSpan() const
{
    return isValid() ? myNorthWest.latitude() - mySouthEast.latitude() : 0.0;
}

double KXGeoPositionRect::longitudeSpan() const
{
    return isValid() ? mySouthEast.longitude() - myNorthWest.longitude() : 0.0;
}

bool KXGeoPositionRect::contains(const KXGeoPosition& position) const
{
    return isValid() && position.isValid() && position.latitude() <= myNorthWest.latitude()
           && position.latitude() >= mySouthEast.latitude() && position.longitude() >= myNorthWest.longitude()
           && position.longitude() <= mySouthEast.longitude();
}

void KXGeoPositionRect::enlarge(const KXGeoPosition& position)
{
    if (!position.isValid())
        return;
    // Taking the extremes against the 0, 0 corners of an empty section would stretch the box to
    // that point, so the position replaces both corners.
    if (!isValid()) {
        myNorthWest = position;
        mySouthEast = position;
        return;
    }
    myNorthWest = KXGeoPosition(qMax(myNorthWest.latitude(), position.latitude()),
                                qMin(myNorthWest.longitude(), position.longitude()));
    mySouthEast = KXGeoPosition(qMin(mySouthEast.latitude(), position.latitude()),
                                qMax(mySouthEast.longitude(), position.longitude()));
}

void KXGeoPositionRect::enlarge(const KXGeoPositionRect& other)
{
    if (!other.isValid())
        return;
    // Two corners suffice, since together they hold all four edges of the other section.
    enlarge(other.myNorthWest);
    enlarge(other.mySouthEast);
}

KXGeoPositionRect KXGeoPositionRect::enlargedTo(const KXGeoPosition& position) const
{
    KXGeoPositionRect result = *this;
    result.enlarge(position);
    return result;
}

KXGeoPositionRect KXGeoPositionRect::enlargedTo(const KXGeoPositionRect& other) const
{
    KXGeoPositionRect result = *this;
    result.enlarge(other);
    return result;
}

namespace {
// Keeps the edges within the range isValid() demands; a north edge of 90.3 becomes 90.
KXGeoPositionRect clampedToWorld(double north, double west, double south, double east)
{
    return KXGeoPositionRect(KXGeoPosition(qMin(north, 90.0), qMax(west, -180.0)),
                             KXGeoPosition(qMax(south, -90.0), qMin(east, 180.0)));
}
}

KXGeoPositionRect KXGeoPositionRect::withPadding(double percent) const
{
    if (!isValid())
        return KXGeoPositionRect();
    // A single point still gets some map around it.
    const double minimumMargin = 0.002;
    // A negative percentage counts as 0. With 10 percent, a section 2 degrees high gets 0.2
    // degrees above and below, while one 0.01 degrees high gets the minimum 0.002 instead of
    // 0.001.
    const double share = qMax(0.0, percent) / 100.0;
    const double latitudeMargin = qMax(latitudeSpan() * share, minimumMargin);
    const double longitudeMargin = qMax(longitudeSpan() * share, minimumMargin);
    return clampedToWorld(myNorthWest.latitude() + latitudeMargin, myNorthWest.longitude() - longitudeMargin,
                          mySouthEast.latitude() - latitudeMargin, mySouthEast.longitude() + longitudeMargin);
}

KXGeoPositionRect KXGeoPositionRect::toReasonableSize() const
{
    if (!isValid())
        return KXGeoPositionRect();
    const double minimumSpan = 0.01;
    const KXGeoPosition middle = center();
    // A single point at 50, 7 becomes a section from 50.005, 6.995 to 49.995, 7.005; a side
    // already longer than the minimum keeps its span.
    const double latitudeHalf = qMax(latitudeSpan(), minimumSpan) / 2;
    const double longitudeHalf = qMax(longitudeSpan(), minimumSpan) / 2;
    return clampedToWorld(middle.latitude() + latitudeHalf, middle.longitude() - longitudeHalf,
                          middle.latitude() - latitudeHalf, middle.longitude() + longitudeHalf);
}
