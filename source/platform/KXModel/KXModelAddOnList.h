#pragma once

#include "KXArticleList.h"
#include "KXPriceClass.h"
#include "KXPriceClassSet.h"

#include <QDomElement>

// The add-on articles of a designed product (slipcase, spot-colour finish,
// video runtime, ...), each with the variants the user chose. In a project
// file each is one child element of the product:
//   <addon articleid=".." variants="k=v;.."/>
// Files of the earlier form name the add-on by its price class instead
// (<addon priceclass=".." variants=".."/>); those are read too.
class KXModelAddOnList : public KXArticleList
{
public:
    using KXArticleList::KXArticleList;
    KXModelAddOnList(const KXArticleList& other) : KXArticleList(other) {}

    // The price class of the first add-on of the class; none without one.
    KXPriceClass priceClass(const KXArticleClass& articleClass) const;
    // One of the add-ons is of a price class of the set.
    bool containsAddOn(const KXPriceClassSet& priceClasses) const;
    void toVbk(QDomElement& element) const;
    // Replaces the list with the add-ons under the element; an add-on the
    // catalogue no longer has is dropped.
    void fromVbk(const QDomElement& element);
};
