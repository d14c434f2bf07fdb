#include "KXXMLBuilder.h"

#include <QDomDocument>

QDomElement KXXMLBuilder::buildDomElement(QDomElement& parent, const QString& name, const QString& value)
{
    QDomDocument document = parent.ownerDocument();
    QDomElement child = document.createElement(name);
    if (!value.isNull())
        child.appendChild(document.createTextNode(value));
    parent.appendChild(child);
    return child;
}

void KXXMLBuilder::addAttribute(QDomElement& element, const QString& name, const QString& value)
{
    element.setAttribute(name, value);
}

void KXXMLBuilder::addAttribute(QDomElement& element, const QString& name, int value)
{
    element.setAttribute(name, QString::number(value));
}

void KXXMLBuilder::addAttribute(QDomElement& element, const QString& name, bool value)
{
    element.setAttribute(name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QString KXXMLBuilder::saveLeft(const QString& text, int maxLength)
{
    if (text.size() <= maxLength)
        return text;
    int length = qMax(0, maxLength);
    if (length > 0 && text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}
