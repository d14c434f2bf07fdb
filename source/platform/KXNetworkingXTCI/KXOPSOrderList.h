#pragma once

#include "KXOPSOrder.h"

#include <QDomNode>
#include <QList>

// The customer's last orders as the order server lists them: one "order"
// child element of the node each, in the server's order.
class KXOPSOrderList : public QList<KXOPSOrder>
{
public:
    KXOPSOrderList() = default;
    explicit KXOPSOrderList(const QDomNode& node);
};
