#pragma once

#include <QDomElement>
#include <QString>

class KXErrorHistory;
class QDomDocument;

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
    // A clockwise rotation in whole degrees (0 to 359) under the name.
    static void addRotation(QDomElement& element, int degreesCW, const QString& name);
    // Writes the document as UTF-8 with its processing instruction. The file
    // is replaced only as a whole (QSaveFile): a failed or interrupted write
    // leaves the file that was there. A failure is noted in the history
    // when one is given.
    static bool saveUTF8(const QDomDocument& document, const QString& file, KXErrorHistory* history);
};
