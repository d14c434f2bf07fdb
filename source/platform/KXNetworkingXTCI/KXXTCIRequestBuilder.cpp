/*
 * Supplies the building blocks of request documents: the prolog, the session, the discount types
 * and single customer fields. The element builders create their element in the document of the
 * node they are given, append it there, and read session id and customer values from singletons at
 * that moment. The discount types are static state shared by all callers and guarded by a mutex.
 */
#include "KXXTCIRequestBuilder.h"

#include "KXCustomer.h"
#include "KXNetworkingXTCI.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex ourMutex;
QList<int> ourDiscountTypes;
}

void KXXTCIRequestBuilder::setSupportedDiscountTypes(const QList<int>& types)
{
    QMutexLocker locker(&ourMutex);
    ourDiscountTypes = types;
}

QList<int> KXXTCIRequestBuilder::supportedDiscountTypes()
{
    // Returns a copy made under the lock, so buildDiscountTypeElements() can loop over it without
    // holding the mutex while another thread sets a new list.
    QMutexLocker locker(&ourMutex);
    return ourDiscountTypes;
}

// The name is not used here; the returned document holds the prolog and no root element yet.
QDomDocument KXXTCIRequestBuilder::buildDocument(const QString&)
{
    QDomDocument document;
    document.appendChild(
        document.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    return document;
}

QDomElement KXXTCIRequestBuilder::buildSessionIDElement(QDomElement& root)
{
    QDomElement session = root.ownerDocument().createElement(QStringLiteral("session"));
    session.setAttribute(QStringLiteral("id"), KXNetworkingXTCI::instance()->sessionId());
    root.appendChild(session);
    return session;
}

void KXXTCIRequestBuilder::buildDiscountTypeElements(QDomElement& root)
{
    for (int type : supportedDiscountTypes()) {
        QDomElement element = root.ownerDocument().createElement(QStringLiteral("discount_type"));
        element.setAttribute(QStringLiteral("id"), type);
        root.appendChild(element);
    }
}

QDomElement KXXTCIRequestBuilder::buildCustomerElement(QDomNode& parent, const KXCustomerFieldType& type)
{
    // The parent may be the document itself, in which case the new element becomes its root.
    QDomDocument document = parent.isDocument() ? parent.toDocument() : parent.ownerDocument();
    QDomElement element = document.createElement(QStringLiteral("customer_field"));
    element.setAttribute(QStringLiteral("type"), type.value());
    // An empty value still produces an element, unlike KXXTCICustomerFields::append(), which
    // leaves empty fields out.
    element.appendChild(document.createTextNode(KXCustomer::instance()->get(type)));
    parent.appendChild(element);
    return element;
}
