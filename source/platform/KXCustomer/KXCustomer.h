#pragma once

#include "KXCustomerAbstract.h"
#include "KXSingleton.h"

// The customer of the order account: whose address an order carries.
class KXCustomer : public KXCustomerAbstract, public KXSingleton<KXCustomer>
{
    friend class KXSingleton<KXCustomer>;

private:
    KXCustomer() = default;
};
