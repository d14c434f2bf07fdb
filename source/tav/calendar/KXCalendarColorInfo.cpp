/*
 * Fills one colour record from the attributes and nested elements of an XML entry.
 */
#include "KXCalendarColorInfo.h"

#include "KXXMLParser.h"

KXCalendarColorInfo::KXCalendarColorInfo(const QDomElement& element)
    : myName(element.attribute(QStringLiteral("name"))),
      myMandatory(KXXMLParser::boolAttribute(element, QStringLiteral("mandatory"), false))
{
    const QString rgb = element.attribute(QStringLiteral("rgb"));
    // Unreadable text leaves myColor invalid, which the selection widget takes as the end of a
    // column.
    if (QColor::isValidColor(rgb))
        myColor.setNamedColor(rgb);
    mySynonyms << myName;
    const QDomNodeList synonyms = element.elementsByTagName(QStringLiteral("color"));
    for (int i = 0; i < synonyms.count(); ++i)
        mySynonyms << synonyms.item(i).toElement().attribute(QStringLiteral("name"));
}
