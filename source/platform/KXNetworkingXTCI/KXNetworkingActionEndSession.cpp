/*
 * Reports how the session ended and then closes it locally, with the open state in KXXTCISession
 * deciding whether a request is sent at all.
 */
#include "KXNetworkingActionEndSession.h"

#include "KXXTCISession.h"

#include <QCoreApplication>

KXNetworkingActionEndSession::KXNetworkingActionEndSession(bool ordered, const KXXTCIAbortReason& reason)
    : KXNetworkingActionXTCI(QStringLiteral("endsession_request"),
                             QCoreApplication::translate("KXNetworkingFactory", "Sitzung wird beendet...")),
      myOrdered(ordered), myReason(reason)
{
}

KXNetworkingResult KXNetworkingActionEndSession::perform()
{
    // A default result stands for success here, so callers may end a session twice without an
    // error.
    if (!KXXTCISession::instance()->isOpen())
        return KXNetworkingResult();
    return KXNetworkingActionXTCI::perform();
}

void KXNetworkingActionEndSession::buildRequest(QDomElement& root) const
{
    root.setAttribute(QStringLiteral("ordered"), myOrdered ? 1 : 0);
    // The reason element is written for a placed order too; "ordered" tells the two cases apart.
    QDomElement reason = root.ownerDocument().createElement(QStringLiteral("abort_reason"));
    reason.setAttribute(QStringLiteral("type"), myReason.type());
    reason.appendChild(root.ownerDocument().createTextNode(myReason.userText()));
    root.appendChild(reason);
}

void KXNetworkingActionEndSession::takeAnswer(const KXNetworkingResult&)
{
    KXXTCISession::instance()->close();
}
