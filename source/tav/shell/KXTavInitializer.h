#pragma once

#include "KXInitializerAbstract.h"

// The program's own initializer; registers itself before main runs.
class KXTavInitializer : public KXInitializerAbstract
{
public:
    KXTavInitializer();
    ~KXTavInitializer() override;
    void setup(KXInitializerOption option) override;
    void teardown() override;

    static KXTavInitializer me;
};
