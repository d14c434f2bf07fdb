#pragma once

#include "KXArticle.h"
#include "KXArticleClass.h"
#include "KXArticleList.h"
#include "KXSingleton.h"

#include <QMap>

class KXOrderableItem;

// Which article a new cart position or a product list starts with. The
// photo-print classes (standard 0x8000, premium 0x10000) keep the default
// that the application configuration names, read once on first use; every
// other class, and a stored default that names no article, falls back to
// the catalogue.
class KXProductDefaults : public KXSingleton<KXProductDefaults>
{
    friend class KXSingleton<KXProductDefaults>;

public:
    // The stored article of the class, else the first article of the class;
    // the null article when the class has none.
    KXArticle defaultArticle(const KXArticleClass& articleClass) const;
    // For a photo print the stored article of the class; else, and when
    // that is not valid, the first article of the class the item accepts;
    // the null article, with a warning, when it accepts none.
    KXArticle defaultArticle(KXOrderableItem* item, const KXArticleClass& articleClass) const;
    KXArticleList allArticlesInClass(const KXArticleClass& articleClass) const;
    // The configured default of the class, whatever is stored.
    KXArticle findDefaultArticle(const KXArticleClass& articleClass) const;
    void setDefaultFotoArticle(const KXArticle& article);
    // Stores the standard photo-print article that the text names by its
    // decimal id or by its order name; the last of several matches wins, and
    // no match keeps the stored default.
    void setDefaultFotoArticle(const QString& text);

private:
    KXProductDefaults();
    QMap<KXArticleClass, KXArticle> myDefaults;
};
