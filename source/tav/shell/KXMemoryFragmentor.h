#pragma once

#include "KXSingleton.h"

#include <QList>
#include <QObject>

// A developer's tool: fragments the heap on purpose, so that the
// fragmentation check of the cart can be tried out. Its blocks are never
// freed.
class KXMemoryFragmentor : public QObject, public KXSingleton<KXMemoryFragmentor>
{
    Q_OBJECT
    friend class KXSingleton<KXMemoryFragmentor>;

public:
    // Blocks allocated per call at most: on a system that overcommits
    // memory, the allocator would hardly ever refuse.
    static constexpr int MAXIMUM_BLOCKS_PER_CALL = 256;

    int keptBlockCount() const { return myBlocks.size(); }

public slots:
    void doFragmentation();
    void doExplicitFragmentation(int theLargestAmountOfBytesAvailable);

private:
    KXMemoryFragmentor() = default;
    QList<void*> myBlocks;
};
