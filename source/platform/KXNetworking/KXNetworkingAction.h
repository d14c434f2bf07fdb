#pragma once

#include "KXNetworkLimits.h"
#include "KXNetworkingResult.h"

#include <QString>

// One request to the maker's servers that a networking controller runs:
// the text shown while it runs, and the request itself, which returns when
// the server answered or the request ended. A request's server may stay
// silent at most silenceSeconds() and its answer is capped, so a
// controller never waits unbounded.
class KXNetworkingAction
{
public:
    virtual ~KXNetworkingAction() = default;
    virtual QString progressText() const = 0;
    virtual KXNetworkingResult perform() = 0;
    virtual int silenceSeconds() const { return KXNetworkLimits::DEFAULT_SILENCE_SECONDS; }
};
