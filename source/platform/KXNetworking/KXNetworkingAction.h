#pragma once

#include "KXNetworkingResult.h"

#include <QString>

// One request to the maker's servers that a networking controller runs:
// the text shown while it runs, and the request itself, which returns when
// the server answered or the request ended. A request waits for its
// answer at most timeoutSeconds(), so a controller never waits unbounded.
class KXNetworkingAction
{
public:
    virtual ~KXNetworkingAction() = default;
    virtual QString progressText() const = 0;
    virtual KXNetworkingResult perform() = 0;
    virtual int timeoutSeconds() const { return DEFAULT_TIMEOUT_SECONDS; }

    static constexpr int DEFAULT_TIMEOUT_SECONDS = 60;
};
