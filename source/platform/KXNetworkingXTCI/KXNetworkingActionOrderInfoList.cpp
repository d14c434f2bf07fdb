/*
 * Supplies only the request name and waiting text; the request carries nothing beyond the session.
 */
#include "KXNetworkingActionOrderInfoList.h"

#include <QCoreApplication>

KXNetworkingActionOrderInfoList::KXNetworkingActionOrderInfoList()
    : KXNetworkingActionXTCI(QStringLiteral("orderinfolist_request"), QCoreApplication::translate("KXNetworkingFactory", "Bestellungen werden geladen..."))
{
}
