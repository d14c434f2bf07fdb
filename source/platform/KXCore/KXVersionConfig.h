#pragma once

#include "KXProgramVersion.h"

#include <QString>

// Version of the running program, set by the build.
class KXVersionConfig
{
public:
    static QString versionString();
    static QString creatorVersion();
    static bool isAppStoreVersion();
    static KXProgramVersion currentVersion();
};
