#pragma once

#include "KXCustomerCardAbstract.h"
#include "KXSingleton.h"

#include <memory>

// Knows the customer card of the current partner. Out of the box there is
// none: the customer-card screen then stays off the order path.
class KXCustomerCardFactory : public KXSingleton<KXCustomerCardFactory>
{
    friend class KXSingleton<KXCustomerCardFactory>;

public:
    // Null when the partner has no card.
    KXCustomerCardAbstract* getActiveCustomerCard() const { return myCard.get(); }
    void setActiveCustomerCard(std::unique_ptr<KXCustomerCardAbstract> card) { myCard = std::move(card); }

private:
    KXCustomerCardFactory() = default;
    std::unique_ptr<KXCustomerCardAbstract> myCard;
};
