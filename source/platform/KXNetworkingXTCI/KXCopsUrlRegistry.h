#pragma once

#include "KXSettings.h"
#include "KXSingleton.h"

#include <QHash>
#include <QObject>
#include <QUrl>

// Addresses of the server's pages by key, from the server's site map. The
// last site map is kept in the settings group "CopsUrls" (one key per page,
// its address as the value) and read back at the first use, so the pages
// are known from the start of a run on.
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
        KXSettings store(QStringLiteral("CopsUrls"));
        for (const QString& key : store.value(QStringLiteral("keys")).toStringList())
            store.deleteEntry(key);
        for (auto it = urls.cbegin(); it != urls.cend(); ++it)
            store.writeEntry(it.key(), it.value().toString());
        store.writeEntry(QStringLiteral("keys"), QStringList(urls.keys()), true);
        emit sitemapReloaded();
    }

signals:
    void sitemapReloaded();

protected:
    void setupInstance() override
    {
        const KXSettings store(QStringLiteral("CopsUrls"));
        for (const QString& key : store.value(QStringLiteral("keys")).toStringList()) {
            const QUrl address(store.value(key).toString());
            if (address.isValid() && !address.isEmpty())
                myUrls.insert(key, address);
        }
    }

private:
    KXCopsUrlRegistry() = default;
    QHash<QString, QUrl> myUrls;
};
