#pragma once

#include <QDomElement>
#include <QString>

// Typed reading of attributes. Booleans accept "true", "1", "yes" and "on"
// and their opposites, in any case and with blanks around; anything else
// gives the default.
class KXXMLParser
{
public:
    static QString attribute(const QDomElement& element, const QString& name,
                             const QString& defaultValue = QString());
    static bool boolAttribute(const QDomElement& element, const QString& name, bool defaultValue = false);
    static bool booleanValue(const QString& text, bool defaultValue);
};
