#pragma once

#include <QString>
#include <QUrl>

// A file the servers may replace between releases (a partner's logo), with
// the page it links to. The file lies in the bundled data or, once
// downloaded, in the writable resource folder.
class KXReloadableResource
{
public:
    KXReloadableResource(const QString& fileName, const QUrl& link) : myFileName(fileName), myLink(link) {}
    // The absolute path of the bundled file, or of the downloaded copy.
    QString localFile(bool downloaded) const;
    // Where a click on the resource leads; invalid when it links nowhere.
    QUrl linkUrl() const { return myLink; }

private:
    QString myFileName;
    QUrl myLink;
};
