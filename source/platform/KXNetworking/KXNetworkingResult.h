#pragma once

#include "KXNetworkingError.h"

#include <QDomElement>

// What a request to the maker's servers gave: the error (none on success)
// and the answer's content element (null when there is none). The content
// element keeps its answer document alive.
class KXNetworkingResult
{
public:
    KXNetworkingResult() = default;
    KXNetworkingResult(const KXNetworkingError& error, const QDomElement& content) : myError(error), myContent(content) {}

    bool isSuccess() const { return !myError.errorOccurred(); }
    bool errorOccurred() const { return myError.errorOccurred(); }
    KXNetworkingError error() const { return myError; }
    int errorCode() const { return myError.errorCode(); }
    QDomElement contentNode() const { return myContent; }

private:
    KXNetworkingError myError;
    QDomElement myContent;
};
