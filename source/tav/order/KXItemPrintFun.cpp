/*
 * Makes a project orderable: article, title, photos and add-ons all come from the model it shares,
 * and the order positions are written with the help of an optimise job kept in the item. Changes
 * to supplements go into the model and end in savePreview, which leaves drawing and writing to
 * KXCartPreviewWriter. The constructor brings the add-ons in line with the model's spot colour and
 * videos before it asks for the first preview. Prices and statistics are worked out from the model
 * at each call.
 */
#include "KXItemPrintFun.h"

#include "KXCartPreviewWriter.h"

#include "KXAreaFotoAbstract.h"
#include "KXConfiguredArticleVariant.h"
#include "KXDirectoryConfig.h"
#include "KXErrorHistory.h"
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXModelPriceCalculator.h"
#include "KXOptimizeJobProduct.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXSingleton.h"
#include "KXUniqueFilenameMaker.h"
#include "KXXMLBuilder.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace {
// Each class is a single bit, so several can be combined in one KXArticleClass. The highest lies
// beyond 32 bits, which is why these are qint64.
const qint64 SPOT_COLOR_CLASS = 0x800000LL;
const qint64 VIDEO_CLASS = 0x1000000LL;
const qint64 WOODEN_STRIP_CLASS = 0x40000000LL;
const qint64 MATT_COVER_CLASS = 0x200000000LL;
const int PHOTO_AREA_TYPES = 30;
// Covers, spine and the like do not count for the single image.
const int SINGLE_IMAGE_SKIPPED_PAGES = 0x20090;
const int TITLE_LENGTH = 256;
// A copy of the project: the document keeps its own file.
const int SAVE_AS_COPY = 1;
}

KXItemPrintFun::KXItemPrintFun(std::shared_ptr<KXModel> model, const QFileInfo& preview)
    : KXOrderableItem(QStringLiteral("printfunitem")), myModel(std::move(model))
{
    // Must come before savePreview: a name given here is kept, while an empty one makes
    // savePreview choose a new one.
    setIconFile(preview);
    // Each supplement taken off or put on would render the double page
    // anew; the new item writes one preview of the outcome.
    myPreviewHeld = true;
    // The old spot-colour and video add-ons go first; the two updates then put back only what the
    // model calls for now, so nothing outdated stays on the bill.
    cleanupSupplements();
    updateSpotColorSupplement();
    updateVideoSupplement();
    myPreviewHeld = false;
    savePreview();
}

// Cancelling also waits for a write already running, so none is left under way for this item. A
// preview already on disk stays there.
KXItemPrintFun::~KXItemPrintFun()
{
    // A preview not drawn yet is not drawn for an item that is gone.
    if (!iconFile().filePath().isEmpty() && KXCartPreviewWriter::exists())
        KXCartPreviewWriter::instance()->cancel(iconFile().absoluteFilePath());
}

bool KXItemPrintFun::acceptArticle(const KXArticle& candidate) const
{
    // The article is fixed by the project, so the cart cannot switch the item to another one.
    return candidate == article();
}

KXArticle KXItemPrintFun::preferredArticle() const
{
    return article();
}

KXArticle KXItemPrintFun::article() const
{
    return model()->article();
}

KXModel* KXItemPrintFun::model() const
{
    return myModel.get();
}

// The job is created at the first call and reused afterwards, so status counts only for that first
// call. createOptimizeJob is the way to get a job for another status. The const_cast is needed
// because the job takes a non-const item, while the order is built through const methods.
QSharedPointer<KXOptimizeJobProduct> KXItemPrintFun::ensureOptimizeJob(const KXAPMStatus& status) const
{
    if (!myOptimizeJob)
        myOptimizeJob = QSharedPointer<KXOptimizeJobProduct>::create(status, const_cast<KXItemPrintFun*>(this));
    return myOptimizeJob;
}

void KXItemPrintFun::buildXTCI(QDomElement& parent, int quantity, const KXArticle& ordered, int position,
                               int referencePosition, const KXOCRBillPosition& billPosition) const
{
    bool allow = allowABK();
    QDomElement element = buildOrderPositionElement(parent);
    fillXTCIOrderPosition(element, quantity, ordered, position, referencePosition, billPosition, &allow);
    element.setAttribute(QStringLiteral("title"), detectTitle());
    int counter = 0;
    const QSharedPointer<KXOptimizeJobProduct> job = ensureOptimizeJob(KXAPMStatus());
    job->buildXTCI(element, &counter, billPosition);
    job->addProperties2XTCI(element, model()->propertyMap());
}

void KXItemPrintFun::buildXTCIOrderPositionForOrderCalculation(QDomElement& parent, int quantity,
                                                               const KXArticle& ordered, int position,
                                                               const KXAPMStatus& status)
{
    QDomElement element = KXXMLBuilder::buildDomElement(parent, QStringLiteral("orderposition"));
    fillXTCIOrderPositionForOrderCalculation(element, quantity, ordered, position);
    int counter = 0;
    ensureOptimizeJob(status)->buildXTCIForOrderCalculation(element, &counter);
}

