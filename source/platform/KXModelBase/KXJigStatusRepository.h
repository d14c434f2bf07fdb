#pragma once

#include "KXJigKey.h"
#include "KXJigStatus.h"
#include "KXSettings.h"
#include "KXSingleton.h"

#include <QList>

// The status of the design elements (normal, favourite, in the recycle
// bin), kept across runs: the settings hold one map from key to status,
// where an element without entry is normal.
class KXJigStatusRepository : public KXSettings, public KXSingleton<KXJigStatusRepository>
{
    friend class KXSingleton<KXJigStatusRepository>;

public:
    KXJigStatus status(const KXJigKey& key) const;
    void setStatus(const QList<KXJigKey>& keys, KXJigStatus status);
    QList<KXJigKey> keysWithStatus(KXJigStatus status) const;
    // Deletes the elements of the recycle bin except the used ones, which
    // stay in the bin, and those the registry refuses to delete. Answers how
    // many elements stayed.
    int clearRecycleBin(const KXJigKeySet& usedKeys);

private:
    KXJigStatusRepository() : KXSettings(QStringLiteral("JigStatus")) {}
    QVariantMap statuses() const;
    void writeStatuses(const QVariantMap& statuses);
};
