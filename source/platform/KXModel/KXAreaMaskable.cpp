#include "KXAreaMaskable.h"

#include <QDomDocument>

void KXAreaMaskable::setMask(const KXDesignElementID& mask)
{
    changeMember(&KXAreaMaskable::myMask, mask);
}

void KXAreaMaskable::writeMaskAndFrame(QDomElement& area) const
{
    if (myMask.isValid()) {
        QDomElement element = area.ownerDocument().createElement(QStringLiteral("mask"));
        element.setAttribute(QStringLiteral("id"), myMask.toString());
        area.appendChild(element);
    }
    writeClipart(area);
}

void KXAreaMaskable::readMaskAndFrame(const QDomElement& area)
{
    const QDomElement element = area.firstChildElement(QStringLiteral("mask"));
    setMask(KXDesignElementID(element.attribute(QStringLiteral("id"))));
    readClipart(area);
}