KXFotoList KXItemPrintFun::fotos() const
{
    return model()->fotos(PHOTO_AREA_TYPES);
}

// Null until createOptimizeJob or one of the two order-building methods has run.
KXOptimizeJobPtr KXItemPrintFun::optimizeJob() const
{
    return myOptimizeJob;
}

// Replaces any job already there, so later order building uses this one and its status.
KXOptimizeJobPtr KXItemPrintFun::createOptimizeJob(const KXAPMStatus& status)
{
    myOptimizeJob = QSharedPointer<KXOptimizeJobProduct>::create(status, this);
    return myOptimizeJob;
}

bool KXItemPrintFun::allowABKbyProduct() const
{
    return !article().productImageFXsAreGray();
}

// False as well when the project has no photo or more than one, since singleImage then returns
// null.
bool KXItemPrintFun::allowABKbyContent() const
{
    const KXAreaFotoAbstract* single = singleImage();
    return single && single->allowsABK();
}

// Videos have no entry of their own here, because appliedSupplements already counts them; adding
// boughtVideos would charge them twice.
KXOrderStatisticList KXItemPrintFun::sortedAddOns() const
{
    return {boughtPagePackages(), appliedSupplements(), boughtMaps(), boughtContent()};
}

bool KXItemPrintFun::containsProjectId(const KXProjectIdentifier& id) const
{
    return model()->projectIdentifier() == id;
}

double KXItemPrintFun::qualityRatio(const KXArticle&) const
{
    return 1.0;
}

bool KXItemPrintFun::saveModel(KXErrorHistory* history, const QFileInfo& file)
{
    // An empty QFileInfo, as the overload without arguments passes it, means the project's own
    // save file.
    const QFileInfo target = file.absoluteFilePath().isEmpty() ? saveFile() : file;
    return KXModelLoadController::saveToFile(model(), target, SAVE_AS_COPY, history);
}

bool KXItemPrintFun::saveModel()
{
    // The messages are dropped here; the caller learns only whether saving worked.
    KXErrorHistory ignored;
    return saveModel(&ignored, QFileInfo());
}

void KXItemPrintFun::savePreview()
{
    // While previews are held back, not even a file name is chosen; that is left to the call after
    // the hold.
    if (myPreviewHeld)
        return;
    // Once named, the preview keeps its name: the picture may still be on its
    // way, and a removed one is written anew under it.
    if (iconFile().filePath().isEmpty()) {
        // The folder has to exist before the picture is written, because the writer creates the
        // file but no folders.
        const QDir folder(KXDirectoryConfig::shopCartPath());
        folder.mkpath(QStringLiteral("."));
        // The name is taken now; the picture follows.
        setIconFile(KXUniqueFilenameMaker::makeUniqueFileName(QFileInfo(folder.filePath(QStringLiteral("X.png"))), true));
    }
    // The writer keeps only a weak pointer to the model. It is the shared pointer of this item
    // that keeps the model alive until the preview is drawn.
    KXCartPreviewWriter::instance()->write(myModel, iconFile().absoluteFilePath());
}

// Blocks until the pending picture has been drawn and its write has ended, so call it before
// reading the file. Without a name nothing was ever requested.
void KXItemPrintFun::finishPreview() const
{
    if (!iconFile().filePath().isEmpty())
        KXCartPreviewWriter::instance()->finish(iconFile().absoluteFilePath());
}

void KXItemPrintFun::startReadingPreviewPhotos(const KXModel* model)
{
    KXCartPreviewWriter::startReadingPhotos(model);
}

void KXItemPrintFun::addSupplement(const KXArticle& supplement, const KXArticleVariants& variants)
{
    // The chosen variants are set on a copy, as the caller's article is const and must stay as it
    // is.
    KXArticle copy = supplement;
    copy.setSelectedVariants(variants);
    model()->addAddOnArticle(copy);
    // Only this class is saved to the project file at once; for other supplements just the model
    // in memory and the preview change.
    if (supplement.hasArticleClass(KXArticleClass(WOODEN_STRIP_CLASS)))
        saveModel();
    savePreview();
}

void KXItemPrintFun::removeSupplement(const KXArticle& supplement)
{
    model()->removeAddOnArticle(supplement);
    if (supplement.hasArticleClass(KXArticleClass(WOODEN_STRIP_CLASS)))
        saveModel();
    savePreview();
}

void KXItemPrintFun::removeSupplement(const KXArticleClass& articleClass)
{
    model()->removeAddOn(articleClass);
    // The argument may cover several classes, so one overlapping bit is enough to call for saving.
    if (articleClass.intersects(KXArticleClass(WOODEN_STRIP_CLASS)))
        saveModel();
    savePreview();
}

