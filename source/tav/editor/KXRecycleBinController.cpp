/*
 * Filters status changes of design elements and empties the recycle bin. Before emptying, it
 * gathers the elements used by the edited product and by the cart's products and hands them to the
 * repository as the set to keep.
 */
#include "KXRecycleBinController.h"

#include "KXItemPrintFun.h"
#include "KXJigRegistry.h"
#include "KXJigStatusRepository.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXPhotoFunController.h"
#include "KXRequestEditor.h"

void KXRecycleBinController::changeStatusOf(const QList<KXJigKey>& keys, const KXJigStatus& status)
{
    KXJigStatusRepository::instance()->setStatus(effectivelyPossibleJigs(keys, status), status);
}

void KXRecycleBinController::clearRecycleBin()
{
    if (!KXRequestEditor::instance()->reallyClearRecycleBin())
        return;
    // The used elements are collected only after the user has agreed; a result other than 0 leads
    // to the warning.
    if (KXJigStatusRepository::instance()->clearRecycleBin(collectAllUsedJigs()) != 0)
        KXRequestEditor::instance()->warnSomeJigsCouldNotBeDeleted();
}

QList<KXJigKey> KXRecycleBinController::effectivelyPossibleJigs(const QList<KXJigKey>& keys,
                                                                const KXJigStatus& status) const
{
    return status == KXJigStatusRecycleBin ? filterUndeletableJigs(keys) : keys;
}

QList<KXJigKey> KXRecycleBinController::filterUndeletableJigs(const QList<KXJigKey>& keys) const
{
    QList<KXJigKey> deletable;
    // Undeletable keys are dropped silently: of A and B, with B undeletable, only A goes into the
    // bin.
    for (const KXJigKey& key : keys) {
        if (KXJigRegistry::instance()->canBeDeleted(key))
            deletable << key;
    }
    return deletable;
}

QSet<KXModel*> KXRecycleBinController::collectAllModels() const
{
    // A set, so a product that is both edited and in the cart counts once. It may hold null, which
    // collectAllUsedJigs skips.
    QSet<KXModel*> models{KXPhotoFunController::instance()->model()};
    for (KXOrderItem* position : KXOrderGroup::instance()->allActiveOrderItems()) {
        if (auto* product = dynamic_cast<KXItemPrintFun*>(position->orderedItem()))
            models.insert(product->model());
    }
    return models;
}

KXJigKeySet KXRecycleBinController::collectAllUsedJigs() const
{
    KXJigKeySet used;
    for (KXModel* product : collectAllModels()) {
        if (product)
            used.unite(product->collectAllJigs());
    }
    return used;
}
