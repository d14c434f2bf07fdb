/*
 * Answers version questions from two values fixed at compile time, KX_PROGRAM_VERSION and
 * __DATE__. The other version texts derive from versionString().
 */
#include "KXVersionConfig.h"

#include <QDate>
#include <QLocale>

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

QString KXVersionConfig::versionFormated()
{
    return currentVersion().prettyPrinted();
}

QString KXVersionConfig::buildDateFormated()
{
    // __DATE__ reads "Dec 14 2026" (a day below 10 with a leading blank).
    const QString compiled = QString::fromLatin1(__DATE__).simplified();
    // The C locale reads the English month names whatever language the user has set. "Dec 4 2026"
    // becomes "20261204".
    return QLocale::c().toDate(compiled, QStringLiteral("MMM d yyyy")).toString(QStringLiteral("yyyyMMdd"));
}
