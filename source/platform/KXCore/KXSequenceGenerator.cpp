/*
 * Counts up under one mutex, so threads get distinct ids, starting at 1. After 7, setCurrent(3)
 * changes nothing and next() gives 8.
 */
#include "KXSequenceGenerator.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex ourMutex;
int ourCurrent = 0;
}

int KXSequenceGenerator::next()
{
    QMutexLocker locker(&ourMutex);
    return ++ourCurrent;
}

void KXSequenceGenerator::setCurrent(int id)
{
    QMutexLocker locker(&ourMutex);
    if (id > ourCurrent)
        ourCurrent = id;
}

int KXSequenceGenerator::current()
{
    QMutexLocker locker(&ourMutex);
    return ourCurrent;
}