void KXItemPrintFun::cleanupSupplements()
{
    // Both off before the one preview: each removal alone would render the
    // double page anew.
    model()->removeAddOn(KXArticleClass(SPOT_COLOR_CLASS));
    model()->removeAddOn(KXArticleClass(VIDEO_CLASS));
    // Has no effect during construction, where previews are held back.
    savePreview();
}

void KXItemPrintFun::updateSpotColorSupplement()
{
    const KXSpotColor spotColor = model()->spotColor();
    // Without a valid spot colour nothing is added; the old add-on is already gone through
    // cleanupSupplements.
    if (!spotColor.isValid())
        return;
    for (const KXArticle& addOn : boughtSpotColor().articles()) {
        // The variants come from the project's article, looked up by the add-on's price class, not
        // from the add-on itself. Only the variant whose value equals the model's encoded spot
        // colour is put on.
        for (const KXArticleVariants& offered : article().possibleVariants(addOn.priceClass())) {
            const KXConfiguredArticleVariant variant(offered);
            if (variant.value() != spotColor.encode())
                continue;
            addSupplement(addOn, variant.toArticleVariants());
            // A spot-colour finish and a matt cover never go together.
            removeSupplement(KXArticleClass(MATT_COVER_CLASS));
        }
    }
}

// Adds each article the price calculator finds for the video areas, with no variant selected. It
// relies on cleanupSupplements having removed the earlier ones.
void KXItemPrintFun::updateVideoSupplement()
{
    for (const KXArticle& video : boughtVideos().articles())
        addSupplement(video, KXArticleVariants());
}

bool KXItemPrintFun::supplementIsApplied(const KXArticle& supplement) const
{
    return model()->hasAddOn(supplement, true);
}

bool KXItemPrintFun::hasVideoAddOn(const KXArticle& candidate) const
{
    // Validity is checked first, so an invalid article never passes for the video add-on, whatever
    // its price class.
    return candidate.isValid() && KXPriceClass(candidate.priceClass()) == model()->videoPriceClass();
}

bool KXItemPrintFun::articleClassMatches(const KXArticleClass& articleClass) const
{
    return article().hasArticleClass(articleClass);
}

// This and the following statistics build a new calculator each time, so they reflect the model as
// it is now and nothing needs resetting after a change.
KXOrderStatistic KXItemPrintFun::boughtContent() const
{
    return KXModelPriceCalculator(model()).boughtTemplates();
}

KXOrderStatistic KXItemPrintFun::boughtSpotColor() const
{
    return KXModelPriceCalculator(model()).boughtSpotColor();
}

KXOrderStatistic KXItemPrintFun::boughtVideos() const
{
    return KXModelPriceCalculator(model()).boughtVideoAreas();
}

KXOrderStatistic KXItemPrintFun::boughtPagePackages() const
{
    return KXModelPriceCalculator(model()).boughtPagePackages();
}

KXOrderStatistic KXItemPrintFun::boughtMaps() const
{
    return KXModelPriceCalculator(model()).boughtMapAreas();
}

KXOrderStatistic KXItemPrintFun::appliedSupplements() const
{
    KXOrderStatistic applied;
    for (const KXArticle& addOn : model()->addOns()) {
        // Add-ons whose selected variant is not charged stay out of the statistic, though they
        // remain on the model.
        if (addOn.selectedVariantIsNotAccountable())
            continue;
        // A video add-on is counted through the model's video areas, so their number decides,
        // while other add-ons count as one piece.
        if (addOn.hasArticleClass(KXArticleClass(VIDEO_CLASS)))
            applied.add(boughtVideos(), 1);
        else
            applied.insert(addOn, 1);
    }
    return applied;
}

KXAreaFotoAbstract* KXItemPrintFun::singleImage() const
{
    KXAreaFotoAbstract* result = nullptr;
    for (const KXPage* page : model()->pages().filter(SINGLE_IMAGE_SKIPPED_PAGES, false)) {
        const KXAreaAbstractList areas = page->findSomeAreas(PHOTO_AREA_TYPES);
        if (areas.isEmpty())
            continue;
        // A second photo area ends the search, whether on the same page or a later one: one photo
        // on page 1 and another on page 3 give null. Pages without photo areas were passed over
        // above.
        if (areas.size() > 1 || result)
            return nullptr;
        result = qobject_cast<KXAreaFotoAbstract*>(areas.first());
    }
    return result;
}

QString KXItemPrintFun::detectTitle() const
{
    return KXXMLBuilder::saveLeft(model()->title(), TITLE_LENGTH);
}

KXProjectIdentifier KXItemPrintFun::bundledProjectIdentifier() const
{
    return model()->bundledProjectIdentifier();
}

// The link to the partner lives in the model alone. Neither setting nor removing it saves the
// project or requests a preview here.
void KXItemPrintFun::setBundledProjectIdentifier(const KXProjectIdentifier& id, const KXModel* partner)
{
    model()->setBundledProjectIdentifier(id, partner);
}

void KXItemPrintFun::removeBundledProjectIdentifier()
{
    model()->removeBundledProjectIdentifier();
}
