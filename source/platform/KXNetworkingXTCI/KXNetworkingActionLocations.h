#pragma once

#include "KXNetworkingActionXTCI.h"

// Loads stores or a shipper's pick-up points into the store list:
//   <locations_request><search type="all|favourite|zip|city" value="..."/>
//   <pickuppoints_request><search type="zip|city" value="..." method="2"/>
// answered by <location id="101" location_id="PP-101" name="..."
// street="..." zip="..." city="..."/> elements. A failed request leaves
// the list as it was.
class KXNetworkingActionLocations : public KXNetworkingActionXTCI
{
public:
    // methodId below 0: stores, else the pick-up points of that shipper.
    KXNetworkingActionLocations(const QString& searchType, const QString& value, int methodId = -1);

protected:
    void buildRequest(QDomElement& root) const override;
    void takeAnswer(const KXNetworkingResult& result) override;

private:
    QString mySearchType;
    QString myValue;
    int myMethodId;
};
