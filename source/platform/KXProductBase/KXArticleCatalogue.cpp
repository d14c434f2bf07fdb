/*
 * Fills the product catalogue from an XML file and hands its articles out again. setupInstance()
 * names the bundled file and load() parses it whole, then reads the shipping groups, the articles
 * and last the order offers from the same root element. Articles lie in a map by id, with a
 * separate list of ids that keeps the file's order. Loading adds to what is there: clear() is a
 * separate step for a caller who wants to start empty.
 */
#include "KXArticleCatalogue.h"

#include "KXDirectoryConfig.h"
#include "KXNumberList.h"
#include "KXOrderOffers.h"

#include <QDebug>
#include <QDomDocument>
#include <QFile>

namespace {
// Base 0 lets the text choose its notation: "0x10" gives 16, "16" gives 16, but a leading zero
// means octal, so "010" gives 8. Missing or unreadable text gives 0.
qint64 number(const QString& text)
{
    return text.trimmed().toLongLong(nullptr, 0);
}
}

void KXArticleCatalogue::setupInstance()
{
    load(KXDirectoryConfig::resource(QStringLiteral("catalogue.xml")));
}

QList<KXArticle> KXArticleCatalogue::articlesInCatalogueOrder() const
{
    QList<KXArticle> articles;
    // add() fills myOrder and myArticles together and clear() empties both, so an id listed here
    // has its article in the map.
    for (int id : myOrder)
        articles << myArticles.value(id);
    return articles;
}

void KXArticleCatalogue::clear()
{
    myArticles.clear();
    myOrder.clear();
    myShippingGroups.clear();
    myBrandGroups.clear();
    myExpressTypes.clear();
    myPaperTypes.clear();
    myMaxOrderItems.clear();
}

void KXArticleCatalogue::addShippingGroup(int id, const QString& name, bool brand, const QList<int>& expressTypes)
{
    myShippingGroups.insert(id, name);
    // A group added again under the same id may have lost its brand mark, so the old one must be
    // taken out.
    if (brand)
        myBrandGroups.insert(id);
    else
        myBrandGroups.remove(id);
    myExpressTypes.insert(id, expressTypes);
}

bool KXArticleCatalogue::load(const QString& path)
{
    QFile file(path);
    QDomDocument document;
    QString error;
    // The file is parsed completely before anything is stored, so a failed load leaves the
    // catalogue as it was. When the file cannot be opened, error stays empty.
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file, &error)) {
        qWarning() << "catalogue could not be read:" << path << error;
        return false;
    }
    const QDomElement root = document.documentElement();
    for (QDomElement group = root.firstChildElement(QStringLiteral("shippinggroup")); !group.isNull();
         group = group.nextSiblingElement(QStringLiteral("shippinggroup"))) {
        const int id = int(number(group.attribute(QStringLiteral("id"))));
        addShippingGroup(id, group.attribute(QStringLiteral("name")), group.attribute(QStringLiteral("brand")) == QLatin1String("1"),
                         KXNumberList::read(group.attribute(QStringLiteral("express"))));
        setPaperTypes(id, KXNumberList::read(group.attribute(QStringLiteral("papertypes"))));
        // toInt() reads decimal only, unlike number(). A missing, unreadable or negative limit
        // stores nothing, so maxOrderItems() falls back to its default.
        const int maximum = group.attribute(QStringLiteral("maxorderitems")).toInt();
        if (maximum > 0)
            setMaxOrderItems(id, maximum);
    }
    for (QDomElement element = root.firstChildElement(QStringLiteral("article")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("article"))) {
        // Without a checkers attribute the article gets 0xffff, bits 0 to 15 set, which offers it
        // for product checker types 0 to 15.
        KXArticle article(int(number(element.attribute(QStringLiteral("id")))), element.attribute(QStringLiteral("name")),
                          KXArticleClass(number(element.attribute(QStringLiteral("class")))),
                          int(number(element.attribute(QStringLiteral("shippinggroup")))),
                          KXMoney(number(element.attribute(QStringLiteral("price")))),
                          int(number(element.attribute(QStringLiteral("checkers"), QStringLiteral("0xffff")))));
        article.setPriceClass(element.attribute(QStringLiteral("priceclass")));
        article.setOrderTxtName(element.attribute(QStringLiteral("ordertxt")));
        // These three are on unless the attribute is exactly "0"; the two below are off unless it
        // is exactly "1".
        article.setOrderingAbilities(element.attribute(QStringLiteral("orderable")) != QLatin1String("0"),
                                     element.attribute(QStringLiteral("pos")) != QLatin1String("0"),
                                     element.attribute(QStringLiteral("express")) != QLatin1String("0"));
        article.setAllowsVariableWidth(element.attribute(QStringLiteral("variablewidth")) == QLatin1String("1"));
        article.setCanHaveBorderColor(element.attribute(QStringLiteral("bordercolor")) == QLatin1String("1"));
        article.setTiltAngle(element.attribute(QStringLiteral("tilt")).toInt());
        if (element.hasAttribute(QStringLiteral("pages")))
            article.setPageCountOrganization(KXPageCountOrganization::fromString(element.attribute(QStringLiteral("pages"))));
        article.setCoverType(element.attribute(QStringLiteral("covertype")).toInt());
        article.setOrientation(element.attribute(QStringLiteral("orientation")).toInt());
        // An entry reads source/delivery:models. "0/1:1024" splits into "0/1" and "1024", then
        // into 0 and 1, and sets models 1024 for that order source. Entries with other part counts
        // are skipped.
        for (const QString& entry : element.attribute(QStringLiteral("discountmodels")).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList sourceAndModels = entry.split(QLatin1Char(':'));
            const QStringList source = sourceAndModels.first().split(QLatin1Char('/'));
            if (sourceAndModels.size() == 2 && source.size() == 2)
                article.setDiscountModels(KXOrderSource(source.at(0).toInt(), source.at(1).toInt()),
                                          int(number(sourceAndModels.at(1))));
        }
        article.setProductImageFXsGray(element.attribute(QStringLiteral("gray")) == QLatin1String("1"));
        // "152x102" gives a size of 152 by 102. A missing attribute splits into one part only, so
        // the print size is left unset.
        const QStringList printSize = element.attribute(QStringLiteral("printsize")).split(QLatin1Char('x'));
        if (printSize.size() == 2)
            article.setPrintSizeInMM(QSizeF(printSize.at(0).toDouble(), printSize.at(1).toDouble()));
        QList<KXSpotColor> spotColors;
        for (const QString& name : element.attribute(QStringLiteral("spotcolors")).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (KXSpotColor(name).isValid())
                spotColors << KXSpotColor(name);
        article.setAvailableSpotColors(spotColors);
        article.setRequiredAddOns(KXNumberList::read(element.attribute(QStringLiteral("requires"))));
        article.setAddOnFor(KXNumberList::read(element.attribute(QStringLiteral("addonfor"))));
        KXConfiguredArticleVariantList variants;
        // The bar separates whole variants, while a semicolon separates the keys inside one. The
        // file's order is kept because the first variant is the default.
        for (const QString& text : element.attribute(QStringLiteral("variants")).split(QLatin1Char('|'), Qt::SkipEmptyParts))
            variants << KXArticleVariants(text);
        article.setPossibleVariants(variants);
        // An id that occurs twice keeps its first place in the order but takes the data of the
        // later element.
        add(article);
    }
    KXOrderOffers::instance()->read(root);
    return true;
}
