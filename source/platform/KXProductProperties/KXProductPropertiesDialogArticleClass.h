#pragma once

#include "KXProductPropertiesDialogAbstract.h"

// Lets a gift product become another kind of gift (a mug a cushion): the
// articles of every gift class are offered.
class KXProductPropertiesDialogArticleClass : public KXProductPropertiesDialogAbstract
{
    Q_OBJECT

public:
    KXProductPropertiesDialogArticleClass(const KXArticle& article, const KXModelAddOnStatistic& statistic,
                                          QWidget* parent);

protected:
    KXArticleList offeredArticles() const override;
    bool offersVariants() const override { return false; }
};
