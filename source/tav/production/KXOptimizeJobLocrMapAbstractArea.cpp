#include "KXOptimizeJobLocrMapAbstractArea.h"

#include "KXAreaLocrMapAbstract.h"
#include "KXEditImageManipulator.h"
#include "KXFileHandler.h"

#include <QMimeDatabase>

#include <cmath>

namespace {
constexpr KXErrorType SHADOW_OF_MAP_FAILED = 32768;
}

// The preview's name is fixed here from the photo's file type at construction, so the photo should
// already have its local file; otherwise the name ends in "png".
KXOptimizeJobLocrMapAbstractArea::KXOptimizeJobLocrMapAbstractArea(const KXAPMStatus& status, KXItemPrintFun* item,
                                                                   KXAreaAbstract* area,
                                                                   const KXProductionRenderingRule& rule,
                                                                   const KXLocrMapConfig& config)
    : KXOptimizeJobFotoContainer(status, item, area, rule), myMapFile(QStringLiteral("LMap.cev")),
      myPreviewFile(QStringLiteral("LPreviewMap.") + determineFileExtension(area)), myConfig(config)
{
}

QString KXOptimizeJobLocrMapAbstractArea::determineFileExtension(const KXAreaAbstract* area)
{
    const QString path = area ? area->foto().localFilePath() : QString();
    if (!path.isEmpty()) {
        const QString suffix = QMimeDatabase().mimeTypeForFile(path).preferredSuffix();
        if (!suffix.isEmpty())
            return suffix;
    }
    return QStringLiteral("png");
}

QImage KXOptimizeJobLocrMapAbstractArea::cutOutImage(bool forMaskFrame) const
{
    // The size of the area's position: in this model its size in the model.
    const QSizeF size = area()->sizeInModel();
    // One pixel per page unit, a tenth of a millimetre: a map of 100 by 80 mm gives 1000 by 800
    // pixels. That is enough for a shape, as the picture carries no map content.
    QImage image(QSize(int(std::lround(size.width())), int(std::lround(size.height()))), QImage::Format_ARGB32);
    image.fill(qRgba(255, 255, 255, 255));
    // An area of another class keeps the plain white rectangle.
    if (const auto* map = qobject_cast<const KXAreaLocrMapAbstract*>(area()))
        map->applyMask(image, forMaskFrame, true);
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool KXOptimizeJobLocrMapAbstractArea::prepareHeavyStuff(KXErrorHistory* history)
{
    if (!qobject_cast<KXAreaLocrMapAbstract*>(area())) {
        setProgressBroken(true);
        return false;
    }
    if (!myConfig.downloadPrintMap(myMapFile.fileInfo(), history)) {
        setProgressBroken(true);
        return false;
    }
    QImage image = cutOutImage(false);
    // The mask is requested in the picture's pixel size so that the two can be combined. A null
    // mask leaves the picture as it is.
    const QImage alpha =
        area()->decoration().cornersConfiguration().createAlphaMask(area()->sizeInModel(), image.size());
    if (!alpha.isNull())
        image = KXEditImageManipulator::combineBlackWhiteAlphaImageWithRGBAImage(alpha, image);
    setAreaDensity(image);
    // A map whose corners did not reach the order would be printed square.
    if (!prepareAlphaChanel(image, history)) {
        setProgressBroken(true);
        return false;
    }
    bool ok = prepareShadow(ShadowOfArea, history);
    if (ok) {
        // A preview that cannot be copied breaks the job too, although map, alpha file and shadow
        // are ready by then.
        ok = KXFileHandler::copyFile(foto().localFilePath(), previewInPreparationDir().absoluteFilePath(), history);
        setProgressBroken(!ok);
    } else {
        // The history may be null, so the job is marked broken separately; the error names the
        // print map, not a shadow file.
        if (history)
            history->append(SHADOW_OF_MAP_FAILED, myMapFile.fileInfo().absoluteFilePath());
        setProgressBroken(true);
    }
    return ok;
}

void KXOptimizeJobLocrMapAbstractArea::buildXTCICommon(QDomElement& parent, int* orderPartId) const
{
    const QFileInfo preview = previewInPreparationDir();
    // The preview exists only once preparation has copied it; without it the part is left out and
    // no part number is used.
    if (!preview.exists())
        return;
    QDomElement part = buildPartElement(parent, orderPartId, QStringLiteral("metafile"), nullptr, -1);
    declareXtciFile(part, preview);
}

void KXOptimizeJobLocrMapAbstractArea::buildXTCI(QDomElement& parent, int* orderPartId,
                                                 const KXOCRBillPosition& billPosition) const
{
    // The image entries come first, so the preview's part is numbered after them.
    KXOptimizeJobFotoContainer::buildXTCI(parent, orderPartId, billPosition);
    buildXTCICommon(parent, orderPartId);
}

int KXOptimizeJobLocrMapAbstractArea::calculatePreparationCosts() const
{
    const QSizeF size = area()->sizeInModel();
    // The area is cut to a whole number before the division: 1000 by 800 units cost 400, and
    // anything below 2000 square units costs 0.
    return int(size.width() * size.height()) / 2000;
}
