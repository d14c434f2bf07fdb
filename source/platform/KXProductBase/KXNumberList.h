#pragma once

#include <QList>
#include <QString>

// The number lists of the catalogue and the offers: "2,4" or "2, 4" as
// its numbers; empty or blank parts are skipped, not read as 0.
namespace KXNumberList {
inline QList<int> read(const QString& list)
{
    QList<int> values;
    for (const QString& part : list.split(QLatin1Char(','))) {
        const QString value = part.trimmed();
        if (!value.isEmpty())
            values << value.toInt();
    }
    return values;
}
}
