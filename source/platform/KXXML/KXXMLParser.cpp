/*
 * Reads attributes with a fallback: for text it is enough that the attribute exists, while a
 * Boolean must also be a known word.
 */
#include "KXXMLParser.h"

QString KXXMLParser::attribute(const QDomElement& element, const QString& name, const QString& defaultValue)
{
    return element.hasAttribute(name) ? element.attribute(name) : defaultValue;
}

bool KXXMLParser::boolAttribute(const QDomElement& element, const QString& name, bool defaultValue)
{
    // A missing attribute reads as empty text, which is in neither word list and so gives the
    // default.
    return booleanValue(element.attribute(name), defaultValue);
}

bool KXXMLParser::booleanValue(const QString& text, bool defaultValue)
{
    const QString value = text.trimmed().toLower();
    if (value == QLatin1String("true") || value == QLatin1String("1") || value == QLatin1String("yes")
        || value == QLatin1String("on"))
        return true;
    if (value == QLatin1String("false") || value == QLatin1String("0") || value == QLatin1String("no")
        || value == QLatin1String("off"))
        return false;
    return defaultValue;
}
