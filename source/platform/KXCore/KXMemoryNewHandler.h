#pragma once

// The program's handler for failed allocations: it logs the failure once
// and hands over to the default behaviour (std::bad_alloc).
class KXMemoryNewHandler
{
public:
    static void setNewHandler();
    static bool isInstalled();
};
