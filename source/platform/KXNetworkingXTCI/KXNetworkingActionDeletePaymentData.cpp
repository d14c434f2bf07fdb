/*
 * Supplies the request name and the progress text; the request has no parameters to add.
 */
#include "KXNetworkingActionDeletePaymentData.h"

#include <QCoreApplication>

KXNetworkingActionDeletePaymentData::KXNetworkingActionDeletePaymentData()
    : KXNetworkingActionXTCI(QStringLiteral("deletepaymentdata_request"), QCoreApplication::translate("KXNetworkingFactory", "Bezahldaten werden gelöscht..."))
{
}
