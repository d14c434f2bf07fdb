#pragma once

#include "KXCustomerAbstract.h"
#include "KXSingleton.h"

// The customer of the cloud photo store: an account apart from the order
// account, with a saved login of its own.
class KXPicVaultsCustomer : public KXCustomerAbstract, public KXSingleton<KXPicVaultsCustomer>
{
    friend class KXSingleton<KXPicVaultsCustomer>;

protected:
    QString loginStorageName() const override { return QStringLiteral("PicVaultsCustomer"); }

private:
    KXPicVaultsCustomer() = default;
};
