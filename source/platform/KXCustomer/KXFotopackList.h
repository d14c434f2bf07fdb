#pragma once

#include <QHash>

// The photo packs the customer bought: per article the units still left.
// The process-wide list is the logged-in customer's; the account answer
// that fills it comes with the my-account screens.
class KXFotopackList
{
public:
    static KXFotopackList& customerFotopacks()
    {
        static KXFotopackList theList;
        return theList;
    }

    int totalResidualAmount(int articleId) const { return myResiduals.value(articleId); }
    void setResidualAmount(int articleId, int units) { myResiduals.insert(articleId, units); }
    void clear() { myResiduals.clear(); }

private:
    QHash<int, int> myResiduals;
};
