#include "KXSpotColor.h"

#include <QMimeData>

namespace {
struct Ink {
    int value;
    const char* name;
    const char* displayName;
};
// The values are bits: masks of several colours (allowed, prohibited) combine them.
// 16 is the metallic ink of calendar designs; no article offers it as a spot colour of its own.
const Ink INKS[] = {{1, "gold", "Gold"},     {2, "silver", "Silber"},       {4, "white", "Weiß"},
                    {8, "copper", "Kupfer"}, {16, "metallic", "Metallic"}};
}

KXSpotColor::KXSpotColor(const QString& name)
{
    const QString normalized = name.trimmed().toLower();
    for (const Ink& ink : INKS)
        if (normalized == QLatin1String(ink.name))
            myName = normalized;
}

KXSpotColor::KXSpotColor(int value)
{
    for (const Ink& ink : INKS)
        if (value == ink.value)
            myName = QLatin1String(ink.name);
}

int KXSpotColor::value() const
{
    for (const Ink& ink : INKS)
        if (myName == QLatin1String(ink.name))
            return ink.value;
    return 0;
}

QString KXSpotColor::displayName() const
{
    for (const Ink& ink : INKS)
        if (myName == QLatin1String(ink.name))
            return QString::fromUtf8(ink.displayName);
    return QString();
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
