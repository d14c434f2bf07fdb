/*
 * Prepares the picture of a photo placed in an area. prepareHeavyStuff() cuts out the visible
 * part, saves it and, for an area with decoration or shadow, goes on to the alpha channel and then
 * the shadow; each step runs only if the one before succeeded. The progress flag is set along the
 * way and holds the final result at the end. When the order is built, the prepared file is looked
 * at once more, and the local original is added if that file seems damaged.
 */
#include "KXOptimizeJobFotoContainer.h"

#include "KXAreaFotoContainer.h"
#include "KXEditImageManipulator.h"
#include "KXFotoAccess.h"
#include "KXFotoCacheManager.h"
#include "KXFotoStatusRegistry.h"
#include "KXPlatformIndependent.h"

#include <QDebug>

#include <cmath>

namespace {
constexpr KXErrorType FOTO_UNUSABLE = 512;
constexpr int FOTO_MASK_JIG_TYPE = 16;
constexpr int FOTO_PRODUCTION_PRIORITY = 4;
constexpr int FOTO_EXTRA_COSTS = 200;
// A prepared file below this size that reads as no picture is suspicious.
constexpr qint64 FOTO_SUSPICIOUSLY_SMALL = 20000;
}

KXOptimizeJobFotoContainer::KXOptimizeJobFotoContainer(const KXAPMStatus& status, KXItemPrintFun* item,
                                                       KXAreaFotoContainer* area, const KXProductionRenderingRule& rule)
    : KXOptimizeJobBitmapArea(status, item, area, rule, QStringLiteral("I"))
{
}

// Takes areas that need not be photo containers. For those, prepareHeavyStuff() ends once the
// photo itself is saved, without alpha channel or shadow.
KXOptimizeJobFotoContainer::KXOptimizeJobFotoContainer(const KXAPMStatus& status, KXItemPrintFun* item,
                                                       KXAreaAbstract* area, const KXProductionRenderingRule& rule)
    : KXOptimizeJobBitmapArea(status, item, area, rule, QStringLiteral("I"))
{
}

bool KXOptimizeJobFotoContainer::prepareHeavyStuff(KXErrorHistory* history)
{
    const KXPlatformIndependent* platform = KXPlatformIndependent::instance();
    if (!platform->is64Bit()) {
        // A 32-bit process runs short of memory with a full photo cache.
        qWarning() << "32 Bit - Clearing Cache: " << platform->residentMemoryInMB() << platform->availableMemoryInMB()
                   << KXFotoCacheManager::currentFotoCacheSize();
        KXFotoCacheManager::clearCache();
        qWarning() << "32 Bit - Cache Cleared: " << platform->residentMemoryInMB() << platform->availableMemoryInMB()
                   << KXFotoCacheManager::currentFotoCacheSize();
    }
    const KXFoto photo = foto();
    if (!KXFotoStatusRegistry::instance()->isManifestated(photo))
        qWarning() << " foto " << photo.path() << " not manifested.";
    qDebug() << "Preparing File" << photo.filenameHint();
    QImage image = cutOutImage(history, false).convertToFormat(QImage::Format_ARGB32);
    setAreaDensity(image);
    // Also emitted when the cut failed, so receivers must cope with a null image.
    emit workingOnImage(image);

    bool ok = false;
    // A null image skips the health check, because cutOutImage() has already noted the photo in
    // the history and a second entry would repeat it.
    if (!image.isNull() && bitmapDataOK(photo, history))
        ok = saveFotoItself(image, history);
    // Past this point area() is known not to be null, since the cast succeeded.
    if (!qobject_cast<KXAreaFotoContainer*>(area()) || !ok) {
        setProgressBroken(!ok);
        return ok;
    }
    if (!area()->hasDecoration() && !area()->hasShadow()) {
        setProgressBroken(false);
        return true;
    }
    // The alpha channel normally comes from the photo's own pixels. With cut-out corners a
    // separate mask image takes its place; the photo saved above keeps its full corners.
    QImage alphaSource = image;
    if (cutsOutCorners()) {
        alphaSource = createCornerMask(image);
        if (alphaSource.isNull()) {
            setProgressBroken(true);
            return false;
        }
        // Cut finer than the photo where the photo has fewer pixels than the area.
        setAreaDensity(alphaSource);
    }
    // Runs as well for an area that has a shadow but no decoration.
    if (!prepareAlphaChanel(alphaSource, history)) {
        setProgressBroken(true);
        return false;
    }
    ok = prepareShadow(ShadowOfArea, history);
    setProgressBroken(!ok);
    return ok;
}

QImage KXOptimizeJobFotoContainer::cutOutImage(KXErrorHistory* history, bool flag) const
{
    const KXFoto photo = foto();
    if (const auto* container = qobject_cast<const KXAreaFotoContainer*>(area())) {
        const QImage image = container->cutOutImage(flag);
        // With a null history the method stays silent, and the caller learns of the failure only
        // from the null image.
        if (image.isNull() && history) {
            qWarning() << "could not cut out image for foto : " << photo.path();
            history->append(FOTO_UNUSABLE, photo.path());
        }
        return image;
    }
    if (history) {
        qWarning() << "areaFotoAbstract is nullptr for foto : " << photo.path();
        history->append(FOTO_UNUSABLE, photo.path());
    }
    return QImage();
}

