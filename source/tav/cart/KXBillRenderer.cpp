/*
 * Turns the data of a cart position into the rich text pieces of a bill: name, description, unit
 * price and price parts. The callers supply the prices, and formatPart is the common end point
 * that gives base price and add-on lines the same shape. Data values are escaped before they are
 * joined with markup, so whatever reaches formatPart as a name is already taken as markup.
 */
#include "KXBillRenderer.h"

#include "KXAPMShippingGroupManager.h"
#include "KXArticle.h"
#include "KXArticleClassPropertyManager.h"
#include "KXBillRendererTextResource.h"
#include "KXBorderColorConfig.h"
#include "KXItemPrintFun.h"
#include "KXModel.h"
#include "KXOrderItem.h"
#include "KXOrderingDetails.h"

#include <QColor>
#include <QStringList>

namespace {

// A designed product is named on a bill by its title, else by its article.
QString projectBillName(const KXModel* model, const KXArticle& article)
{
    // A title of blanks only counts as none, and so does a missing model; both fall back to the
    // article's name.
    const QString title = model ? model->title().trimmed() : QString();
    return title.isEmpty() ? article.editorName() : title;
}

QString projectBillDescription(const KXArticle& article) { return article.editorName(); }

QString colorSwatchHtml(const QColor& color)
{
    return QStringLiteral("<span style=\"background-color: %1;\">&nbsp;&nbsp;&nbsp;</span>").arg(color.name());
}

// The chosen values as the user reads them: "rot, groß".
QString variantsVisibleName(const KXArticleVariants& variants)
{
    QStringList values;
    for (const QString& key : variants.keys())
        values << variants.value(key);
    return values.join(QStringLiteral(", "));
}

} // namespace

QString KXBillRenderer::createShippingDateHint(const QDate& shippingDate)
{
    if (!shippingDate.isValid())
        return QString();
    return tr("Voraussichtlicher Versand: %1").arg(shippingDate.toString(QStringLiteral("dd.MM.yyyy")));
}

QString KXBillRenderer::createUnitPriceString(const KXMoney& unitPrice, const KXMoney& nonOfferUnitPrice) const
{
    QString text = unitPrice.fullText(true, true, false);
    // arg() fills the lowest-numbered marker present, so the lone %2 receives the regular price.
    // The current price is already in the text and is not searched for markers.
    if (!(unitPrice == nonOfferUnitPrice))
        text += QStringLiteral("<s style=\"color: red;\"> %2</s>").arg(nonOfferUnitPrice.fullText(true, true, false));
    return text;
}

// The name goes in as it is, so callers escape it first. A count of 2 with pieces set starts "2x
// ", without it "2 ". All four values are filled in by one arg() call, so a percent sign in the
// name is not mistaken for a marker; simplified() reduces the double blank that an empty name
// would leave.
QString KXBillRenderer::formatPart(int count, const QString& name, const KXMoney& price, bool pieces) const
{
    //: "x" follows the number directly, without a blank
    const QString times = pieces ? tr("x") : QString();
    return tr("<nobr>%1%2 %3 für %4</nobr>")
        .arg(QString::number(count), times, name, price.fullText(true, true, false))
        .simplified();
}

QString KXBillRenderer::createAddOnDescriptionString(const KXItemPrintFun* item, const KXArticle& article,
                                                     const KXMoney& price, int count) const
{
    QString name = article.editorName().toHtmlEscaped();
    const KXArticleVariants variants = article.selectedVariants();
    // The variants are added only for a project item; with a null item the article's name stands
    // alone.
    if (item && variants.isValid())
        name += tr(" (%1)").arg(variantsVisibleName(variants).toHtmlEscaped());
    return formatPart(count, name, price, true);
}

// The photo pack is tested first, so its package text wins over any project title. After that a
// project is named by its title and everything else by its article. The item must not be null.
QString KXBillRenderer::createNameString(const KXOrderItem* item, int discountModel) const
{
    const KXArticle article = item->article();
    if (discountModel == DISCOUNT_MODEL_FOTOPACK)
        return KXOrderingDetails::instance()
            ->billPositionDescriptionPackage(discountModel)
            .arg(article.editorName().toHtmlEscaped());
    if (const auto* project = qobject_cast<const KXItemPrintFun*>(item->orderedItem()))
        return projectBillName(project->model(), article).toHtmlEscaped();
    return article.editorName().toHtmlEscaped();
}

// A project gets one line with its article's name, since its title already serves as the name.
// Other articles get up to two lines, border colour and paper, each only where it applies.
QString KXBillRenderer::createDescriptionString(const KXOrderItem* item) const
{
    QStringList lines;
    const KXArticle article = item->article();
    if (qobject_cast<const KXItemPrintFun*>(item->orderedItem())) {
        lines << projectBillDescription(article).toHtmlEscaped();
    } else {
        const KXArticleClassPropertyManager* properties = KXArticleClassPropertyManager::instance();
        if (article.canHaveBorderColor()) {
            const QColor color = properties->borderColor(article.articleClass());
            // QObject::tr looks the text up in the context "QObject"; switching to this class's
            // own tr() would miss the existing translations.
            lines << QObject::tr("Randfarbe: %1 <span>%2</span>")
                         .arg(colorSwatchHtml(color),
                              KXBorderColorConfig::instance()->borderColorName(color).toHtmlEscaped());
        }
        // The paper is named only if the shipping group offers more than one type.
        if (KXAPMShippingGroupManager::instance()->fotoPaperTypes(article.shippingGroupId()).size() > 1)
            lines << QObject::tr("Papier: %1")
                         .arg(properties->paperType(article.articleClass()).visibleName().toHtmlEscaped());
    }
    return lines.join(QStringLiteral("<br>"));
}

// The price is printed as given, always for one piece. The page count is taken from the model's
// minimum, not from its current pages, and is left out when there is no model.
QStringList KXBillRenderer::describeProduct(const KXItemPrintFun* projectItem, const KXMoney& price) const
{
    if (!projectItem)
        return QStringList();
    QString name = KXBillRendererTextResource(KXBillRendererTextResource::BASE_PRICE).text();
    if (projectItem->articleClassMatches(PAGE_COUNT_CLASSES) && projectItem->model())
        name += KXBillRendererTextResource(KXBillRendererTextResource::PAGE_COUNT_DESCRIPTION)
                    .text(projectItem->model()->minPages());
    return QStringList(formatPart(1, name, price, true));
}
