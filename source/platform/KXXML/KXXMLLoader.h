#pragma once

#include <QDomElement>
#include <QFileInfo>
#include <QString>

// Loads an XML file and hands out its document element; a missing or
// malformed file gives a null element.
class KXXMLLoader
{
public:
    static QDomElement loadDocumentElement(const QString& path);
    static QDomElement loadDocumentElement(const QFileInfo& file) { return loadDocumentElement(file.filePath()); }
};
