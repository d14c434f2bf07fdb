/*
 * Remembers in memory which edit made a photo, keyed by the photo's path, and searches a photo's
 * line of parents for a given edit. One mutex guards the table.
 */
#include "KXEffectType.h"

#include "KXFotoParentChildRelationshipRegistry.h"

#include <QHash>
#include <QMutex>
#include <QSet>

namespace {
QMutex effectsMutex;
QHash<QString, int>& effects()
{
    static QHash<QString, int> map;
    return map;
}
}

QList<KXEffectType> KXEffectType::aspectRatioAlteringEffects()
{
    return {KXEffectType(Crop), KXEffectType(Rotate)};
}

void KXEffectType::recordApplied(const KXFoto& child, const KXEffectType& effect)
{
    QMutexLocker locker(&effectsMutex);
    effects().insert(child.path(), effect.value());
}

KXEffectType KXEffectType::appliedTo(const KXFoto& child)
{
    QMutexLocker locker(&effectsMutex);
    return KXEffectType(effects().value(child.path(), None));
}

// Takes the mutex anew at each step through appliedTo(); holding it around the loop would
// deadlock, as it is not recursive. The set of seen paths ends the walk should the parent links
// form a circle.
bool KXEffectType::isAppliedOnAnyAncestors(const KXFoto& edited, const KXFoto& ancestor) const
{
    KXFotoParentChildRelationshipRegistry* registry = KXFotoParentChildRelationshipRegistry::instance();
    QSet<QString> seen;
    for (KXFoto current = edited; current.isValid() && current != ancestor && !seen.contains(current.path());
         current = registry->parent(current)) {
        seen.insert(current.path());
        if (appliedTo(current) == *this)
            return true;
    }
    return false;
}
