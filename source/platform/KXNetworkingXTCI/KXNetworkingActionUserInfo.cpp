/*
 * Requests the account by session alone and passes the answer's content to the shared customer
 * field code.
 */
#include "KXNetworkingActionUserInfo.h"

#include "KXXTCICustomerFields.h"

#include <QCoreApplication>

KXNetworkingActionUserInfo::KXNetworkingActionUserInfo()
    : KXNetworkingActionXTCI(QStringLiteral("userinfo_request"),
                             QCoreApplication::translate("KXNetworkingFactory", "Kundendaten werden geladen..."))
{
}

void KXNetworkingActionUserInfo::takeAnswer(const KXNetworkingResult& result)
{
    // A failed answer must not overwrite the customer record.
    if (!result.errorOccurred())
        KXXTCICustomerFields::take(result.contentNode());
}
