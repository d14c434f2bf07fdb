/*
 * Lists the priced articles of one class as a flat, single-column model. The constructor,
 * setArticleClass and updateProducts all refill through initProducts, which resets the model and
 * then lets chooseDefaultProduct announce a row and its article by signal. Views read rows through
 * data(), which takes name, colour and id from the article at that row.
 */
#include "KXProductListModel.h"

#include "KXAppearanceConfig.h"
#include "KXArticleId.h"
#include "KXOrderableItem.h"
#include "KXProductDefaults.h"

KXProductListModel::KXProductListModel(const KXArticleClass& articleClass) : myArticleClass(articleClass)
{
    registerKXArticleIdMetaType();
    // Signals sent during construction reach nobody, since nothing can be connected yet; a
    // receiver that needs the preselection must connect and then trigger a refill.
    if (myArticleClass.mask() != 0)
        initProducts();
}

void KXProductListModel::setArticleClass(const KXArticleClass& articleClass)
{
    myArticleClass = articleClass;
    initProducts();
}

KXArticle KXProductListModel::article(int row) const
{
    if (row < 0 || row >= myArticles.size())
        return KXArticle::null();
    return myArticles.at(row);
}

int KXProductListModel::indexOf(const KXArticle& article) const
{
    // Turns the -1 of a missing article into row 0, so callers that must notice its absence need
    // findArticleIndex.
    return qMax(0, findArticleIndex(article));
}

int KXProductListModel::findArticleIndex(const KXArticle& article) const
{
    return myArticles.indexOf(article);
}

QColor KXProductListModel::qualityColorForProduct(const KXArticle& article) const
{
    // Only the two lowest levels warn; -1 (no quality known) wraps to a large
    // unsigned value and so does not count.
    if (myOrderableItem && static_cast<unsigned>(myOrderableItem->absoluteQuality(article)) <= 1u)
        return myOrderableItem->qualityColorForProduct(article);
    return KXAppearanceConfig::instance()->color(NEUTRAL_COLOR_ROLE);
}

QModelIndex KXProductListModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int KXProductListModel::rowCount(const QModelIndex&) const
{
    return myArticles.size();
}

int KXProductListModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant KXProductListModel::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return QVariant();
    const KXArticle listed = article(index.row());
    if (!listed.isValid())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return listed.name();
    case Qt::BackgroundRole:
        return qualityColorForProduct(listed);
    case Qt::UserRole:
        return QVariant::fromValue(KXArticleId{listed.articleId()});
    default:
        return QVariant();
    }
}

void KXProductListModel::updateProducts()
{
    initProducts();
}

void KXProductListModel::initProducts()
{
    // The list changes only between begin and end of the reset, so attached views drop their old
    // indexes and never read half-filled rows.
    beginResetModel();
    myArticles.clear();
    // An article without a price (zero) cannot be ordered as a print.
    for (const KXArticle& candidate : KXArticleList::allArticlesInArticleClass(myArticleClass)) {
        if (candidate.minPrice(true).hasPrice())
            myArticles << candidate;
    }
    endResetModel();
    // Comes after the reset, so receivers of the signals already see the new rows. An empty list
    // sends no signal at all.
    if (!myArticles.isEmpty())
        chooseDefaultProduct();
}

void KXProductListModel::chooseDefaultProduct()
{
    KXArticle candidate = myArticles.first();
    int row = 0;
    if (myArticleClass.intersects(KXArticleClass(PHOTO_PRINT_CLASSES))) {
        const KXArticle configured = KXProductDefaults::instance()->defaultArticle(myArticleClass);
        // The configured default may be invalid or have been left out for lack of a price; -1 then
        // keeps the first row.
        const int configuredRow = configured.isValid() ? findArticleIndex(configured) : -1;
        if (configuredRow >= 0) {
            candidate = configured;
            row = configuredRow;
        }
    }
    // The row goes out before the article, and both describe the same entry.
    emit productListIndexChanged(row);
    emit productListChanged(candidate);
}
