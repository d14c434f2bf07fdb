/*
 * Chooses the article to start with for an article class, optionally one that fits a given item.
 * The constructor fills a map with the configured defaults of two photo-print classes; the setters
 * later replace only the standard one. Lookups try the map first and then search the articles of
 * the class.
 */
#include "KXProductDefaults.h"

#include "KXApplicationConfig.h"
#include "KXOrderableItem.h"

#include <QDebug>

namespace {
const KXArticleClass STANDARD_PRINTS(0x8000);
const KXArticleClass PREMIUM_PRINTS(0x10000);
}

KXProductDefaults::KXProductDefaults()
{
    KXApplicationConfig* config = KXApplicationConfig::instance();
    myDefaults.insert(STANDARD_PRINTS, config->defaultArticle(STANDARD_PRINTS));
    myDefaults.insert(PREMIUM_PRINTS, config->defaultArticle(PREMIUM_PRINTS));
}

KXArticle KXProductDefaults::defaultArticle(const KXArticleClass& articleClass) const
{
    const KXArticle stored = myDefaults.value(articleClass, KXArticle::null());
    // Covers both a class without an entry and an entry that holds an invalid article.
    if (stored.isValid())
        return stored;
    const KXArticleList articles = allArticlesInClass(articleClass);
    return articles.isEmpty() ? KXArticle::null() : articles.first();
}

KXArticle KXProductDefaults::defaultArticle(KXOrderableItem* item, const KXArticleClass& articleClass) const
{
    KXArticle article = KXArticle::null();
    // qt_metacast gives null unless the item is of the named class or derived from it, so other
    // items go straight to the search below.
    if (item->qt_metacast("KXItemFoto"))
        article = myDefaults.value(articleClass, KXArticle::null());
    if (article.isValid())
        return article;
    for (const KXArticle& candidate : allArticlesInClass(articleClass)) {
        if (item->acceptArticle(candidate))
            return candidate;
    }
    qWarning().noquote() << QStringLiteral("(%1, %2): kein passender Artikel gefunden!!")
                                .arg(item->visibleDescription())
                                .arg(articleClass.mask());
    return KXArticle::null();
}

KXArticleList KXProductDefaults::allArticlesInClass(const KXArticleClass& articleClass) const
{
    return KXArticleList::allArticlesInArticleClass(articleClass);
}

KXArticle KXProductDefaults::findDefaultArticle(const KXArticleClass& articleClass) const
{
    // Asks the configuration each time, so a default set with setDefaultFotoArticle doesn't show
    // here.
    return KXApplicationConfig::instance()->defaultArticle(articleClass);
}

void KXProductDefaults::setDefaultFotoArticle(const KXArticle& article)
{
    // Stored unchecked; after an invalid article, defaultArticle falls back to the class's
    // articles.
    myDefaults.insert(STANDARD_PRINTS, article);
}

void KXProductDefaults::setDefaultFotoArticle(const QString& text)
{
    bool isNumber = false;
    const int articleId = text.toInt(&isNumber);
    // Text that is no number leaves a null candidate, which the isNumber test below keeps out of
    // the comparison.
    const KXArticle candidate = isNumber ? KXArticle::createFromArticleId(articleId) : KXArticle::null();
    for (const KXArticle& article : allArticlesInClass(STANDARD_PRINTS)) {
        if ((isNumber && article == candidate) || article.orderTxtName() == text)
            myDefaults.insert(STANDARD_PRINTS, article);
    }
}
