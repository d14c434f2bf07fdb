#pragma once

#include <QDir>
#include <QMetaType>
#include <QString>
#include <QUrl>

// A place the photo browser shows photos of: a local folder, a device
// known by its address, or a named search whose photos the photo builder
// holds ("findSimilar").
class KXFotoSourceNode
{
public:
    KXFotoSourceNode() = default;
    explicit KXFotoSourceNode(const QDir& folder);
    // A device that is no folder (a camera on USB), by its address.
    static KXFotoSourceNode fromDeviceUrl(const QUrl& url);

    // The folder as a file URL; a search node's URL has the scheme "search".
    QUrl url() const { return myUrl; }
    bool isValid() const { return myUrl.isValid() && !myUrl.isEmpty(); }
    bool isSearch() const { return !mySearchName.isEmpty(); }
    QString searchName() const { return mySearchName; }
    // What the browser's folder box shows.
    QString displayName() const;

    bool operator==(const KXFotoSourceNode& other) const { return myUrl == other.myUrl; }
    bool operator!=(const KXFotoSourceNode& other) const { return !(*this == other); }

protected:
    QUrl myUrl;
    QString mySearchName;
};

uint qHash(const KXFotoSourceNode& node, uint seed = 0);

Q_DECLARE_METATYPE(KXFotoSourceNode)
