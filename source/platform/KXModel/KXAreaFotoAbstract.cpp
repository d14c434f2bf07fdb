/*
 * Keeps a photo's place in its frame and derives from it the part of the picture to show and the
 * XML to store. The set methods go through changeMember, while the apply methods assign the member
 * and call announceChange themselves. For a cut-out the base class first asks contentImage for the
 * turned picture and then visiblePart for a part of that picture's size, so zoom and offset count
 * in the turned picture. writeContent leaves out default values, and readContent gets the same
 * defaults back from missing attributes.
 */
#include "KXAreaFotoAbstract.h"
#include "KXFileNumber.h"

#include <QTransform>

#include <QDomDocument>
#include <QtMath>

namespace {
QString number(double value)
{
    return KXFileNumber::text(value);
}

// Exactly "1" counts as set; a missing attribute or any other text reads as false, which matches
// flags being written only when they are on.
bool isSet(const QDomElement& element, const QString& name)
{
    return element.attribute(name) == QLatin1String("1");
}
}

void KXAreaFotoAbstract::setFoto(const KXFoto& foto)
{
    changeMember(&KXAreaFotoAbstract::myFoto, foto);
}

void KXAreaFotoAbstract::setContentOffset(const QPointF& offset)
{
    changeMember(&KXAreaFotoAbstract::myOffset, offset);
}

void KXAreaFotoAbstract::setContentZoom(double levels)
{
    changeMember(&KXAreaFotoAbstract::myZoom, levels);
}

void KXAreaFotoAbstract::setContentRotation(int degrees)
{
    // The turn passes through KXAngle here and in applyContentRotation, so both ways of setting it
    // keep the same form of an angle.
    changeMember(&KXAreaFotoAbstract::myRotation, KXAngle(degrees).degrees());
}

void KXAreaFotoAbstract::applyFoto(const KXFoto& foto)
{
    if (myFoto == foto)
        return;
    myFoto = foto;
    announceChange();
}

void KXAreaFotoAbstract::applyContentZoom(double levels)
{
    myZoom = levels;
    announceChange();
}

// Photo, offset and zoom are all in place before the one announcement, so a listener never sees
// the new photo with the old place.
void KXAreaFotoAbstract::applyFoto(const KXFoto& foto, const QPointF& offset, double zoom)
{
    myFoto = foto;
    myOffset = offset;
    myZoom = zoom;
    announceChange();
}

void KXAreaFotoAbstract::applyContentRotation(int degrees)
{
    myRotation = KXAngle(degrees).degrees();
    announceChange();
}

void KXAreaFotoAbstract::setABK(bool enabled)
{
    changeMember(&KXAreaFotoAbstract::myAbk, enabled);
}

void KXAreaFotoAbstract::applyABK(bool enabled)
{
    if (myAbk == enabled)
        return;
    myAbk = enabled;
    announceChange();
}

void KXAreaFotoAbstract::applyRedEyesRemoved(bool removed)
{
    if (myRedEyesRemoved == removed)
        return;
    myRedEyesRemoved = removed;
    announceChange();
}

void KXAreaFotoAbstract::setRedEyesRemoved(bool removed)
{
    changeMember(&KXAreaFotoAbstract::myRedEyesRemoved, removed);
}

void KXAreaFotoAbstract::setABOUsage(int usage)
{
    changeMember(&KXAreaFotoAbstract::myAboUsage, usage);
}

QImage KXAreaFotoAbstract::contentImage() const
{
    const QImage content = KXAreaFotoContainer::contentImage();
    // A turned picture has its own size: 400 x 300 turned by 90 degrees becomes 300 x 400. Code
    // that goes on with this image must pass the new size to visiblePart, not that of the photo.
    return content.isNull() || myRotation == 0 ? content : content.transformed(QTransform().rotate(myRotation));
}

