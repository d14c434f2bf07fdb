#pragma once

#include "KXOnlineHelpConfigRetriever.h"
#include "KXSingleton.h"

// Holds the program's online-help address provider for the rest of the process.
class KXOnlineHelpConfig : public KXSingleton<KXOnlineHelpConfig>
{
    friend class KXSingleton<KXOnlineHelpConfig>;

public:
    void setRetriever(KXOnlineHelpConfigRetriever* retriever) { myRetriever = retriever; }
    KXOnlineHelpConfigRetriever* retriever() const { return myRetriever; }
    // The address of a content page of the maker's site by its key; empty
    // while no program has supplied its addresses.
    QUrl copsContentUrl(const QString& key) const { return myRetriever ? myRetriever->helpUrl(key) : QUrl(); }

private:
    KXOnlineHelpConfig() = default;
    KXOnlineHelpConfigRetriever* myRetriever = nullptr;
};
