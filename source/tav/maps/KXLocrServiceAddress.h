#pragma once

#include <QUrl>

// Where the legacy map service's section page lives: "https", the host
// from TAV_LOCR_HOST or else the setting "Network/locrHost" (a host, with
// a port where needed), path "/v3/index4.php". Without a host the address
// has none and the page is never reached.
class KXLocrServiceAddress
{
public:
    static QString host();
    static void setHost(const QString& host);
    static QUrl baseUrl();
};
