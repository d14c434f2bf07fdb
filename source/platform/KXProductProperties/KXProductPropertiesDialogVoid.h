#pragma once

#include "KXProductPropertiesDialogAbstract.h"

// The properties of a product that has nothing to change: its article
// and price, shown only.
class KXProductPropertiesDialogVoid : public KXProductPropertiesDialogAbstract
{
    Q_OBJECT

public:
    KXProductPropertiesDialogVoid(const KXArticle& article, const KXModelAddOnStatistic& statistic, QWidget* parent);

protected:
    KXArticleList offeredArticles() const override { return KXArticleList{initialArticle()}; }
    bool offersVariants() const override { return false; }
};
