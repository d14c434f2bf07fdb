#pragma once

#include "KXFoto.h"
#include "KXFotoRelationshipNature.h"
#include "KXSingleton.h"

#include <QHash>
#include <QMutex>
#include <utility>

class KXFotoSafeContainer;

// Which photo was derived from which (edited copies, video frames), and how.
// Locked: the photo copy jobs record relations from their worker threads.
class KXFotoParentChildRelationshipRegistry : public KXSingleton<KXFotoParentChildRelationshipRegistry>
{
    friend class KXSingleton<KXFotoParentChildRelationshipRegistry>;

public:
    void add(const KXFoto& parent, const KXFoto& child, KXFotoRelationshipNature nature = KXFotoRelationshipRoot);
    // The direct parent of the child, whatever the nature; invalid when none.
    KXFoto parent(const KXFoto& child) const;
    // The direct parent recorded with this nature; for the root nature the
    // first photo of the chain (the child itself when it has no parent).
    KXFoto source(const KXFoto& child, KXFotoRelationshipNature nature) const;
    // The photo with every photo it shares its source of that nature with
    // (for the root nature: its whole chain), the photo first, then the
    // source, then the others in path order. The relations are recorded for
    // the whole process, so the container does not narrow them.
    KXFotoList family(const KXFoto& foto, KXFotoRelationshipNature nature,
                      const KXFotoSafeContainer* container = nullptr) const;
    void removeAll();
    bool isEmpty() const;

private:
    KXFotoParentChildRelationshipRegistry() = default;
    mutable QMutex myMutex;
    QHash<QString, std::pair<QString, KXFotoRelationshipNature>> myParents;
};
