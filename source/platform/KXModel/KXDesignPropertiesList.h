#pragma once

#include "KXDesignProperties.h"

#include <QDomElement>
#include <QList>
#include <QString>

// The design properties of one produced piece, in the order they were
// added. The order.txt form is the ids joined by commas (empty when there
// are none); the XTCI form is a "designproperties" child with one
// "designproperty" (attributes "jig_type", "design_element_id") per id.
class KXDesignPropertiesList
{
public:
    void addDesignProperties(const KXDesignProperties& properties);
    QList<KXDesignProperties> entries() const { return myEntries; }
    bool isEmpty() const;

    QString buildOrderTxt() const;
    void buildXTCIXML(QDomElement& element) const;

private:
    QList<KXDesignProperties> myEntries;
};
