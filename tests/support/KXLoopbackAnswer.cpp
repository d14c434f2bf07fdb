/*
 * Builds one XML answer step by step in a DOM document. The constructor sets up the declaration
 * and the root; the other methods hang an error and a content below that root, each at most once,
 * in whichever order they are called. The error code and order id are also kept as plain members,
 * so callers need not search the XML. QDom objects are shared handles, so elements handed out can
 * still be filled after they were added.
 */
#include "KXLoopbackAnswer.h"

KXLoopbackAnswer::KXLoopbackAnswer(const QString& request) : myRequest(request)
{
    myDocument.appendChild(
        myDocument.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    myRoot = myDocument.createElement(QStringLiteral("xtci_response"));
    myRoot.setAttribute(QStringLiteral("request"), request);
    myDocument.appendChild(myRoot);
}

KXLoopbackAnswer KXLoopbackAnswer::failure(const QString& request, int code, const QString& message)
{
    KXLoopbackAnswer answer(request);
    answer.setError(code, 1, message);
    return answer;
}

KXLoopbackAnswer KXLoopbackAnswer::orderFinished(const QString& request, const QString& orderId,
                                                 const QString& familyId)
{
    KXLoopbackAnswer answer(request);
    answer.setError(ORDER_FINISHED, 0, QStringLiteral("Die Bestellung %1 wurde bereits abgeschlossen.").arg(orderId));
    answer.addContentElement(QStringLiteral("order_id"), orderId);
    if (!familyId.isEmpty())
        answer.addContentElement(QStringLiteral("family_id"), familyId);
    answer.setOrderId(orderId);
    return answer;
}

QDomElement KXLoopbackAnswer::content()
{
    if (myContent.isNull())
        myContent = myRoot.appendChild(myDocument.createElement(QStringLiteral("content"))).toElement();
    return myContent;
}

QDomElement KXLoopbackAnswer::addContentElement(const QString& name, const QString& text)
{
    QDomElement element = myDocument.createElement(name);
    // A null text, the default, leaves the element without a text node, while an empty but
    // non-null one adds an empty node.
    if (!text.isNull())
        element.appendChild(myDocument.createTextNode(text));
    content().appendChild(element);
    return element;
}

void KXLoopbackAnswer::addContentCopy(const QDomElement& element)
{
    // A node belongs to its document, so the request's element has to be imported, here with its
    // children, before it can be appended.
    if (!element.isNull())
        content().appendChild(myDocument.importNode(element, true));
}

void KXLoopbackAnswer::setError(int code, int severity, const QString& message, const QString& couponCode)
{
    QDomElement error = myRoot.firstChildElement(QStringLiteral("error"));
    // The error goes in front of content already there. A second call finds this element and
    // overwrites its attributes.
    if (error.isNull())
        error = myRoot.insertBefore(myDocument.createElement(QStringLiteral("error")), myRoot.firstChild()).toElement();
    error.setAttribute(QStringLiteral("code"), code);
    error.setAttribute(QStringLiteral("severity"), severity);
    error.setAttribute(QStringLiteral("message"), message);
    if (!couponCode.isNull())
        error.setAttribute(QStringLiteral("coupon_code"), couponCode);
    myErrorCode = code;
}

void KXLoopbackAnswer::dropContent()
{
    if (myContent.isNull())
        return;
    myRoot.removeChild(myContent);
    // Resetting the handle makes content() create a fresh element next time, instead of filling
    // one no longer in the document.
    myContent = QDomElement();
}
