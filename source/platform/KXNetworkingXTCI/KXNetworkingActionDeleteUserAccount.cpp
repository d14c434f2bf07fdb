/*
 * Supplies the request name and the progress text, as buildRequest() adds no content.
 */
#include "KXNetworkingActionDeleteUserAccount.h"

#include <QCoreApplication>

KXNetworkingActionDeleteUserAccount::KXNetworkingActionDeleteUserAccount()
    : KXNetworkingActionXTCI(QStringLiteral("deleteaccount_request"), QCoreApplication::translate("KXNetworkingFactory", "Konto wird gelöscht..."))
{
}
