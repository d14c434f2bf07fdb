#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class KXModel;
class KXOrderableItem;

// The cart of one production case, filled as the program fills it: photo
// prints as KXItemFoto positions, a book as the editor hands a project
// over (its project file in the cart folder, KXItemPrintFun). Emptied
// again when it goes.
class ProductionCart
{
public:
    ProductionCart();
    ProductionCart(const ProductionCart&) = delete;
    ProductionCart& operator=(const ProductionCart&) = delete;
    ~ProductionCart();

    // One print of the article per photo; false when the cart refused one.
    bool addPrints(const QStringList& photos, int articleId);
    // The book as one position of its article; takes the model.
    bool addBook(KXModel* model, int articleId, QString* error);

private:
    std::vector<std::unique_ptr<KXOrderableItem>> myItems;
};
