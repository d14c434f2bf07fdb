/*
 * Creates order processors lazily and hands out non-owning pointers to them.
 */
#include "KXOrderProcessorRegistry.h"

#include "KXOrderProcessor.h"

// Defined here because destroying the map's unique_ptrs needs the complete KXOrderProcessor, which
// the header only forward-declares.
KXOrderProcessorRegistry::~KXOrderProcessorRegistry() = default;

KXOrderProcessor* KXOrderProcessorRegistry::orderProcessor(int connectStrategy)
{
    // Reduces the key to 2, 4 or 0, so 6 shares the processor of 2 and 1 that of 0.
    const int strategy = (connectStrategy & 0x2) ? 0x2 : (connectStrategy & 0x4) ? 0x4 : 0;
    std::unique_ptr<KXOrderProcessor>& processor = myProcessors[strategy];
    if (!processor)
        processor = std::make_unique<KXOrderProcessor>(strategy);
    return processor.get();
}
