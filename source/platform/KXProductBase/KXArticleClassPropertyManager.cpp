/*
 * Keeps paper type and border colour in two maps, guarded by one mutex that each method holds for
 * its whole run. The key is the exact mask, not an overlap of bits: a value set for 0x18000 is not
 * found under 0x8000.
 */
#include "KXArticleClassPropertyManager.h"

#include <QMutexLocker>

KXFotoPaperType KXArticleClassPropertyManager::paperType(const KXArticleClass& articleClass) const
{
    QMutexLocker locker(&myMutex);
    // The default is worked out even when an entry exists, and under the lock. defaultFor() must
    // not call back into this manager, since the mutex is not recursive.
    return myPaperTypes.value(articleClass.mask(), KXFotoPaperType::defaultFor(articleClass));
}

bool KXArticleClassPropertyManager::hasPaperType(const KXArticleClass& articleClass) const
{
    QMutexLocker locker(&myMutex);
    return myPaperTypes.contains(articleClass.mask());
}

bool KXArticleClassPropertyManager::hasBorderColor(const KXArticleClass& articleClass) const
{
    QMutexLocker locker(&myMutex);
    // Tests the colour, not the entry: a stored invalid colour counts as none.
    return myBorderColors.value(articleClass.mask()).isValid();
}

void KXArticleClassPropertyManager::setPaperType(const KXArticleClass& articleClass, const KXFotoPaperType& paperType)
{
    QMutexLocker locker(&myMutex);
    myPaperTypes.insert(articleClass.mask(), paperType);
}

QColor KXArticleClassPropertyManager::borderColor(const KXArticleClass& articleClass) const
{
    QMutexLocker locker(&myMutex);
    return myBorderColors.value(articleClass.mask(), QColor(Qt::white));
}

void KXArticleClassPropertyManager::setBorderColor(const KXArticleClass& articleClass, const QColor& color)
{
    QMutexLocker locker(&myMutex);
    myBorderColors.insert(articleClass.mask(), color);
}

void KXArticleClassPropertyManager::clear()
{
    QMutexLocker locker(&myMutex);
    myPaperTypes.clear();
    myBorderColors.clear();
}
