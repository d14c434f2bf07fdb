#pragma once

#include "KXSingleton.h"

#include <QString>

// A listing of the resource folder ("ls-R": one relative path per line),
// written beside the resources so that later starts need not scan them.
class KXFileSystemCache : public KXSingleton<KXFileSystemCache>
{
    friend class KXSingleton<KXFileSystemCache>;

public:
    bool createLsRFile();
    static QString lsRFile();

private:
    KXFileSystemCache() = default;
};
