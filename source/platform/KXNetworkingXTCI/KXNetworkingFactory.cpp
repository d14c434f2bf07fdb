/*
 * Maps each account, session or store-list call to a newly allocated action object. The actions
 * are returned through the common base type, singly or as a list, so the caller needs none of the
 * concrete classes. Creating one of the account requests sends nothing; its XML is built when it
 * is performed.
 */
#include "KXNetworkingFactory.h"

#include "KXNetworkingActionDeletePaymentData.h"
#include "KXNetworkingActionDeleteUserAccount.h"
#include "KXNetworkingActionDeleteShippingAddress.h"
#include "KXNetworkingActionEndSession.h"
#include "KXNetworkingActionLocations.h"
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

// The unnamed parameters are dropped here. Both flags are passed on unchanged, so the action
// decides which texts become elements.
KXNetworkingAction* KXNetworkingFactory::createUserUpdateLoginAction(bool changeLogin, bool changePassword, bool,
                                                                     const QString& login, const QString& password,
                                                                     const QString&)
{
    return new KXNetworkingActionUserUpdateLogin(changeLogin, changePassword, login, password);
}

// The list form lets a caller run a sequence, though here it holds a single action.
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

KXNetworkingAction* KXNetworkingFactory::createDeleteUserAccountAction()
{
    return new KXNetworkingActionDeleteUserAccount();
}

KXNetworkingAction* KXNetworkingFactory::createDeletePaymentDataAction()
{
    return new KXNetworkingActionDeletePaymentData();
}

// The first argument selects the kind of search, the second is its value. Without a shipment
// method the search is for stores.
KXNetworkingAction* KXNetworkingFactory::createLocationsByZipAction(const QString& zip)
{
    return new KXNetworkingActionLocations(QStringLiteral("zip"), zip);
}

KXNetworkingAction* KXNetworkingFactory::createLocationsByCityAction(const QString& city)
{
    return new KXNetworkingActionLocations(QStringLiteral("city"), city);
}

// This search needs no value, so an empty text fills the place.
KXNetworkingAction* KXNetworkingFactory::createLocationsAllAction()
{
    return new KXNetworkingActionLocations(QStringLiteral("all"), QString());
}

KXNetworkingAction* KXNetworkingFactory::createLocationFavouriteAction(const QString& locationId)
{
    return new KXNetworkingActionLocations(QStringLiteral("favourite"), locationId);
}

// Uses the same "zip" search as createLocationsByZipAction(); only the additional shipment method
// id makes it a pick-up point search.
KXNetworkingAction* KXNetworkingFactory::createPickupPointListZipAction(const QString& zip, int shipmentMethodId)
{
    return new KXNetworkingActionLocations(QStringLiteral("zip"), zip, shipmentMethodId);
}

KXNetworkingAction* KXNetworkingFactory::createPickupPointListCityAction(const QString& city, int shipmentMethodId)
{
    return new KXNetworkingActionLocations(QStringLiteral("city"), city, shipmentMethodId);
}

QList<KXNetworkingAction*> KXNetworkingFactory::createDeleteShippingAddressActionList(const QString& addressId)
{
    return {new KXNetworkingActionDeleteShippingAddress(addressId)};
}
