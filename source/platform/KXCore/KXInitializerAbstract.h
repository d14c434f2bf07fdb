#pragma once

#include "KXInitializerOption.h"

class KXCommandLineParserAbstract;

// A library's or program's start-up hook: adds its command-line options,
// sets itself up and tears itself down.
class KXInitializerAbstract
{
public:
    virtual ~KXInitializerAbstract() = default;
    virtual void addCommandLineOptionHandlers(KXCommandLineParserAbstract* parser);
    virtual void setup(KXInitializerOption option) = 0;
    virtual void teardown() = 0;
};
