#pragma once

#include "KXJigKey.h"
#include "KXJigStatus.h"
#include "KXSingleton.h"

#include <QList>
#include <QSet>

class KXModel;

// The content panes change the status of their design elements here. An
// element that cannot be deleted never goes into the recycle bin, and
// emptying the bin keeps what the edited product or a designed product in
// the cart still uses.
class KXRecycleBinController : public KXSingleton<KXRecycleBinController>
{
    friend class KXSingleton<KXRecycleBinController>;

public:
    void changeStatusOf(const QList<KXJigKey>& keys, const KXJigStatus& status);
    // Asks first; warns when the repository had to keep elements.
    void clearRecycleBin();
    // Into the bin only what can be deleted; any other status takes all keys.
    QList<KXJigKey> effectivelyPossibleJigs(const QList<KXJigKey>& keys, const KXJigStatus& status) const;
    QList<KXJigKey> filterUndeletableJigs(const QList<KXJigKey>& keys) const;
    // The edited product and the products of the cart's active positions.
    QSet<KXModel*> collectAllModels() const;
    KXJigKeySet collectAllUsedJigs() const;

private:
    KXRecycleBinController() = default;
};
