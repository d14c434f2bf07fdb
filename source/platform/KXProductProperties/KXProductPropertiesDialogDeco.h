#pragma once

#include "KXProductPropertiesDialogAbstract.h"

class QSpinBox;

// Properties of a wall decor: article (among those of the given class) and
// its size in millimetres; without a custom size the article's own holds.
class KXProductPropertiesDialogDeco : public KXProductPropertiesDialogAbstract
{
    Q_OBJECT

public:
    KXProductPropertiesDialogDeco(const KXArticle& article, const KXArticleClass& articleClass,
                                  const KXModelAddOnStatistic& statistic, QWidget* parent, const QSize& customSize,
                                  bool tilted);

    QSize customSize() const override;
    void setCustomSize(const QSize& size);
    bool wasTilted() const { return myTilted; }

protected:
    KXArticleList offeredArticles() const override;

private:
    KXArticleClass myClass;
    bool myTilted;
    QSpinBox* myWidth = nullptr;
    QSpinBox* myHeight = nullptr;
};
