/*
 * Gathers the property records of a piece and writes their ids as plain text or as XML. The text
 * names an id once, while the XML repeats it for every record that holds it.
 */
#include "KXDesignPropertiesList.h"

#include <QDomDocument>
#include <QStringList>

void KXDesignPropertiesList::addDesignProperties(const KXDesignProperties& properties)
{
    // Without empty records, isEmpty() is true exactly when there is no id to write.
    if (!properties.isEmpty())
        myEntries << properties;
}

bool KXDesignPropertiesList::isEmpty() const
{
    return myEntries.isEmpty();
}

QString KXDesignPropertiesList::buildOrderTxt() const
{
    QStringList ids;
    for (const KXDesignProperties& entry : myEntries) {
        for (const KXDesignElementID& id : entry.designElementIDs()) {
            // Records with the ids A and A, B give "A,B" here but three elements in
            // buildXTCIXML().
            if (!ids.contains(id.toString()))
                ids << id.toString();
        }
    }
    return ids.join(QLatin1Char(','));
}

void KXDesignPropertiesList::buildXTCIXML(QDomElement& element) const
{
    if (isEmpty())
        return;
    QDomDocument document = element.ownerDocument();
    QDomElement list = document.createElement(QStringLiteral("designproperties"));
    for (const KXDesignProperties& entry : myEntries) {
        for (const KXDesignElementID& id : entry.designElementIDs()) {
            QDomElement property = document.createElement(QStringLiteral("designproperty"));
            property.setAttribute(QStringLiteral("jig_type"), entry.jigType());
            property.setAttribute(QStringLiteral("design_element_id"), id.toString());
            list.appendChild(property);
        }
    }
    element.appendChild(list);
}
