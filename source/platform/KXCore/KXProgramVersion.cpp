/*
 * Converts between the packed version number and its dotted text.
 */
#include "KXProgramVersion.h"

#include <QStringList>

QString KXProgramVersion::prettyPrinted() const
{
    return QStringLiteral("%1.%2.%3").arg(myRaw / 1000000).arg(myRaw / 1000 % 1000).arg(myRaw % 1000);
}

KXProgramVersion KXProgramVersion::decode(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    int raw = 0;
    int factor = 1000000;
    // Parts weigh 1000000, 1000 and 1; a fourth or non-numeric part adds nothing.
    for (int i = 0; i < parts.size() && i < 3; ++i, factor /= 1000)
        raw += parts.at(i).toInt() * factor;
    return KXProgramVersion(raw);
}
