#pragma once

#include "KXFoto.h"
#include "KXSingleton.h"

#include <QHash>

// Which photo was derived from which (edited copies, video frames).
class KXFotoParentChildRelationshipRegistry : public KXSingleton<KXFotoParentChildRelationshipRegistry>
{
    friend class KXSingleton<KXFotoParentChildRelationshipRegistry>;

public:
    void add(const KXFoto& parent, const KXFoto& child) { myParents.insert(child.path(), parent.path()); }
    KXFoto parent(const KXFoto& child) const { return KXFoto(myParents.value(child.path())); }
    void removeAll() { myParents.clear(); }
    bool isEmpty() const { return myParents.isEmpty(); }

private:
    KXFotoParentChildRelationshipRegistry() = default;
    QHash<QString, QString> myParents;
};
