#pragma once

#include <QColor>

// One recorded memory block of the usage log.
struct KXMemoryUsageEntry
{
    int id = 0;
    QColor colour;
    quint64 address = 0;
    int size = 0;
};
