/*
 * Adds a width and a height field to the form of the base dialog and offers the articles of the
 * given class. Zero in a field is the mark for no custom size, and the getter and setter translate
 * between this mark and an invalid QSize.
 */
#include "KXProductPropertiesDialogDeco.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QSpinBox>

KXProductPropertiesDialogDeco::KXProductPropertiesDialogDeco(const KXArticle& article,
                                                             const KXArticleClass& articleClass,
                                                             const KXModelAddOnStatistic& statistic, QWidget* parent,
                                                             const QSize& customSize, bool tilted)
    : KXProductPropertiesDialogAbstract(article, statistic, parent, QStringLiteral("KXProductPropertiesDialogDeco")),
      myClass(articleClass), myTilted(tilted)
{
    auto* row = new QHBoxLayout();
    myWidth = new QSpinBox(this);
    myWidth->setObjectName(QStringLiteral("WidthSpinBox"));
    myHeight = new QSpinBox(this);
    myHeight->setObjectName(QStringLiteral("HeightSpinBox"));
    for (QSpinBox* box : {myWidth, myHeight}) {
        // 0 stands for the article's own size.
        box->setRange(0, 2000);
        box->setSuffix(tr(" cm"));
        box->setSpecialValueText(tr("Standard"));
        row->addWidget(box);
    }
    form()->addRow(tr("Größe (B x H):"), row);
    // This has to follow setRange: a fresh QSpinBox ends at 99 and would cut a width of 300 to 99.
    setCustomSize(customSize);
}

QSize KXProductPropertiesDialogDeco::customSize() const
{
    // One field at zero is enough to drop the custom size: 300 x 0 gives the invalid QSize(-1,
    // -1), just as 0 x 0 does.
    if (myWidth->value() <= 0 || myHeight->value() <= 0)
        return QSize(-1, -1);
    return QSize(myWidth->value(), myHeight->value());
}

void KXProductPropertiesDialogDeco::setCustomSize(const QSize& size)
{
    // Both fields fall back to 0 if either side of the size is negative, and sides above 2000 are
    // cut to 2000.
    myWidth->setValue(size.isValid() ? size.width() : 0);
    myHeight->setValue(size.isValid() ? size.height() : 0);
}

KXArticleList KXProductPropertiesDialogDeco::offeredArticles() const
{
    return KXArticleList::allArticlesInArticleClass(myClass);
}
