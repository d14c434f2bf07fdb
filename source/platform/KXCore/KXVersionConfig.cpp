#include "KXVersionConfig.h"

QString KXVersionConfig::versionString()
{
    return QStringLiteral(KX_PROGRAM_VERSION);
}

QString KXVersionConfig::creatorVersion()
{
    return QStringLiteral("tav ") + versionString();
}

bool KXVersionConfig::isAppStoreVersion()
{
    return false;
}

KXProgramVersion KXVersionConfig::currentVersion()
{
    return KXProgramVersion::decode(versionString());
}
