#pragma once

#include <QList>
#include <QString>

class KXNetworkingAction;
class KXXTCIAbortReason;

// Makes the account and session requests of the order server. Each call
// returns new actions; the networking controller that runs them owns them.
class KXNetworkingFactory
{
public:
    // Loads the logged-in account into the customer record.
    static KXNetworkingAction* createUserInfoAction();
    // Sends the record: the account values and, for a non-empty id, that address.
    static KXNetworkingAction* createUserUpdateAction(const QString& addressId);
    // Changes the login e-mail (true, false, false, e-mail, "", "") or the
    // password (false, true, false, "", password, ""); the third flag and
    // the last text are not used by this server.
    static KXNetworkingAction* createUserUpdateLoginAction(bool changeLogin, bool changePassword, bool,
                                                           const QString& login, const QString& password,
                                                           const QString&);
    // Registers the record as a new account.
    static QList<KXNetworkingAction*> createUserInsertActionList();
    static QList<KXNetworkingAction*> createRequestNewPasswordActionList(const QString& email);
    // Stores (the key account's) into the store list: by postcode, by city,
    // all of them, or the customer's favourite (by its location id).
    static KXNetworkingAction* createLocationsByZipAction(const QString& zip);
    static KXNetworkingAction* createLocationsByCityAction(const QString& city);
    static KXNetworkingAction* createLocationsAllAction();
    static KXNetworkingAction* createLocationFavouriteAction(const QString& locationId);
    // A shipper's pick-up points into the store list.
    static KXNetworkingAction* createPickupPointListZipAction(const QString& zip, int shipmentMethodId);
    static KXNetworkingAction* createPickupPointListCityAction(const QString& city, int shipmentMethodId);
    // Deletes a stored shipping address of the account.
    static QList<KXNetworkingAction*> createDeleteShippingAddressActionList(const QString& addressId);
    // Ends the server session; the login screens pass false and reason 0.
    static KXNetworkingAction* createEndSessionAction(bool ordered, const KXXTCIAbortReason& reason);
    // Deletes the logged-in account; error 20 when the server keeps it.
    static KXNetworkingAction* createDeleteUserAccountAction();
    // Deletes the payment data stored with an earlier order.
    static KXNetworkingAction* createDeletePaymentDataAction();
};
