#include "KXSpotColor.h"

#include <QStringList>

KXSpotColor::KXSpotColor(const QString& name)
{
    static const QStringList known = {QStringLiteral("gold"), QStringLiteral("silver"), QStringLiteral("white")};
    const QString normalized = name.trimmed().toLower();
    if (known.contains(normalized))
        myName = normalized;
}