QRectF KXAreaFotoAbstract::visiblePart(const QSizeF& imageSize) const
{
    QRectF part = KXAreaFotoContainer::visiblePart(imageSize);
    if (part.isEmpty())
        return part;
    // Each zoom level shows a quarter less of the photo; the offset moves
    // the shown part within the photo, never beyond its edges.
    const double scale = qPow(0.75, qMax(0.0, myZoom));
    // A negative zoom counts as 0, so the part never grows beyond what fits the frame. Two levels
    // give 0.75 * 0.75 = 0.5625 of the width and height.
    const QSizeF size = part.size() * scale;
    // The offset is a fraction of the part before zooming, so changing the zoom alone keeps the
    // same centre until an edge stops it.
    QPointF center = part.center() + QPointF(myOffset.x() * part.width(), myOffset.y() * part.height());
    part = QRectF(QPointF(), size);
    part.moveCenter(center);
    // The size stays and only the position is limited. If the part is a whole 400 x 300 picture,
    // zoom 1 leaves 300 x 225; an offset of 0.25 in x moves the centre from 200 to 300 and the
    // left edge to 150, which is held at 400 - 300 = 100.
    part.moveLeft(qBound(0.0, part.left(), imageSize.width() - size.width()));
    part.moveTop(qBound(0.0, part.top(), imageSize.height() - size.height()));
    return part;
}

void KXAreaFotoAbstract::writeContent(QDomElement& area, const KXAreaFileContext& context) const
{
    // A photo area with nothing but defaults gets no element at all. readContent then takes the
    // path for earlier files, so any new value stored in this element must also be part of this
    // condition or it can be lost.
    if (myFoto.isValid() || !myOffset.isNull() || myZoom != 0 || myRotation != 0 || myAbk || myAboUsage || myRedEyesRemoved) {
        QDomElement element = area.ownerDocument().createElement(QStringLiteral("foto"));
        element.setAttribute(QStringLiteral("path"), context.photoPathToStore(myFoto.path()));
        if (!myOffset.isNull()) {
            element.setAttribute(QStringLiteral("x"), number(myOffset.x()));
            element.setAttribute(QStringLiteral("y"), number(myOffset.y()));
        }
        if (myZoom != 0)
            element.setAttribute(QStringLiteral("zoom"), number(myZoom));
        if (myRotation != 0)
            element.setAttribute(QStringLiteral("rotation"), myRotation);
        if (myAbk)
            element.setAttribute(QStringLiteral("abk"), 1);
        if (myAboUsage)
            element.setAttribute(QStringLiteral("abousage"), myAboUsage);
        if (myRedEyesRemoved)
            element.setAttribute(QStringLiteral("redeyes"), 1);
        area.appendChild(element);
    }
    writeMaskAndFrame(area);
}

void KXAreaFotoAbstract::readContent(const QDomElement& area, const KXAreaFileContext& context)
{
    // Earlier files kept the path as the area element's text and the
    // settings as its attributes (the turn as the clipboard wrote it), and
    // no place within the frame.
    const QDomElement foto = area.firstChildElement(QStringLiteral("foto"));
    const bool earlier = foto.isNull();
    const QDomElement values = earlier ? area : foto;
    const QString path = context.photoPathFromStore(earlier ? area.text().trimmed() : foto.attribute(QStringLiteral("path")));
    // An empty path becomes a default KXFoto, the same value that clearContent sets.
    setFoto(path.isEmpty() ? KXFoto() : KXFoto(path));
    if (!earlier)
        setContentOffset(QPointF(foto.attribute(QStringLiteral("x")).toDouble(), foto.attribute(QStringLiteral("y")).toDouble()));
    // A missing number converts to 0, the default of zoom, rotation and usage flags alike.
    setContentZoom(values.attribute(QStringLiteral("zoom")).toDouble());
    setContentRotation(values.attribute(earlier ? QStringLiteral("contentangle") : QStringLiteral("rotation")).toInt());
    setABK(isSet(values, QStringLiteral("abk")));
    setABOUsage(values.attribute(QStringLiteral("abousage")).toInt());
    applyRedEyesRemoved(isSet(values, QStringLiteral("redeyes")));
    readMaskAndFrame(area);
}
