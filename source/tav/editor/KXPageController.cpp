#include "KXPageController.h"

#include "KXAutoBookController.h"
#include "KXModel.h"
#include "KXPageNavigationController.h"
#include "KXPhotoFunController.h"

KXPageController::KXPageController(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("pageController"));
}

KXModel* KXPageController::model() const
{
    return KXPhotoFunController::instance()->model();
}

KXPageNavigationController* KXPageController::pageNavigationController() const
{
    return KXPhotoFunController::instance()->pageNavigationController();
}

KXAutoBookController* KXPageController::autoBookController() const
{
    return KXPhotoFunController::instance()->autoBookController();
}

void KXPageController::appendPageChunk()
{
    const int count = model()->scenes().size() + PAGE_CHUNK;
    if (autoBookController()->isRunning()) {
        autoBookController()->onUserPageCountApply(count);
        return;
    }
    pageNavigationController()->setPageCount(count, true);
    emit pageChunkAppended();
}

void KXPageController::removeLastPageChunk()
{
    const int count = model()->scenes().size() - PAGE_CHUNK;
    if (autoBookController()->isRunning()) {
        autoBookController()->onUserPageCountApply(count);
        return;
    }
    pageNavigationController()->setPageCount(count, false);
}
