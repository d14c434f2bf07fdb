#pragma once

#include "KXSingleton.h"

class KXOnlineHelpConfigRetriever;

// Holds the program's online-help address provider for the rest of the process.
class KXOnlineHelpConfig : public KXSingleton<KXOnlineHelpConfig>
{
    friend class KXSingleton<KXOnlineHelpConfig>;

public:
    void setRetriever(KXOnlineHelpConfigRetriever* retriever) { myRetriever = retriever; }
    KXOnlineHelpConfigRetriever* retriever() const { return myRetriever; }

private:
    KXOnlineHelpConfig() = default;
    KXOnlineHelpConfigRetriever* myRetriever = nullptr;
};
