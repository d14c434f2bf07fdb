/*
 * Keeps recorded memory blocks and a size total per id, and paints the blocks as coloured marks in
 * a column of bars. Recording or deleting sets a dirty flag, a timer tick asks for a repaint while
 * the flag is set, and painting clears it. One mutex guards the maps and the flag in all of these
 * steps.
 */
#include "KXMemoryUsageLog.h"

#include <QPaintEvent>
#include <QPainter>

namespace {
const int BAR_COUNT = 20;
const int BAR_PITCH = 33;
const int BAR_HEIGHT = 25;
// One bar stands for a twentieth of the 64-bit address space.
const quint64 ADDRESSES_PER_BAR = 922337203685477580ULL;
const double SCALE_DIVISOR = 9.223372036854776e17;
}

KXMemoryUsageLog::KXMemoryUsageLog() : QFrame(nullptr) {}

void KXMemoryUsageLog::insert(int id, unsigned long address, int size, const QColor& colour)
{
    QMutexLocker locker(&myMutex);
    KXMemoryUsageEntry entry;
    entry.id = id;
    entry.colour = colour;
    entry.address = address;
    entry.size = size;
    myEntries.insert(int(quint32(address & 0xFFFFFFFFUL)), entry);
    myDirty = true;
    myTotals[id] += size;
}

void KXMemoryUsageLog::deleteWithId(int id)
{
    QMutexLocker locker(&myMutex);
    for (auto it = myEntries.begin(); it != myEntries.end();) {
        if (it->id == id)
            it = myEntries.erase(it);
        else
            ++it;
    }
    myDirty = true;
}

QList<KXMemoryUsageEntry> KXMemoryUsageLog::entries() const
{
    QMutexLocker locker(&myMutex);
    return myEntries.values();
}

qint64 KXMemoryUsageLog::total(int id) const
{
    QMutexLocker locker(&myMutex);
    return myTotals.value(id, 0);
}

void KXMemoryUsageLog::timerActivated()
{
    QMutexLocker locker(&myMutex);
    // update() merely queues a paint, so it may be called under the lock; a direct repaint() would
    // enter paintEvent() from here and block on the same mutex.
    if (myDirty)
        update();
}

void KXMemoryUsageLog::paintEvent(QPaintEvent* event)
{
    QMutexLocker locker(&myMutex);
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    painter.setPen(Qt::black);
    for (int i = 0; i < BAR_COUNT; ++i) {
        const QRect bar(QPoint(0, BAR_PITCH * i), QPoint(width(), BAR_PITCH * i + BAR_HEIGHT));
        painter.fillRect(bar, QColor(200, 200, 200));
        painter.drawRect(bar);
    }
    const double scale = width() / SCALE_DIVISOR;
    for (const KXMemoryUsageEntry& entry : qAsConst(myEntries)) {
        // At a width of 1000, address 2000000000000000000 gives row 2, offset 155325592629044840
        // and x1 = 168.
        const quint64 row = entry.address / ADDRESSES_PER_BAR;
        const quint64 offset = entry.address % ADDRESSES_PER_BAR;
        // A negative size counts as zero, and a block that runs past its bar is cut at the bar's
        // end.
        const quint64 end = qMin(offset + quint64(qMax(entry.size, 0)), ADDRESSES_PER_BAR);
        const int x1 = int(offset * scale);
        // A block narrower than a pixel still gets a visible mark.
        const int x2 = qMax(int(end * scale), x1 + 1);
        const int top = int(BAR_PITCH * row);
        painter.fillRect(QRect(QPoint(x1, top + 1), QPoint(x2, top + BAR_HEIGHT)), entry.colour);
    }
    painter.drawText(QPoint(20, 680), QStringLiteral("Startscreen Button Gfx: %1 KByte / Startscreen Label Gfx: %2 KByte")
                                          .arg(myTotals.value(255, 0) / 1024)
                                          .arg(myTotals.value(254, 0) / 1024));
    myDirty = false;
}
