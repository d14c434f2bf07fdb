/*
 * Holds one map from a child's path to its direct parent and nature, and answers questions about
 * ancestors by walking it upwards. Each method that touches the map takes the mutex itself, so
 * none may call another while holding it.
 */
#include "KXFotoParentChildRelationshipRegistry.h"

#include <QSet>

void KXFotoParentChildRelationshipRegistry::add(const KXFoto& parent, const KXFoto& child,
                                                KXFotoRelationshipNature nature)
{
    if (!parent.isValid() || !child.isValid() || parent == child)
        return;
    QMutexLocker locker(&myMutex);
    // A child has one parent: adding it again replaces the earlier parent and nature.
    myParents.insert(child.path(), {parent.path(), nature});
}

KXFoto KXFotoParentChildRelationshipRegistry::parent(const KXFoto& child) const
{
    QMutexLocker locker(&myMutex);
    return KXFoto(myParents.value(child.path()).first);
}

KXFoto KXFotoParentChildRelationshipRegistry::source(const KXFoto& child, KXFotoRelationshipNature nature) const
{
    QMutexLocker locker(&myMutex);
    if (nature != KXFotoRelationshipRoot) {
        // Only one step is looked at: with frame F from kit K (Kit) and K from video V (Video),
        // asking F for Video gives an invalid photo, for Root gives V.
        const auto it = myParents.constFind(child.path());
        return it != myParents.cend() && it->second == nature ? KXFoto(it->first) : KXFoto();
    }
    // Most photos have no parent: they are their own root (asked for each
    // photo of a product that may hold a hundred thousand).
    if (!myParents.contains(child.path()))
        return child;
    // A chain that loops back (never recorded on purpose) ends where it repeats.
    QString current = child.path();
    // With A and B recorded as each other's parent, starting at A moves to B, meets A again and
    // returns B.
    QSet<QString> seen{current};
    for (auto it = myParents.constFind(current); it != myParents.cend(); it = myParents.constFind(current)) {
        if (seen.contains(it->first))
            break;
        current = it->first;
        seen.insert(current);
    }
    return KXFoto(current);
}

KXFotoList KXFotoParentChildRelationshipRegistry::family(const KXFoto& foto, KXFotoRelationshipNature nature,
                                                         const KXFotoSafeContainer* container) const
{
    Q_UNUSED(container)
    KXFotoList result;
    if (!foto.isValid())
        return result;
    result << foto;
    const KXFoto origin = source(foto, nature);
    if (!origin.isValid())
        return result;
    if (origin != foto)
        result << origin;
    QStringList children;
    {
        // The paths are copied and the lock released before the loop, because source() locks the
        // same non-recursive mutex and would deadlock.
        QMutexLocker locker(&myMutex);
        children = myParents.keys();
    }
    children.sort();
    for (const QString& path : children) {
        const KXFoto child(path);
        if (child != foto && child != origin && source(child, nature) == origin)
            result << child;
    }
    return result;
}

void KXFotoParentChildRelationshipRegistry::removeAll()
{
    QMutexLocker locker(&myMutex);
    myParents.clear();
}

bool KXFotoParentChildRelationshipRegistry::isEmpty() const
{
    QMutexLocker locker(&myMutex);
    return myParents.isEmpty();
}
