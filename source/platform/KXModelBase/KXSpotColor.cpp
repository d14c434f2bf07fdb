#include "KXSpotColor.h"

#include <QMimeData>
#include <QStringList>

KXSpotColor::KXSpotColor(const QString& name)
{
    static const QStringList known = {QStringLiteral("gold"), QStringLiteral("silver"), QStringLiteral("white")};
    const QString normalized = name.trimmed().toLower();
    if (known.contains(normalized))
        myName = normalized;
}

KXSpotColor KXSpotColor::readFrom(const QMimeData* mimeData)
{
    if (!mimeData || !mimeData->hasFormat(mimeType()))
        return KXSpotColor();
    return KXSpotColor(QString::fromUtf8(mimeData->data(mimeType())));
}

void KXSpotColor::writeTo(QMimeData* mimeData) const
{
    mimeData->setData(mimeType(), myName.toUtf8());
}
