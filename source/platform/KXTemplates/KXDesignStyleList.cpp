/*
 * Turns design styles into tab-separated text for a drag and reads the first line back, which also
 * decides whether a drag counts as holding a style.
 */
#include "KXDesignStyleList.h"

#include <QMimeData>

bool KXDesignStyleList::containsStyle(const QMimeData* mimeData)
{
    return firstStyleIn(mimeData).isValid();
}

KXDesignStyle KXDesignStyleList::firstStyleIn(const QMimeData* mimeData)
{
    if (!mimeData || !mimeData->hasFormat(mimeType()))
        return {};
    const QString line = QString::fromUtf8(mimeData->data(mimeType())).section(QLatin1Char('\n'), 0, 0);
    const QStringList fields = line.split(QLatin1Char('\t'));
    // Missing fields read as empty strings. Only id, name and flag come back; layout rules,
    // keywords and the rest have their defaults.
    return KXDesignStyle(KXDesignElementID(fields.value(0).trimmed()), fields.value(1),
                         fields.value(2) == QLatin1String("1"));
}

void KXDesignStyleList::writeTo(QMimeData* mimeData) const
{
    QStringList lines;
    for (const KXDesignStyle& style : *this) {
        lines << QStringList{style.designElementID().toString(), style.visibleName(),
                             style.isBookTemplate() ? QStringLiteral("1") : QStringLiteral("0")}
                     .join(QLatin1Char('\t'));
    }
    mimeData->setData(mimeType(), lines.join(QLatin1Char('\n')).toUtf8());
}
