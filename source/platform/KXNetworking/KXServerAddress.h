#pragma once

#include <QUrl>

// Base address of the maker's servers. TAV_SERVER_URL overrides the stored
// setting "Network/serverUrl"; without either, nothing is sent anywhere.
class KXServerAddress
{
public:
    static QUrl baseUrl();
    static void setBaseUrl(const QUrl& url);
    static QUrl url(const QString& path);
};
