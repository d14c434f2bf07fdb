#include "KXFotoParentChildRelationshipRegistry.h"

#include <QSet>

void KXFotoParentChildRelationshipRegistry::add(const KXFoto& parent, const KXFoto& child,
                                                KXFotoRelationshipNature nature)
{
    if (!parent.isValid() || !child.isValid() || parent == child)
        return;
    QMutexLocker locker(&myMutex);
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
        const auto it = myParents.constFind(child.path());
        return it != myParents.cend() && it->second == nature ? KXFoto(it->first) : KXFoto();
    }
    // A chain that loops back (never recorded on purpose) ends where it repeats.
    QString current = child.path();
    QSet<QString> seen{current};
    for (auto it = myParents.constFind(current); it != myParents.cend(); it = myParents.constFind(current)) {
        if (seen.contains(it->first))
            break;
        current = it->first;
        seen.insert(current);
    }
    return KXFoto(current);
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
