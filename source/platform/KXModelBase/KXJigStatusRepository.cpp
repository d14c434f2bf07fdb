/*
 * Keeps element statuses as one map in the settings. Each change reads the whole map, alters the
 * copy and writes it back once, so a change to the copy alone is not stored. Emptying the bin also
 * removes elements from the registry.
 */
#include "KXJigStatusRepository.h"

#include "KXJigRegistry.h"

namespace {
const QString STATUSES = QStringLiteral("statuses");
}

QVariantMap KXJigStatusRepository::statuses() const
{
    return value(STATUSES).toMap();
}

void KXJigStatusRepository::writeStatuses(const QVariantMap& statuses)
{
    writeEntry(STATUSES, statuses, true);
}

KXJigStatus KXJigStatusRepository::status(const KXJigKey& key) const
{
    const int stored = statuses().value(key.toString(), int(KXJigStatusNormal)).toInt();
    return KXJigStatus(stored);
}

// Normal is stored by removing the entry, so keysWithStatus() does not find elements reset this
// way when asked for normal ones.
void KXJigStatusRepository::setStatus(const QList<KXJigKey>& keys, KXJigStatus status)
{
    QVariantMap all = statuses();
    for (const KXJigKey& key : keys) {
        if (!key.isValid())
            continue;
        if (status == KXJigStatusNormal)
            all.remove(key.toString());
        else
            all.insert(key.toString(), int(status));
    }
    writeStatuses(all);
}

QList<KXJigKey> KXJigStatusRepository::keysWithStatus(KXJigStatus status) const
{
    QList<KXJigKey> keys;
    const QVariantMap all = statuses();
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        if (it.value().toInt() == int(status))
            keys << KXJigKey(KXDesignElementID(it.key()));
    }
    return keys;
}

int KXJigStatusRepository::clearRecycleBin(const KXJigKeySet& usedKeys)
{
    QVariantMap all = statuses();
    int left = 0;
    for (const KXJigKey& key : keysWithStatus(KXJigStatusRecycleBin)) {
        // The used check comes first, because deleteJig() already deletes when it succeeds. With
        // three binned elements, one used and one not deletable, one goes and the answer is 2.
        if (usedKeys.contains(key) || !KXJigRegistry::instance()->deleteJig(key)) {
            ++left;
            continue;
        }
        all.remove(key.toString());
    }
    writeStatuses(all);
    return left;
}