QImage KXOptimizeJobFotoContainer::createCornerMask(const QImage& image) const
{
    if (image.isNull())
        return QImage();
    const QSizeF modelSize = area()->sizeInModel();
    const KXCornersConfiguration corners = area()->decoration().cornersConfiguration();
    // Picks a whole factor that makes the mask at least as wide as the area: an area 1000 wide
    // with a photo of 400 x 300 gives 3 and a mask of 1200 x 900. An area narrower than the photo
    // gives 1. The height uses the same factor, so the proportions stay.
    const int factor = qMax(1, int(std::ceil(modelSize.width() / image.width())));
    const QSize maskSize(image.width() * factor, image.height() * factor);
    const QImage alpha = corners.createAlphaMask(modelSize, maskSize);
    // The condition holds exactly when the factor is above 1, so mask and image have the same size
    // when they are combined.
    const QImage scaled = modelSize.width() > image.width()
                              ? image.scaled(maskSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              : image;
    return KXEditImageManipulator::combineBlackWhiteAlphaImageWithRGBAImage(alpha, scaled);
}

bool KXOptimizeJobFotoContainer::bitmapDataOK(const KXFoto& photo, KXErrorHistory* history)
{
    const bool unhealthy = KXFotoStatusRegistry::instance()->isFotoUnhealthy(photo);
    // Overwrites the flag in both directions: a healthy photo clears a broken state left from
    // before.
    setProgressBroken(unhealthy);
    if (unhealthy && history)
        history->append(FOTO_UNUSABLE, photo.path());
    return !unhealthy;
}

bool KXOptimizeJobFotoContainer::saveFotoItself(const QImage& image, KXErrorHistory* history)
{
    KXMetaData metaData = copyMetaData(foto());
    // The image is saved as it is to be seen.
    metaData.setImageOrientation(KXImageOrientation(1));
    const bool ok = trySave(image, fileInPreparationDir(), metaData);
    setProgressBroken(!ok);
    recordUnwritableFileIfNecessary(tr("Foto %1"), history);
    return ok;
}

void KXOptimizeJobFotoContainer::buildXTCI(QDomElement& parent, int* orderPartId,
                                           const KXOCRBillPosition& billPosition) const
{
    KXOptimizeJobBitmapArea::buildXTCI(parent, orderPartId, billPosition);
    // The extra part follows the area's own and points to the local original, so that the order
    // holds the source next to the doubtful result.
    if (isSuspicious()) {
        QDomElement part = buildPartElement(parent, orderPartId, QStringLiteral("metafile"), nullptr, -1);
        declareXtciFile(part, foto().localFileInfo());
    }
}

bool KXOptimizeJobFotoContainer::isSuspicious() const
{
    const QSizeF modelSize = area()->sizeInModel();
    // A tiny area rightly gives a tiny file, so it is left out of the test.
    if (modelSize.width() <= 10 || modelSize.height() <= 10)
        return false;
    const QFileInfo prepared = fileInPreparationDir();
    if (!prepared.isFile() || prepared.size() >= FOTO_SUSPICIOUSLY_SMALL)
        return false;
    // Reading the picture's size comes after the cheaper tests on area and file size. A result of
    // at most 1 x 1 counts as no picture.
    const QSizeF read = KXFotoAccess::preferredSize(KXFoto(prepared), FOTO_PRODUCTION_PRIORITY, false);
    if (read.width() > 1 || read.height() > 1)
        return false;
    // The original must be more than twice as large: a prepared file of 3000 bytes is suspicious
    // beside an original of 5 MB, but not beside one of 6000 bytes.
    return foto().localFileInfo().size() > 2 * prepared.size();
}

KXDesignElementID KXOptimizeJobFotoContainer::alphaDesignElementID() const
{
    const auto* maskable = qobject_cast<const KXAreaMaskable*>(area());
    if (maskable && maskable->hasMask())
        return maskable->abstractDecorationDesignElementID();
    return KXDesignElementID();
}

bool KXOptimizeJobFotoContainer::prepareDesignProperties()
{
    KXDesignProperties properties(FOTO_MASK_JIG_TYPE);
    // Without a mask this inserts the default id; the properties are added either way.
    properties.insertDesignElementID(alphaDesignElementID());
    addDesignProperties(properties);
    return true;
}

int KXOptimizeJobFotoContainer::calculatePreparationCosts() const
{
    // The base cost follows the size of the source photo, not that of the area. A base of 50 with
    // costly production and a shadow costing 30 gives 50 + 200 + 30 = 280.
    int costs = calculatePreparationCostsPixelBased(KXFotoAccess::preferredSize(foto(), FOTO_PRODUCTION_PRIORITY, false));
    if (area()->hasCostlyProduction())
        costs += FOTO_EXTRA_COSTS;
    return costs + shadowOptimizer()->costOfShadow();
}

bool KXOptimizeJobFotoContainer::useRedEyeCorrection() const
{
    return KXFotoAccess::redEyeCorrectionMakesSense(foto());
}

QString KXOptimizeJobFotoContainer::titleText() const
{
    const KXFoto photo = foto();
    // Prefers the name of the photo at the root of the relationship, so that an edited copy shows
    // the name of its source. The photo's own name is used if that one is empty.
    QString hint = KXFotoAccess::source(photo, KXFotoRelationshipRoot).filenameHint();
    if (hint.isEmpty())
        hint = photo.filenameHint();
    return hint + QStringLiteral(".JPG");
}
