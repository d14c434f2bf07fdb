/*
 * Searches the resource folders for an XML file, parses it whole and answers lookups by element
 * name. The document and its path are set together and emptied together, so they describe the same
 * load. The text and attribute getters rest on findDomNode(), and the Boolean getter on the
 * attribute getter.
 */
#include "KXXMLConfig.h"

#include "KXDirectoryConfig.h"
#include "KXXMLParser.h"

#include <QFile>
#include <QFileInfo>

KXXMLConfig::KXXMLConfig(const QString& fileName, bool searchWritableFirst, QObject* parent)
    : QObject(parent), myFileName(fileName), mySearchWritableFirst(searchWritableFirst)
{
    reload();
}

void KXXMLConfig::reload()
{
    QStringList candidates;
    if (mySearchWritableFirst)
        candidates << KXDirectoryConfig::resource(myFileName, true);
    candidates << KXDirectoryConfig::resource(myFileName, false);
    for (const QString& candidate : candidates) {
        // A candidate that exists but does not parse is passed over too, so a broken writable copy
        // falls back to the bundled file.
        if (QFileInfo(candidate).isFile() && loadFrom(candidate))
            return;
    }
    // When no candidate was a file, loadFrom() never ran, and the content of an earlier load would
    // otherwise stay.
    myDocument = QDomDocument();
    myLoadedPath.clear();
}

bool KXXMLConfig::loadFrom(const QString& path)
{
    QFile file(path);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file)) {
        myDocument = QDomDocument();
        myLoadedPath.clear();
        return false;
    }
    myDocument = document;
    myLoadedPath = path;
    return true;
}

QDomElement KXXMLConfig::findDomNode(const QString& name) const
{
    const QDomElement root = myDocument.documentElement();
    if (root.isNull())
        return QDomElement();
    // elementsByTagName() searches below the root, so the root itself needs its own check.
    if (root.tagName() == name)
        return root;
    return root.elementsByTagName(name).item(0).toElement();
}

QString KXXMLConfig::findNode(const QString& name, const QString& defaultValue) const
{
    const QDomElement element = findDomNode(name);
    // An element that is present but empty gives its empty text, not the default.
    return element.isNull() ? defaultValue : element.text();
}

QString KXXMLConfig::getAttributeOfNode(const QString& node, const QString& attribute, const QString& defaultValue) const
{
    const QDomElement element = findDomNode(node);
    return element.isNull() || !element.hasAttribute(attribute) ? defaultValue : element.attribute(attribute);
}

bool KXXMLConfig::getBoolAttributeOfNode(const QString& node, const QString& attribute, bool defaultValue) const
{
    return KXXMLParser::booleanValue(getAttributeOfNode(node, attribute), defaultValue);
}
