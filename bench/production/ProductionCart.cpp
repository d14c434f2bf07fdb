/*
 * Puts benchmark items into the shared KXOrderGroup and clears it afterwards. myItems owns the
 * items while the group is given raw pointers, so an item has to stay in myItems for as long as
 * the group may list it.
 */
#include "ProductionCart.h"

#include "KXArticle.h"
#include "KXDirectoryConfig.h"
#include "KXErrorHistory.h"
#include "KXFoto.h"
#include "KXItemFoto.h"
#include "KXItemPrintFun.h"
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXOrderGroup.h"

#include <QDir>
#include <QFile>

ProductionCart::ProductionCart() = default;

// The group is emptied first, while the items its pointers refer to still exist. removeAll is not
// limited to what this cart added.
ProductionCart::~ProductionCart()
{
    KXOrderGroup::instance()->removeAll();
    myItems.clear();
}

bool ProductionCart::addPrints(const QStringList& photos, int articleId)
{
    const KXArticle article = KXArticle::createFromArticleId(articleId);
    for (const QString& photo : photos) {
        myItems.push_back(std::make_unique<KXItemFoto>(KXFoto(photo)));
        if (!KXOrderGroup::instance()->addItem(myItems.back().get(), article, 1))
            return false;
    }
    return true;
}

bool ProductionCart::addBook(KXModel* book, int articleId, QString* error)
{
    // Ownership is taken before anything can fail, so the caller must not delete the book even
    // after false.
    std::shared_ptr<KXModel> model(book);
    const QDir folder(KXDirectoryConfig::shopCartPath());
    folder.mkpath(QStringLiteral("."));
    const QFileInfo file(folder.filePath(QStringLiteral("production-bench.vbk")));
    // The name is fixed, so a file from an earlier run may still be there.
    QFile::remove(file.absoluteFilePath());
    KXErrorHistory history;
    if (!KXModelLoadController::saveToFile(model.get(), file, 1, &history)) {
        *error = QStringLiteral("cannot save the book: ") + history.toString();
        return false;
    }
    model->setFile(file.absoluteFilePath());
    auto item = std::make_unique<KXItemPrintFun>(model);
    item->setSaveFile(file);
    myItems.push_back(std::move(item));
    if (!KXOrderGroup::instance()->addItem(myItems.back().get(), KXArticle::createFromArticleId(articleId), 1)) {
        *error = QStringLiteral("the cart refused the book");
        return false;
    }
    return true;
}
