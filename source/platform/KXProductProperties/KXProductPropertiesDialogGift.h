#pragma once

#include "KXProductPropertiesDialogAbstract.h"

// Properties of a gift with variants: only the variant (its colour) is chosen.
class KXProductPropertiesDialogGift : public KXProductPropertiesDialogAbstract
{
    Q_OBJECT

public:
    KXProductPropertiesDialogGift(const KXArticle& article, const KXModelAddOnStatistic& statistic, QWidget* parent);

protected:
    KXArticleList offeredArticles() const override { return KXArticleList{initialArticle()}; }
};
