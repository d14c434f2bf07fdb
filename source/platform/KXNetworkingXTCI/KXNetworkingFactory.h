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
    // Ends the server session; the login screens pass false and reason 0.
    static KXNetworkingAction* createEndSessionAction(bool ordered, const KXXTCIAbortReason& reason);
};
