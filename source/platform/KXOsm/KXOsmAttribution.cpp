/*
 * Looks the credit up at each call; an empty stored value counts as unset and gives way to the
 * translated default.
 */
#include "KXOsmAttribution.h"

#include "KXSettings.h"

#include <QCoreApplication>

QString KXOsmAttribution::text()
{
    const QString stored = KXSettings(QStringLiteral("Network")).value(QStringLiteral("tileAttribution")).toString();
    if (!stored.isEmpty())
        return stored;
    return QCoreApplication::translate("KXOsmAttribution", "Kartendaten © Mitwirkende der offenen Kartendaten");
}
