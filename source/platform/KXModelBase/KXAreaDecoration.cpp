#include "KXAreaDecoration.h"

#include <QStringList>

QString KXAreaDecoration::toString() const
{
    return QStringLiteral("%1;%2;%3").arg(myBorderWidth).arg(myBorderColor).arg(myShadow ? 1 : 0);
}

KXAreaDecoration KXAreaDecoration::fromString(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(';'));
    if (parts.size() != 3)
        return KXAreaDecoration();
    bool widthOk = false;
    bool colorOk = false;
    const int width = parts.at(0).toInt(&widthOk);
    const quint32 color = parts.at(1).toUInt(&colorOk);
    if (!widthOk || !colorOk || width < 0)
        return KXAreaDecoration();
    return KXAreaDecoration(width, color, parts.at(2) == QLatin1String("1"));
}
