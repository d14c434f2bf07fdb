/*
 * Turns the collected values into one line of key=value pairs and hands it to the logger.
 */
#include "KXImporterTracking.h"

#include "KXLogger.h"

#include <QDateTime>
#include <QStringList>

namespace {
QString valueText(const QVariant& value)
{
    const int type = value.userType();
    if (type == QMetaType::QDateTime || type == QMetaType::QDate)
        return value.toDateTime().toString(Qt::ISODate);
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (type == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    // Text made of digits converts to a number too, but is kept as it is: the string "1234" is not
    // shortened.
    if (isNumber && type != QMetaType::QString)
        return QString::number(number, 'g', 3);
    return value.toString();
}
}

QString KXImporterTracking::logLine() const
{
    QStringList pairs;
    // QHash has no fixed order, so the pairs may come in any sequence. Both texts go into one
    // arg() call, so a "%1" inside a value is not replaced.
    for (auto entry = myValues.cbegin(); entry != myValues.cend(); ++entry)
        pairs << QStringLiteral("%1=%2").arg(entry.key().encode(), valueText(entry.value()));
    return QStringLiteral("KP: %1").arg(pairs.join(QLatin1Char(',')));
}

void KXImporterTracking::writeToLogFile() const
{
    KXLogger::instance()->legacyLog(logLine());
    KXLogger::instance()->closeFile();
}
