#include "KXOptimizeJobBitmapArea.h"

#include "KXAreaAbstract.h"
#include "KXAreaFotoAbstract.h"
#include "KXImageTester.h"
#include "KXOrderTxtPartBuilder.h"
#include "KXPage.h"
#include "KXStringHelper.h"

#include <QDebug>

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
        const QPointF centre = rotation.rotatePoint(content.center(), rect.center());
        content.moveCenter(centre);
    }
    return content;
}

void KXOptimizeJobBitmapArea::buildXTCIFilePart(QDomElement& parent, int* orderPartId, KXPage* page) const
{
    if (renderShadowHere(page))
        buildXTCIFilePartWorker(parent, orderPartId, calculateShadowRectForTransmission(page), page, effectiveZLevel(0),
                                false, false, blackShadowFileInPreparationDir(), alphaShadowFileInPreparationDir(nullptr));
    if (renderAreaHere(page)) {
        QDomElement part = buildXTCIFilePartWorker(parent, orderPartId, effectiveRotatedRect(page), page,
                                                   effectiveZLevel(1), area()->abkEnabled(), useRedEyeCorrection(),
                                                   fileInPreparationDir(), alphaFileInPreparationDir(nullptr));
        if (part.isNull())
            return;
        const QString title = titleText();
        if (!title.isEmpty())
            part.setAttribute(QStringLiteral("text"), KXStringHelper::removeNonXMLCharacters(title));
        declareXtciDesignProperties(part);
    }
}

void KXOptimizeJobBitmapArea::buildXTCICommon(QDomElement& parent, int* orderPartId) const
{
    if (progressBroken()) {
        qWarning() << "broken Image";
        return;
    }
    for (KXPage* page : effectiveTargetPages())
        buildXTCIFilePart(parent, orderPartId, page);
}

void KXOptimizeJobBitmapArea::buildXTCI(QDomElement& parent, int* orderPartId, const KXOCRBillPosition&) const
{
    buildXTCICommon(parent, orderPartId);
}

QStringList KXOptimizeJobBitmapArea::toOrderTxt(int* partNumber, KXPage* page) const
{
    QStringList lines;
    if (renderShadowHere(page)) {
        lines += buildOrderTxtImagePart(*partNumber, calculateShadowRectForTransmission(page), page, effectiveZLevel(0),
                                        false, false, blackShadowFileInPreparationDir(),
                                        alphaShadowFileInPreparationDir(nullptr));
        *partNumber += 1;
    }
    if (renderAreaHere(page)) {
        const QStringList image =
            buildOrderTxtImagePart(*partNumber, effectiveRotatedRect(page), page, effectiveZLevel(1),
                                   area()->abkEnabled(), useRedEyeCorrection(), fileInPreparationDir(),
                                   alphaFileInPreparationDir(nullptr));
        if (!image.isEmpty())
            lines += image + KXOrderTxtPartBuilder::fileDesignElementPart(*partNumber, designPropertiesToOrderTxt());
    }
    return lines;
}

QStringList KXOptimizeJobBitmapArea::toOrderTxt(int* partNumber, int*, int*) const
{
    if (progressBroken()) {
        qWarning() << "skipping broken Image";
        return {};
    }
    int ownCounter = 1;
    int* counter = partNumber ? partNumber : &ownCounter;
    QStringList lines;
    for (KXPage* page : effectiveTargetPages()) {
        lines += toOrderTxt(counter, page);
        *counter += 1;
    }
    return lines;
}
