#include "KXOptimizeJobItemPrintFun.h"

#include "KXItemPrintFun.h"
#include "KXModel.h"

KXOptimizeJobItemPrintFun::KXOptimizeJobItemPrintFun(const KXAPMStatus& status, KXItemPrintFun* item)
    : KXOptimizeJob(status), myItem(item)
{
}

KXModel* KXOptimizeJobItemPrintFun::model() const
{
    return myItem ? myItem->model() : nullptr;
}

KXArticle KXOptimizeJobItemPrintFun::article() const
{
    const KXModel* product = model();
    return product ? product->article() : KXArticle::null();
}
