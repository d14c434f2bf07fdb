/*
 * Breaks up the heap on purpose by filling it with large blocks and then shrinking each to one
 * byte, recording both stages in the usage log.
 */
#include "KXMemoryFragmentor.h"

#include "KXMemoryUsageLog.h"

#include <climits>
#include <cstdlib>

namespace {
const int USAGE_LOG_ID = 666;
}

void KXMemoryFragmentor::doFragmentation()
{
    doExplicitFragmentation(10485760);
}

void KXMemoryFragmentor::doExplicitFragmentation(int theLargestAmountOfBytesAvailable)
{
    if (theLargestAmountOfBytesAvailable < 1)
        return;
    KXMemoryUsageLog* log = KXMemoryUsageLog::instance();
    const size_t blockSize = size_t(theLargestAmountOfBytesAvailable);
    // Adding one to INT_MAX would overflow, so the recorded size stops there.
    const int recordedSize = theLargestAmountOfBytesAvailable < INT_MAX ? theLargestAmountOfBytesAvailable + 1
                                                                        : INT_MAX;
    for (int i = 0; i < MAXIMUM_BLOCKS_PER_CALL; ++i) {
        void* block = std::malloc(i == 0 ? blockSize + 1 : blockSize);
        if (!block)
            break;
        myBlocks.append(block);
        log->insert(USAGE_LOG_ID, reinterpret_cast<unsigned long>(block), recordedSize, Qt::darkBlue);
    }
    // The large entries go first, so that the log then shows just the remainders.
    log->deleteWithId(USAGE_LOG_ID);
    // The one-byte remainders stay; the holes between them are the fragmentation.
    for (void*& block : myBlocks) {
        // When realloc fails the old block stays valid, so its pointer is kept; otherwise the list
        // takes the new address, which may differ.
        if (void* shrunk = std::realloc(block, 1))
            block = shrunk;
        log->insert(USAGE_LOG_ID, reinterpret_cast<unsigned long>(block), 1, Qt::darkBlue);
    }
}
