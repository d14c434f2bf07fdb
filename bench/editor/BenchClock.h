#pragma once

#include <QElapsedTimer>
#include <QString>

// Milliseconds on the clock since it was started.
double msSince(const QElapsedTimer& clock);
// The machine's load average over 1, 5 and 15 minutes, as the kernel gives it.
QString loadAverage();
