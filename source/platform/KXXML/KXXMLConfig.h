#pragma once

#include <QDomDocument>
#include <QObject>

// A read-only XML configuration file of the bundled data. Elements are
// found by name anywhere below the root, the first in document order.
// A missing or unreadable file behaves like an empty one, so every getter
// gives its default.
class KXXMLConfig : public QObject
{
    Q_OBJECT

public:
    // With searchWritableFirst, a copy in the writable resource folder wins
    // over the bundled file.
    KXXMLConfig(const QString& fileName, bool searchWritableFirst, QObject* parent = nullptr);

    virtual void reload();
    QString fileName() const { return myFileName; }
    QString loadedPath() const { return myLoadedPath; }
    // Loads the given file instead of searching (tests, other deliveries).
    bool loadFrom(const QString& path);

    QString findNode(const QString& name, const QString& defaultValue = QString()) const;
    QDomElement findDomNode(const QString& name) const;
    QString getAttributeOfNode(const QString& node, const QString& attribute, const QString& defaultValue = QString()) const;
    bool getBoolAttributeOfNode(const QString& node, const QString& attribute, bool defaultValue) const;

private:
    QString myFileName;
    bool mySearchWritableFirst;
    QString myLoadedPath;
    QDomDocument myDocument;
};
