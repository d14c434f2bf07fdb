#pragma once

#include "KXSingleton.h"

#include <QHash>
#include <QObject>
#include <QUrl>

// Addresses of the server's pages by key, from the server's site map.
class KXCopsUrlRegistry : public QObject, public KXSingleton<KXCopsUrlRegistry>
{
    Q_OBJECT
    friend class KXSingleton<KXCopsUrlRegistry>;

public:
    bool hasUrl(const QString& key) const { return myUrls.contains(key); }
    QUrl url(const QString& key) const { return myUrls.value(key); }
    void setUrls(const QHash<QString, QUrl>& urls)
    {
        myUrls = urls;
        emit sitemapReloaded();
    }

signals:
    void sitemapReloaded();

private:
    KXCopsUrlRegistry() = default;
    QHash<QString, QUrl> myUrls;
};
