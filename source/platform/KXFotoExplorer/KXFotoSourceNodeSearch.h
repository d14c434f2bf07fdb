#pragma once

#include "KXFotoSourceNode.h"

// A search of the photo browser, known by its name; its photos are the
// photo builder's search result.
class KXFotoSourceNodeSearch : public KXFotoSourceNode
{
public:
    explicit KXFotoSourceNodeSearch(const QString& name)
    {
        mySearchName = name;
        myUrl.setScheme(QStringLiteral("search"));
        myUrl.setPath(name);
    }
};
