#pragma once

#include <QList>
#include <QStringList>

class KXPage;

// Questions asked of the pages of a double page together.
class KXPageList : public QList<KXPage*>
{
public:
    using QList<KXPage*>::QList;
    KXPageList(const QList<KXPage*>& other) : QList<KXPage*>(other) {}

    // Whether a page's type is one of the types in the mask.
    bool containsPageType(int pageTypeMask) const;
    // The price classes of the pages' frames, each once.
    QStringList frameConstructionPriceClasses() const;
};
