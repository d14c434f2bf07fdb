#pragma once

#include <QDomElement>
#include <QString>

// Small helpers that every writer of XML requests and files shares; also a
// base class of the order-request writers.
class KXXMLBuilder
{
public:
    virtual ~KXXMLBuilder() = default;
    // Appends the child element (with a text value when given) and returns it.
    static QDomElement buildDomElement(QDomElement& parent, const QString& name, const QString& value = QString());
    static void addAttribute(QDomElement& element, const QString& name, const QString& value);
    // At most the first maxLength characters, never ending in half of a
    // surrogate pair, so the cut text stays valid XML.
    static QString saveLeft(const QString& text, int maxLength);
    static void addAttribute(QDomElement& element, const QString& name, int value);
    static void addAttribute(QDomElement& element, const QString& name, bool value);
};
