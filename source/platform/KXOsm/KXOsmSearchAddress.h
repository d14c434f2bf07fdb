#pragma once

#include <QUrl>

// Address of the place search. TAV_OSM_SEARCH_URL overrides the stored
// setting "Network/osmSearchUrl"; without either, no search is sent.
class KXOsmSearchAddress
{
public:
    static QUrl baseUrl();
    static void setBaseUrl(const QUrl& url);
    // The request for one search text: the address with the query item "q".
    static QUrl queryUrl(const QString& text);
};
