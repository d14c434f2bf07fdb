#pragma once

#include "KXArticle.h"
#include "KXOptimizeJob.h"

class KXItemPrintFun;
class KXModel;

// The base of the production jobs of one project in the cart: the item,
// its product model and article. The item outlives the job.
class KXOptimizeJobItemPrintFun : public KXOptimizeJob
{
    Q_OBJECT

public:
    KXOptimizeJobItemPrintFun(const KXAPMStatus& status, KXItemPrintFun* item);

    KXItemPrintFun* item() const { return myItem; }
    KXModel* model() const;
    KXArticle article() const;

private:
    KXItemPrintFun* myItem;
};
