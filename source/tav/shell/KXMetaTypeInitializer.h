#pragma once

// Registers the program's Qt meta types before main runs.
class KXMetaTypeInitializer
{
public:
    KXMetaTypeInitializer();
    static KXMetaTypeInitializer initializer;
};
