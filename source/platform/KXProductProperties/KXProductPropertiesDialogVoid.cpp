/*
 * Locks the article box of the base dialog and adds a label with the article's lowest price.
 */
#include "KXProductPropertiesDialogVoid.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

KXProductPropertiesDialogVoid::KXProductPropertiesDialogVoid(const KXArticle& article,
                                                             const KXModelAddOnStatistic& statistic, QWidget* parent)
    : KXProductPropertiesDialogAbstract(article, statistic, parent, QStringLiteral("KXProductPropertiesDialogVoid"))
{
    // The box is looked up among the children by its object name; if none has that name, nothing
    // is locked.
    if (auto* articleBox = findChild<QComboBox*>(QStringLiteral("ArticleComboBox")))
        articleBox->setEnabled(false);
    auto* price = new QLabel(article.minPrice(true).fullText(true, false, false), this);
    price->setObjectName(QStringLiteral("PriceLabel"));
    form()->addRow(tr("Preis ab:"), price);
}
