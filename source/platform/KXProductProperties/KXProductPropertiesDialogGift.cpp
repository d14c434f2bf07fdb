/*
 * Passes the article and the statistic to the base dialog under its own object name and adds no
 * field.
 */
#include "KXProductPropertiesDialogGift.h"

KXProductPropertiesDialogGift::KXProductPropertiesDialogGift(const KXArticle& article,
                                                             const KXModelAddOnStatistic& statistic, QWidget* parent)
    : KXProductPropertiesDialogAbstract(article, statistic, parent, QStringLiteral("KXProductPropertiesDialogGift"))
{
}
