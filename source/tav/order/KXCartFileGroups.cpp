/*
 * Writes the declaration of each order that has a request key and is not transmitted into the cart
 * file, and hands it back to the order of the same shipping group on a restore. Reading asks the
 * cart for its positions, so it must run after they have been added.
 */
#include "KXCartFileGroups.h"

#include "KXCartFileNames.h"
#include "KXOrder.h"
#include "KXOrderGroup.h"

#include <QDomDocument>

namespace names = KXCartFileNames;

bool KXCartFileGroups::isGroupElement(const QDomElement& element)
{
    return element.tagName() == names::shippingGroup();
}

void KXCartFileGroups::write(QDomElement& root)
{
    for (const KXOrder* order : KXOrderGroup::instance()->orders()) {
        if (order->requestKey().isEmpty() || order->isTransmitted())
            continue;
        QDomElement element = root.ownerDocument().createElement(names::shippingGroup());
        element.setAttribute(names::shippingGroupId(), order->shippingGroupId().value());
        element.setAttribute(names::requestKey(), order->requestKey());
        // The attribute is left out when there is no order id; read() then gets an empty string
        // for it, so that state survives the round trip.
        if (!order->declaredOrderId().isEmpty())
            element.setAttribute(names::orderId(), order->declaredOrderId());
        order->declaredContent().write(element);
        root.appendChild(element);
    }
}

void KXCartFileGroups::read(const QDomElement& root)
{
    KXOrderGroup* cart = KXOrderGroup::instance();
    for (QDomElement element = root.firstChildElement(names::shippingGroup()); !element.isNull();
         element = element.nextSiblingElement(names::shippingGroup())) {
        bool ok = false;
        const KXShippingGroupId id(element.attribute(names::shippingGroupId()).toInt(&ok));
        const QString key = element.attribute(names::requestKey());
        // toInt() yields 0 for a missing or damaged id, so ok must be tested or the declaration
        // would go to group 0.
        if (!ok || key.isEmpty())
            continue;
        // The combined bill of all groups has no positions of its own.
        const bool hasPositions = id.isCombinedTransfer() ? !cart->isEmpty() : !cart->allActiveOrderItems().filter(id).isEmpty();
        // Checked before orderForShippingGroupId(), so a group whose positions were all left out
        // is not given an old declaration.
        if (!hasPositions)
            continue;
        KXOrder* order = cart->orderForShippingGroupId(id);
        order->setRequestKey(key);
        order->setDeclaredOrderId(element.attribute(names::orderId()));
        order->setDeclaredContent(KXDeclaredContent::read(element));
    }
}
