#pragma once

#include "KXMemoryUsageEntry.h"
#include "KXSingleton.h"

#include <QFrame>
#include <QMap>
#include <QMutex>
#include <QTimer>

// A developer's window that draws recorded memory blocks across the 64-bit
// address space, in twenty bars, with the totals of two groups below.
class KXMemoryUsageLog : public QFrame, public KXSingleton<KXMemoryUsageLog>
{
    Q_OBJECT
    friend class KXSingleton<KXMemoryUsageLog>;

public:
    // Records a block; a block whose address has the same low 32 bits
    // replaces the earlier one, while the id's total keeps both.
    void insert(int id, unsigned long address, int size, const QColor& colour);
    // Forgets the blocks of an id; its total stays.
    void deleteWithId(int id);

    QList<KXMemoryUsageEntry> entries() const;
    // Sum of the sizes ever recorded under the id; 64 bits, because the
    // fragmentor records far more than 2 GiB.
    qint64 total(int id) const;

public slots:
    void timerActivated();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    KXMemoryUsageLog();

    mutable QMutex myMutex;
    QMap<int, KXMemoryUsageEntry> myEntries;
    QMap<int, qint64> myTotals;
    QTimer myTimer;
    bool myDirty = false;
};
