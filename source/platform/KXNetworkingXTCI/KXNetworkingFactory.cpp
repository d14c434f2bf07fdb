#include "KXNetworkingFactory.h"

#include "KXNetworkingActionEndSession.h"
#include "KXNetworkingActionRequestNewPassword.h"
#include "KXNetworkingActionUserInfo.h"
#include "KXNetworkingActionUserInsert.h"
#include "KXNetworkingActionUserUpdate.h"
#include "KXNetworkingActionUserUpdateLogin.h"

KXNetworkingAction* KXNetworkingFactory::createUserInfoAction()
{
    return new KXNetworkingActionUserInfo();
}

KXNetworkingAction* KXNetworkingFactory::createUserUpdateAction(const QString& addressId)
{
    return new KXNetworkingActionUserUpdate(addressId);
}

KXNetworkingAction* KXNetworkingFactory::createUserUpdateLoginAction(bool changeLogin, bool changePassword, bool,
                                                                     const QString& login, const QString& password,
                                                                     const QString&)
{
    return new KXNetworkingActionUserUpdateLogin(changeLogin, changePassword, login, password);
}

QList<KXNetworkingAction*> KXNetworkingFactory::createUserInsertActionList()
{
    return {new KXNetworkingActionUserInsert()};
}

QList<KXNetworkingAction*> KXNetworkingFactory::createRequestNewPasswordActionList(const QString& email)
{
    return {new KXNetworkingActionRequestNewPassword(email)};
}

KXNetworkingAction* KXNetworkingFactory::createEndSessionAction(bool ordered, const KXXTCIAbortReason& reason)
{
    return new KXNetworkingActionEndSession(ordered, reason);
}
