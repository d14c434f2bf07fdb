/*
 * Writes the configuration as one line of text and reads it back, skipping parts without an equals
 * sign, unknown keys and frame values that are no whole number.
 */
#include "KXVideoStripConfig.h"

#include <QStringList>

QString KXVideoStripConfig::toString() const
{
    return QStringLiteral("frame=%1;ref=%2").arg(myFrame.value()).arg(myRefAreaID);
}

KXVideoStripConfig KXVideoStripConfig::fromString(const QString& text)
{
    KXVideoStripConfig config;
    for (const QString& part : text.split(QLatin1Char(';'))) {
        const int equals = part.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QString key = part.left(equals).trimmed();
        const QString value = part.mid(equals + 1).trimmed();
        bool ok = false;
        if (key == QLatin1String("frame")) {
            // "frame=12;ref=ab" gives frame 12, while "frame=x;ref=ab" leaves the frame unset and
            // keeps the ID.
            const int frame = value.toInt(&ok);
            if (ok)
                config.myFrame = KXVideoFrameIndex(frame);
        } else if (key == QLatin1String("ref")) {
            config.myRefAreaID = value;
        }
    }
    return config;
}
