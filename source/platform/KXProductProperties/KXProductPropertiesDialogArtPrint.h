/*
 * Uses the base dialog unchanged, so its defaults apply: products of the article's own class are
 * offered, with their variants. Only the object name is set here.
 */
#pragma once

#include "KXProductPropertiesDialogAbstract.h"

// Properties of an art print: article (material, size) and variant.
class KXProductPropertiesDialogArtPrint : public KXProductPropertiesDialogAbstract
{
    Q_OBJECT

public:
    KXProductPropertiesDialogArtPrint(const KXArticle& article, const KXModelAddOnStatistic& statistic,
                                      QWidget* parent)
        : KXProductPropertiesDialogAbstract(article, statistic, parent,
                                            QStringLiteral("KXProductPropertiesDialogArtPrint"))
    {
    }
};
