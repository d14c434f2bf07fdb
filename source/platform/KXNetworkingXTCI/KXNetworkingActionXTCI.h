#pragma once

#include "KXNetworkingAction.h"
#include "KXNetworkingXTCI.h"

#include <QDomElement>

// An account request to the order server: an XML document whose root is
// named after the request and starts with the session element; the
// subclass adds its own elements and takes over the answer. Error code 7
// (the double opt-in is still open) arrives as a notice, not a failure.
class KXNetworkingActionXTCI : public KXNetworkingAction
{
public:
    KXNetworkingActionXTCI(const QString& requestName, const QString& progressText)
        : myRequestName(requestName), myProgressText(progressText) {}

    QString progressText() const override { return myProgressText; }
    KXNetworkingResult perform() override;
    int silenceSeconds() const override { return KXNetworkingXTCI::ACCOUNT_SILENCE_SECONDS; }

    QString requestName() const { return myRequestName; }
    // The request as it is sent.
    QString requestText() const;

protected:
    virtual void buildRequest(QDomElement& root) const = 0;
    // Called with every result, failures included.
    virtual void takeAnswer(const KXNetworkingResult&) {}
    // Opens the session that a good answer's <session id="..."/> names.
    static void openSession(const KXNetworkingResult& result, bool loggedIn);

private:
    QString myRequestName;
    QString myProgressText;
};
