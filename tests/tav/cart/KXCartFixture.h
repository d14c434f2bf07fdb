#pragma once

#include "KXArticle.h"
#include "KXOptimizeJob.h"
#include "KXOrderableItem.h"

#include <QColor>
#include <QStringList>
#include <memory>
#include <vector>

class KXOrderGroup;
class KXOrderItem;

// An orderable item whose answers a test sets: the article classes it
// accepts, its quality ratio, whether it allows automatic optimisation,
// its photos, its add-ons and the order.txt lines of its production job.
class KXTestOrderableItem : public KXOrderableItem
{
    Q_OBJECT

public:
    explicit KXTestOrderableItem(const QString& description = QStringLiteral("testitem"));

    KXArticleClass acceptedClasses = KXArticleClass(~qint64(0));
    double ratio = 1.0;
    bool abkByProduct = true;
    KXFotoList fotoList;
    KXOrderStatisticList addOns;
    // Lines of the production job; with none set the item has no job.
    QStringList jobLines;

    bool acceptArticle(const KXArticle& article) const override { return article.hasArticleClass(acceptedClasses); }
    void buildXTCI(QDomElement& element, int quantity, const KXArticle& article, int position, int referencePosition,
                   const KXOCRBillPosition& billPosition) const override;
    void buildXTCIOrderPositionForOrderCalculation(QDomElement& parent, int quantity, const KXArticle& article,
                                                   int position, const KXAPMStatus& status) override;
    KXFotoList fotos() const override { return fotoList; }
    KXOptimizeJobPtr optimizeJob() const override;
    bool allowABKbyProduct() const override { return abkByProduct; }
    KXOrderStatisticList sortedAddOns() const override { return addOns; }
    double qualityRatio(const KXArticle&) const override { return ratio; }
};

// A production job that only lists given order.txt lines; its
// preparation answers the given result at the given costs.
class KXTestOptimizeJob : public KXOptimizeJob
{
public:
    explicit KXTestOptimizeJob(const QStringList& lines, bool result = true, int costs = 1)
        : KXOptimizeJob(KXAPMStatus()), myLines(lines), myResult(result), myCosts(costs)
    {
    }
    QStringList toOrderTxt(int*, int*, int*) const override { return myLines; }
    void buildXTCI(QDomElement&, int*, const KXOCRBillPosition&) const override {}
    bool prepareHeavyStuff(KXErrorHistory*) override
    {
        ++preparations;
        return myResult;
    }
    int calculatePreparationCosts() const override { return myCosts; }
    int preparations = 0;

private:
    QStringList myLines;
    bool myResult;
    int myCosts;
};
// Builds small carts for tests over a catalogue of its own:
//   group 1 "Fotoprodukte": 1001 photo book (class 1, 29.95), 4001 slipcase
//     (0x4000, 9.95), 1009 a book no longer offered, transfer 9801 (5.00)
//   group 2 "Fotoabzüge": 5001 standard print 10x15 (0x8000), 5011 standard
//     print 10x13 whose width follows the photo, 5002 premium print 10x15
//     (0x10000), 5003 poster (0x20000), transfer 9802 (7.00)
//   group 3 "Wanddeko" (a brand group with express type 2): 6001 canvas
//     (class 0x40), express fee 9902
//   5099: a premium print of group 9, which the price model does not know.
// The cart is fresh for each fixture; the items it made live as long as
// the fixture. The bundled catalogue comes back at the end.
class KXCartFixture
{
public:
    KXCartFixture();
    ~KXCartFixture();

    static KXOrderGroup* cart();
    static KXArticle article(int articleId) { return KXArticle::createFromArticleId(articleId); }
    KXTestOrderableItem* item(const KXArticleClass& accepted = KXArticleClass(~qint64(0)));
    // A new item of its own in the cart as that article and amount.
    KXOrderItem* add(int articleId, unsigned amount = 1);
    KXOrderItem* add(KXOrderableItem* item, int articleId, unsigned amount = 1);
    // A photo print of the photo file (KXItemFoto) in the cart.
    KXOrderItem* addPrint(const QString& photo, int articleId = 5001, unsigned amount = 1);
    // A project (KXItemPrintFun) as the editor puts it into the cart: a
    // photo book of the article with the project id, written as a project
    // file into the cart folder; a partner id makes it half of a bundle.
    KXOrderItem* addProject(int articleId, const QString& projectId, const QString& partnerId = QString());
    // Writes a small picture of one colour (PNG data whatever the name).
    static QString writePhoto(const QString& path, const QColor& color);
    // The cart folder and the photo-order folder, emptied.
    static void clearCartFolders();

private:
    std::vector<std::unique_ptr<KXTestOrderableItem>> myItems;
    std::vector<std::unique_ptr<KXOrderableItem>> myCartItems;
};
