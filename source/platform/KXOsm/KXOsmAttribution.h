#pragma once

#include <QString>

// The credit to the map data that every tile map shows and the map
// details name. The stored setting "Network/tileAttribution" replaces the
// default text, to go with another tile address.
class KXOsmAttribution
{
public:
    static QString text();
};
