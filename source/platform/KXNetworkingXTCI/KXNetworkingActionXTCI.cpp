/*
 * Runs an account request from start to end: perform() has requestText() build the XML, sends it,
 * and hands the result to takeAnswer() before returning it.
 */
#include "KXNetworkingActionXTCI.h"

#include "KXNetworkingXTCI.h"
#include "KXXTCIRequestBuilder.h"
#include "KXXTCISession.h"

namespace {
const int DOI_OPEN = 7;
}

QString KXNetworkingActionXTCI::requestText() const
{
    QDomDocument document = KXXTCIRequestBuilder::buildDocument(myRequestName);
    QDomElement root = document.createElement(myRequestName);
    document.appendChild(root);
    KXXTCIRequestBuilder::buildSessionIDElement(root);
    buildRequest(root);
    return document.toString(1);
}

KXNetworkingResult KXNetworkingActionXTCI::perform()
{
    KXNetworkingResult result =
        KXNetworkingXTCI::instance()->sendXTCIRequestAsAction(requestText(), QString(), silenceSeconds());
    // Must come before takeAnswer(): openSession() ignores failures, so a new account with an open
    // opt-in would otherwise get no session. The content is kept because it names that session.
    if (result.errorCode() == DOI_OPEN && result.errorOccurred())
        result = KXNetworkingResult(KXNetworkingError::notice(DOI_OPEN, result.error().errorMessage()), result.contentNode());
    takeAnswer(result);
    return result;
}

void KXNetworkingActionXTCI::openSession(const KXNetworkingResult& result, bool loggedIn)
{
    if (result.errorOccurred())
        return;
    const QString id = result.contentNode().firstChildElement(QStringLiteral("session")).attribute(QStringLiteral("id"));
    if (!id.isEmpty())
        KXXTCISession::instance()->open(id, loggedIn);
}
