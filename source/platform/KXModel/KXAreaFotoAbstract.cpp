#include "KXAreaFotoAbstract.h"

#include <QDomDocument>
#include <QtMath>

namespace {
QString number(double value)
{
    return QString::number(value, 'g', 17);
}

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
    changeMember(&KXAreaFotoAbstract::myRotation, KXAngle(degrees).degrees());
}

void KXAreaFotoAbstract::applyContentZoom(double levels)
{
    myZoom = levels;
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

void KXAreaFotoAbstract::setABOUsage(int usage)
{
    changeMember(&KXAreaFotoAbstract::myAboUsage, usage);
}

QRectF KXAreaFotoAbstract::visiblePart(const QSizeF& imageSize) const
{
    QRectF part = KXAreaFotoContainer::visiblePart(imageSize);
    if (part.isEmpty())
        return part;
    // Each zoom level shows a quarter less of the photo; the offset moves
    // the shown part within the photo, never beyond its edges.
    const double scale = qPow(0.75, qMax(0.0, myZoom));
    const QSizeF size = part.size() * scale;
    QPointF center = part.center() + QPointF(myOffset.x() * part.width(), myOffset.y() * part.height());
    part = QRectF(QPointF(), size);
    part.moveCenter(center);
    part.moveLeft(qBound(0.0, part.left(), imageSize.width() - size.width()));
    part.moveTop(qBound(0.0, part.top(), imageSize.height() - size.height()));
    return part;
}

void KXAreaFotoAbstract::writeContent(QDomElement& area, const KXAreaFileContext& context) const
{
    if (myFoto.isValid() || !myOffset.isNull() || myZoom != 0 || myRotation != 0 || myAbk || myAboUsage) {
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
        area.appendChild(element);
    }
    writeMaskAndFrame(area);
}

void KXAreaFotoAbstract::readContent(const QDomElement& area, const KXAreaFileContext& context)
{
    const QDomElement element = area.firstChildElement(QStringLiteral("foto"));
    if (element.isNull()) {
        // Earlier files: the path as the element's text, the settings as its
        // attributes (zoom and turn as the clipboard wrote them).
        const QString path = context.photoPathFromStore(area.text().trimmed());
        setFoto(path.isEmpty() ? KXFoto() : KXFoto(path));
        setContentZoom(area.attribute(QStringLiteral("zoom")).toDouble());
        setContentRotation(area.attribute(QStringLiteral("contentangle")).toInt());
        setABK(isSet(area, QStringLiteral("abk")));
        setABOUsage(area.attribute(QStringLiteral("abousage")).toInt());
    } else {
        const QString path = context.photoPathFromStore(element.attribute(QStringLiteral("path")));
        setFoto(path.isEmpty() ? KXFoto() : KXFoto(path));
        setContentOffset(QPointF(element.attribute(QStringLiteral("x")).toDouble(),
                                 element.attribute(QStringLiteral("y")).toDouble()));
        setContentZoom(element.attribute(QStringLiteral("zoom")).toDouble());
        setContentRotation(element.attribute(QStringLiteral("rotation")).toInt());
        setABK(isSet(element, QStringLiteral("abk")));
        setABOUsage(element.attribute(QStringLiteral("abousage")).toInt());
    }
    readMaskAndFrame(area);
}
