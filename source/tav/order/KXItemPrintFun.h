#pragma once

#include "KXOrderableItem.h"
#include "KXProjectIdentifier.h"

#include <QSharedPointer>
#include <memory>

class KXAreaFotoAbstract;
class KXErrorHistory;
class KXModel;
class KXOptimizeJobProduct;

// A designed project (photo book, calendar, card, wall decor) in the cart.
// It keeps the project's supplements in line with its content, writes the
// project copy and its preview into the shop-cart folder, reports the
// project's paid content and writes its order positions.
//
// The project's document is shared: the item keeps it alive while it is
// in the cart, and whoever else holds it (the editor, the cart file
// reader) keeps it too; the last holder frees it.
class KXItemPrintFun : public KXOrderableItem
{
    Q_OBJECT

public:
    // A preview file given (a restored item's) is the one its preview is
    // written to; else the first preview gets a new one.
    explicit KXItemPrintFun(std::shared_ptr<KXModel> model, const QFileInfo& preview = QFileInfo());
    ~KXItemPrintFun() override;

    bool acceptArticle(const KXArticle& article) const override;
    KXArticle preferredArticle() const override;
    void buildXTCI(QDomElement& parent, int quantity, const KXArticle& article, int position, int referencePosition,
                   const KXOCRBillPosition& billPosition) const override;
    void buildXTCIOrderPositionForOrderCalculation(QDomElement& parent, int quantity, const KXArticle& article,
                                                   int position, const KXAPMStatus& status) override;
    KXFotoList fotos() const override;
    KXOptimizeJobPtr optimizeJob() const override;
    // Releases the job it replaces (a runner that still holds it keeps it).
    KXOptimizeJobPtr createOptimizeJob(const KXAPMStatus& status) override;
    bool allowABKbyProduct() const override;
    bool allowABKbyContent() const override;
    // Page packages, supplements, maps, content: always these four.
    KXOrderStatisticList sortedAddOns() const override;
    bool containsProjectId(const KXProjectIdentifier& id) const override;
    double qualityRatio(const KXArticle& article) const override;

    virtual KXArticle article() const;
    virtual KXModel* model() const;
    std::shared_ptr<KXModel> sharedModel() const { return myModel; }

    // Writes the project to the file, or to the item's save file when the
    // file is empty; the reasons of a failure go into the history.
    bool saveModel(KXErrorHistory* history, const QFileInfo& file = QFileInfo());
    bool saveModel();
    // The preview of the start double page; the first preview gets a new
    // unique "X.png" in the shop-cart folder. The name is there at once, the
    // picture once it is drawn and written in the background. A failed
    // write is not reported. A new item has asked for its preview already.
    void savePreview();
    // Waits until the preview is complete on disk.
    void finishPreview() const;
    // Starts reading the photos of the product's preview in the background,
    // so that work done meanwhile (the project copy) hides their reading.
    static void startReadingPreviewPhotos(const KXModel* model);

    void addSupplement(const KXArticle& article, const KXArticleVariants& variants);
    void removeSupplement(const KXArticle& article);
    void removeSupplement(const KXArticleClass& articleClass);
    // Removes the spot-colour and video supplements; updateSpotColorSupplement
    // and updateVideoSupplement derive them again from the content.
    void cleanupSupplements();
    void updateSpotColorSupplement();
    // Files the video runtime anew with the article's default variants.
    void updateVideoSupplement();
    bool supplementIsApplied(const KXArticle& article) const;
    bool hasVideoAddOn(const KXArticle& article) const;
    bool articleClassMatches(const KXArticleClass& articleClass) const;

    KXOrderStatistic boughtContent() const;
    KXOrderStatistic boughtSpotColor() const;
    KXOrderStatistic boughtVideos() const;
    KXOrderStatistic boughtPagePackages() const;
    KXOrderStatistic boughtMaps() const;
    // The supplements that are charged; a video supplement counts once per
    // bought video area.
    KXOrderStatistic appliedSupplements() const;

    // The project's only photo area (pages other than covers and spine),
    // when it has exactly one; null otherwise.
    KXAreaFotoAbstract* singleImage() const;
    // The title, cut to what an order request takes.
    QString detectTitle() const;

    KXProjectIdentifier bundledProjectIdentifier() const;
    void setBundledProjectIdentifier(const KXProjectIdentifier& id, const KXModel* partner);
    void removeBundledProjectIdentifier();

private:
    // The job that the order requests write with; made when there is none.
    QSharedPointer<KXOptimizeJobProduct> ensureOptimizeJob(const KXAPMStatus& status) const;

    std::shared_ptr<KXModel> myModel;
    mutable QSharedPointer<KXOptimizeJobProduct> myOptimizeJob;
    // While the constructor settles the supplements, previews wait for its end.
    bool myPreviewHeld = false;
};
