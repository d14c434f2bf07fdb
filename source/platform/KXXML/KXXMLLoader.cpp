/*
 * Parses into a local document and returns its root; an empty path fails before the file is
 * opened.
 */
#include "KXXMLLoader.h"

#include <QDomDocument>
#include <QFile>

QDomElement KXXMLLoader::loadDocumentElement(const QString& path)
{
    QFile file(path);
    QDomDocument document;
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return QDomElement();
    return document.documentElement();
}
