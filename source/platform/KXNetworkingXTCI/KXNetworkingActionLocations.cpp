/*
 * Searches for stores or pick-up points with the same code and puts the hits into the shared
 * KXStoreList. The sign of the method id picks the kind of search, both in the request name and in
 * the attributes.
 */
#include "KXNetworkingActionLocations.h"

#include "KXStoreList.h"

#include <QCoreApplication>

// 0 is a valid shipper: -1 gives "locations_request", while 0 and 2 give "pickuppoints_request".
KXNetworkingActionLocations::KXNetworkingActionLocations(const QString& searchType, const QString& value, int methodId)
    : KXNetworkingActionXTCI(methodId < 0 ? QStringLiteral("locations_request") : QStringLiteral("pickuppoints_request"),
                             QCoreApplication::translate("KXNetworkingFactory", "Abholorte werden gesucht..."))
    , mySearchType(searchType)
    , myValue(value)
    , myMethodId(methodId)
{
}

void KXNetworkingActionLocations::buildRequest(QDomElement& root) const
{
    QDomElement search = root.ownerDocument().createElement(QStringLiteral("search"));
    search.setAttribute(QStringLiteral("type"), mySearchType);
    search.setAttribute(QStringLiteral("value"), myValue);
    // Must test the same limit as the constructor, or the request name and the attribute would
    // contradict each other.
    if (myMethodId >= 0)
        search.setAttribute(QStringLiteral("method"), myMethodId);
    root.appendChild(search);
}

void KXNetworkingActionLocations::takeAnswer(const KXNetworkingResult& result)
{
    // Without this return, an error answer with no "location" elements would empty the list.
    if (result.errorOccurred())
        return;
    QList<KXStore> stores;
    for (QDomElement location = result.contentNode().firstChildElement(QStringLiteral("location")); !location.isNull();
         location = location.nextSiblingElement(QStringLiteral("location")))
        stores << KXStore(location.attribute(QStringLiteral("id")).toInt(), location.attribute(QStringLiteral("location_id")),
                          location.attribute(QStringLiteral("name")), location.attribute(QStringLiteral("street")),
                          location.attribute(QStringLiteral("zip")), location.attribute(QStringLiteral("city")));
    // Replaces the former content in one go, so a successful search without hits leaves an empty
    // list.
    KXStoreList::instance()->setContent(stores);
}
