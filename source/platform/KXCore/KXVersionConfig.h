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
    // The version and the day of the build as order descriptions name the
    // software: "7.2.0" and "20261214".
    static QString versionFormated();
    static QString buildDateFormated();
};
