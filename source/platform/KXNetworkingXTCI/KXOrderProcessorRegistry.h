#pragma once

#include "KXSingleton.h"

#include <map>
#include <memory>

class KXOrderProcessor;

// One order processor per connect strategy, made on first use and kept
// for the run. A strategy with both partner bits counts as CDiscount's.
class KXOrderProcessorRegistry : public KXSingleton<KXOrderProcessorRegistry>
{
    friend class KXSingleton<KXOrderProcessorRegistry>;

public:
    KXOrderProcessor* orderProcessor(int connectStrategy);

private:
    KXOrderProcessorRegistry() = default;
    ~KXOrderProcessorRegistry() override;
    std::map<int, std::unique_ptr<KXOrderProcessor>> myProcessors;
};
