/*
 * Describes a bitmap area as image entries, one set per target page, in XTCI and order.txt. Both
 * outputs take file, mask and red-eye flag from imageEntry() and leave the page loop to the base
 * class, which calls back for each page. prepareAlphaChanel() belongs before them, as it settles
 * whether there is a mask to refer to.
 */
#include "KXOptimizeJobBitmapArea.h"

#include "KXAreaAbstract.h"
#include "KXAreaFotoAbstract.h"
#include "KXImageTester.h"
#include "KXPage.h"
#include "KXStringHelper.h"


KXOptimizeJobBitmapArea::KXOptimizeJobBitmapArea(const KXAPMStatus& status, KXItemPrintFun* item, KXAreaAbstract* area,
                                                 const KXProductionRenderingRule& rule, const QString& baseName)
    : KXOptimizeJobArea(status, item, area, rule, baseName), myImageFile(baseName, QStringLiteral(".jpg")),
      myAlphaFile(baseName, QStringLiteral("_A.JPG"))
{
}

KXFoto KXOptimizeJobBitmapArea::foto() const
{
    return area()->foto();
}

QString KXOptimizeJobBitmapArea::fotoFilePath() const
{
    const KXFoto photo = foto();
    return photo.isValid() ? photo.path() : QString();
}

QString KXOptimizeJobBitmapArea::sourceFileName() const
{
    const QString path = fotoFilePath();
    return path.isEmpty() ? QString() : QFileInfo(path).fileName();
}

bool KXOptimizeJobBitmapArea::prepareAlphaChanel(const QImage& image, KXErrorHistory* history)
{
    const double opacity = area()->opacity();
    // All three conditions must hold to go without a mask; an opacity of 0.99 is enough to save
    // one. This early exit leaves the progress flag as it was, so a subclass must clear it itself
    // after its last successful write.
    if (!KXImageTester::imageContainsAlphaInformation(image) && opacity == 1.0 && !cutsOutCorners()) {
        myAlphaFile.invalidate();
        return true;
    }
    const bool ok = myAlphaFile.saveAlphaChannel(image, opacity);
    setProgressBroken(!ok);
    recordUnwritableFileIfNecessary(tr("Alpha Maske von %1"), history);
    return ok;
}

QRectF KXOptimizeJobBitmapArea::effectiveRect(KXPage* page) const
{
    const QRectF rect = KXOptimizeJobArea::effectiveRect(page);
    const auto* photoArea = qobject_cast<const KXAreaFotoAbstract*>(area());
    if (!photoArea || !photoArea->configuredClipart().isValid())
        return rect;
    // A framed photo is printed at the frame's content rectangle; the frame
    // is an entry of its own.
    QRectF content = photoArea->contentRect(rect);
    const KXAngle rotation = area()->rotation();
    if (rotation.isNotNull()) {
        // Only the centre is turned about the area's centre; the rectangle keeps its size and
        // stays upright. With the area centred at (50, 50) and the content at (60, 50), a half
        // turn puts the content's centre at (40, 50).
        const QPointF centre = rotation.rotatePoint(content.center(), rect.center());
        content.moveCenter(centre);
    }
    return content;
}

KXOptimizeJobArea::ImageEntry KXOptimizeJobBitmapArea::imageEntry() const
{
    // The values fill ImageEntry in the order of its declaration. File and mask have the same
    // type, so swapping them would still compile.
    return {fileInPreparationDir(), alphaFileInPreparationDir(nullptr), useRedEyeCorrection()};
}

void KXOptimizeJobBitmapArea::buildXTCIFilePart(QDomElement& parent, int* orderPartId, KXPage* page) const
{
    QDomElement part = buildXTCIImageEntries(parent, orderPartId, page, imageEntry());
    const QString title = titleText();
    // The part is null on a page where the image is not printed. Titles can hold control
    // characters that XML forbids, hence the filter.
    if (!part.isNull() && !title.isEmpty())
        part.setAttribute(QStringLiteral("text"), KXStringHelper::removeNonXMLCharacters(title));
}

void KXOptimizeJobBitmapArea::buildXTCICommon(QDomElement& parent, int* orderPartId) const
{
    buildXTCIOfImagePages([&](KXPage* page) { buildXTCIFilePart(parent, orderPartId, page); });
}

void KXOptimizeJobBitmapArea::buildXTCI(QDomElement& parent, int* orderPartId, const KXOCRBillPosition&) const
{
    buildXTCICommon(parent, orderPartId);
}

QStringList KXOptimizeJobBitmapArea::toOrderTxt(int* partNumber, KXPage* page) const
{
    return orderTxtImageEntries(partNumber, page, imageEntry());
}

QStringList KXOptimizeJobBitmapArea::toOrderTxt(int* partNumber, int*, int*) const
{
    return orderTxtOfImagePages(partNumber, [this](int* counter, KXPage* page) { return toOrderTxt(counter, page); });
}
