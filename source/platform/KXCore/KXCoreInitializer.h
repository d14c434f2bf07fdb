#pragma once

#include "KXCommandLineOptionHandlers.h"
#include "KXInitializerAbstract.h"
#include "KXSingleton.h"

// The core library's own initializer: the options every program of the
// maker understands (run option, clear all settings, verbose log, start
// folder of the photo browser).
class KXCoreInitializer : public KXInitializerAbstract, public KXSingleton<KXCoreInitializer>
{
    friend class KXSingleton<KXCoreInitializer>;

public:
    void addCommandLineOptionHandlers(KXCommandLineParserAbstract* parser) override;
    void setup(KXInitializerOption option) override;
    void teardown() override;

private:
    KXCoreInitializer();
    KXCommandLineOptionHandlerGeneric myRunOptionHandler;
    KXCommandLineOptionHandlerGeneric myClearAllSettingsHandler;
    KXCommandLineOptionHandlerGeneric myVerboseHandler;
};
