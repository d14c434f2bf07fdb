/*
 * Replaces the base's offer with a fixed set of classes, whatever class the initial article has,
 * so switching can cross class borders.
 */
#include "KXProductPropertiesDialogArticleClass.h"

namespace {
// Five class bits joined into one mask, 0x2780, for a single catalogue query.
const qint64 GIFT_CLASSES = 0x80 | 0x100 | 0x200 | 0x400 | 0x2000;
}

KXProductPropertiesDialogArticleClass::KXProductPropertiesDialogArticleClass(const KXArticle& article,
                                                                             const KXModelAddOnStatistic& statistic,
                                                                             QWidget* parent)
    : KXProductPropertiesDialogAbstract(article, statistic, parent,
                                        QStringLiteral("KXProductPropertiesDialogArticleClass"))
{
}

KXArticleList KXProductPropertiesDialogArticleClass::offeredArticles() const
{
    return KXArticleList::allArticlesInArticleClass(KXArticleClass(GIFT_CLASSES));
}
