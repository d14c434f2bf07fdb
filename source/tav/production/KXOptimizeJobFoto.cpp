/*
 * Produces the file for a single photo print and describes it in the order. prepareHeavyStuff()
 * drives the work: it checks the photo's health, lets scaleDown() load, crop and shrink it, sets
 * the print size and metadata, and has save() flatten and write it. A failed step ends the run
 * and, apart from a missing print, is noted in the history if one was passed. The order methods
 * then refer to the same myFile and expect a position that is not null.
 */
#include "KXOptimizeJobFoto.h"

#include "KXArticleClassPropertyManager.h"
#include "KXEditImageManipulator.h"
#include "KXErrorHistory.h"
#include "KXFotoAccess.h"
#include "KXFotoStatusRegistry.h"
#include "KXItemFoto.h"
#include "KXOCRBillPosition.h"
#include "KXOrderItem.h"
#include "KXOrderTxtPartBuilder.h"
#include "KXPrintDensity.h"
#include "KXStringHelper.h"
#include "KXXMLBuilder.h"

#include <QDebug>
#include <QPainter>

#include <cmath>

namespace {
// Error types of the order's history.
constexpr qint64 ERROR_SAVING = 256;
// Has the same value as FOTO_UNUSABLE in KXOptimizeJobFotoContainer.cpp, so an unusable photo is
// reported alike from prints and from areas; change both together.
constexpr qint64 ERROR_UNUSABLE_PHOTO = 512;
constexpr qint64 ERROR_NO_MEMORY = 4096;
constexpr int LOAD_PRIORITY = 4;
constexpr int MIN_PRINT_HEIGHT = 1000;
}

KXOptimizeJobFoto::KXOptimizeJobFoto(const KXAPMStatus& status, const KXArticleId& articleId, KXOrderItem* position)
    : KXOptimizeJob(status),
      myArticleId(articleId),
      myPosition(position),
      myPrint(position ? qobject_cast<KXItemFoto*>(position->orderedItem()) : nullptr),
      myFile(QStringLiteral("I.JPG"))
{
}

QString KXOptimizeJobFoto::visibleFotoDescription() const
{
    return myPrint ? myPrint->visibleDescription() : QString();
}

int KXOptimizeJobFoto::neededPrintPixelHeight() const
{
    const int height = myPosition ? int(myPosition->article().printSizeInPixel().height()) : 0;
    // An article 800 pixels high still asks for 1000, one of 1800 for 1800.
    return qMax(height, MIN_PRINT_HEIGHT);
}

int KXOptimizeJobFoto::calculatePreparationCosts() const
{
    if (!myPrint)
        return calculatePreparationCostsPixelBased(QSizeF());
    return calculatePreparationCostsPixelBased(KXFotoAccess::preferredSize(myPrint->foto(), LOAD_PRIORITY, false));
}

QImage KXOptimizeJobFoto::scaleDown(KXItemFoto* print)
{
    const int neededHeight = neededPrintPixelHeight();
    int divisor = 1;
    QImage image = print->loadImageAsBigAsPossible(&divisor);
    if (image.isNull())
        return QImage();
    // A photo loaded smaller for want of memory must still have the pixels.
    if (divisor > 1 && 2 * image.height() < neededHeight)
        return QImage();
    bool turned = false;
    // Cropping and scaling work on the horizontal image, where the height is the short side that
    // the article's sizes refer to. The flag lets turnToOriginal() undo the turn at the end.
    image = KXEditImageManipulator::turnToHorizontal(image, &turned);
    if (myPosition->cropping().value() == 2) {
        const KXArticle article = KXArticle::createFromArticleId(myArticleId.value);
        const double height = article.printSizeInPixel().height();
        const double border = 2.0 * article.borderWidthInPixel();
        const double ratio = article.crop2To3Ratio();
        const double maxLength = article.maxLengthInPixel();
        // The ratio is that of the area inside the border, with the length capped by the article's
        // maximum. For height 1200, border 60, ratio 1.5 and maximum 2000 it is min(1740, 1940) /
        // 1140, about 1.53. The height must exceed the border, or the divisor is not positive.
        image = cropImage(image, qMin(ratio * height - border, maxLength - border) / (height - border));
    }
    if (neededHeight < image.height()) {
        image = image.scaledToHeight(neededHeight, Qt::SmoothTransformation);
        // Drops the last column after scaling and leaves the height exact: 3000 x 2000 scaled to
        // 1000 rows becomes 1500 x 1000, then 1499 x 1000.
        image = image.copy(0, 0, image.width() - 1, image.height());
    }
    image = KXEditImageManipulator::turnToOriginal(image, turned);
    emit workingOnImage(image);
    return image;
}

QImage KXOptimizeJobFoto::cropImage(const QImage& image, double ratio)
{
    const int width = image.width();
    const int height = image.height();
    const double current = double(width) / height;
    // A relative comparison, since an exact one would crop an image whose ratio differs only by
    // rounding. The image must not be empty and the ratio must be above 0.
    if (std::fabs(current - ratio) * 1e12 <= qMin(std::fabs(current), std::fabs(ratio)))
        return image;
    // Too wide, so the sides are cut: 3000 x 2000 at ratio 1.25 keeps 2500 columns and gives the
    // rectangle (250, 1, 2498, 1998). The qMax keeps the left edge at 1 or more even when almost
    // nothing is to be removed.
    if (current > ratio) {
        const int kept = int(ratio * height);
        return KXEditImageManipulator::crop(image, QRect(qMax(width - kept, 2) / 2, 1, kept - 2, height - 2));
    }
    // Too tall, so top and bottom are cut: 2000 x 2000 at 1.25 keeps 1600 rows and gives (1, 200,
    // 1998, 1598).
    const int kept = int(width / ratio);
    return KXEditImageManipulator::crop(image, QRect(1, qMax(height - kept, 2) / 2, width - 2, kept - 2));
}

QImage KXOptimizeJobFoto::withoutAlphaChannel(const QImage& image) const
{
    if (!image.hasAlphaChannel())
        return image;
    QImage flat(image.size(), QImage::Format_RGB32);
    if (flat.isNull()) {
        qWarning() << "Error allocating memory";
        return QImage();
    }
    flat.fill(Qt::white);
    // A new QImage starts with a default resolution, so the density set for the print has to be
    // carried over or it would be lost on flattening.
    KXPrintDensity::takeFrom(image, flat);
    QPainter painter(&flat);
    painter.drawImage(flat.rect(), image);
    painter.end();
    return flat;
}

bool KXOptimizeJobFoto::save(const QImage& image, const QFileInfo& file, const KXMetaData& metaData,
                             KXErrorHistory* history) const
{
    const QString photo = myPrint ? myPrint->foto().path() : QString();
    const QImage flat = withoutAlphaChannel(image);
    // A null result means that the flat copy could not be allocated or that the image was null
    // already. Nothing is written then, and the history gets the memory error instead of the
    // saving error.
    if (flat.isNull()) {
        if (history)
            history->append(ERROR_NO_MEMORY, photo);
        return false;
    }
    const bool saved = trySave(flat, file, metaData);
    if (!saved) {
        if (history)
            history->append(ERROR_SAVING, photo);
        qWarning().noquote() << QStringLiteral("has broken image=%1").arg(file.absoluteFilePath());
    }
    return saved;
}

bool KXOptimizeJobFoto::bitmapDataOK(const KXFoto& foto, KXErrorHistory* history) const
{
    if (!KXFotoStatusRegistry::instance()->isFotoUnhealthy(foto))
        return true;
    if (history)
        history->append(ERROR_UNUSABLE_PHOTO, foto.path());
    qWarning().noquote() << "could not decode image=" + foto.path();
    return false;
}

QString KXOptimizeJobFoto::fotoTaken() const
{
    if (!myPrint)
        return QString();
    return KXFotoAccess::pictureTaken(myPrint->foto(), LOAD_PRIORITY).toString(QStringLiteral("dd.MM.yy"));
}

bool KXOptimizeJobFoto::redEyeCorrectionUsed() const
{
    return myPrint && KXFotoAccess::metaData(myPrint->foto(), LOAD_PRIORITY, true).redEyeCorrectionUsed();
}

bool KXOptimizeJobFoto::prepareHeavyStuff(KXErrorHistory* history)
{
    if (!myPrint)
        return false;
    if (!bitmapDataOK(myPrint->foto(), history))
        return false;
    QImage image = scaleDown(myPrint);
    if (image.isNull()) {
        const QString path = myPrint->foto().path();
        if (history)
            history->append(ERROR_UNUSABLE_PHOTO, path);
        qWarning().noquote() << QStringLiteral("could not scale image=%1").arg(path);
        return false;
    }
    KXPrintDensity::setPrintSize(image, myPosition->article().printSizeInMM());
    // The copied metadata still holds the orientation of the source photo. Left in place, it would
    // make a reader that honours it turn the upright pixels again.
    KXMetaData metaData = copyMetaData(myPrint->foto());
    // The pixels are stored upright.
    metaData.setImageOrientation(KXImageOrientation(1));
    return save(image, myFile.fileInfo(), metaData, history);
}

QStringList KXOptimizeJobFoto::toOrderTxt(int*, int*, int*) const
{
    QStringList lines = myPosition->article().toOrderTxt();
    // The red-eye flag is passed negated here and in buildXTCI(), so both order formats agree. The
    // counters stay untouched because a print uses none of their numbers.
    lines << KXOrderTxtPartBuilder::fotoOrderPart(myPosition, visibleFotoDescription(), fotoTaken(),
                                                  !redEyeCorrectionUsed(), fileInPreparationDir());
    lines << QString();
    return lines;
}

void KXOptimizeJobFoto::buildXTCI(QDomElement& parts, int* orderPartId, const KXOCRBillPosition& billPosition) const
{
    QDomElement part = KXXMLBuilder::buildDomElement(parts, QStringLiteral("part"));
    declareXtciBitmapFile(part, fileInPreparationDir(), myPosition->optimizationEnabled(), !redEyeCorrectionUsed());
    part.setAttribute(QStringLiteral("quantity"), int(myPosition->amount()));
    part.setAttribute(QStringLiteral("order_part_id"), *orderPartId);
    // The description can hold control characters that XML does not allow, so it is cleaned first;
    // the date consists of digits and dots.
    part.setAttribute(QStringLiteral("text"), QStringLiteral("%1 %2").arg(
                                                  fotoTaken(), KXStringHelper::removeNonXMLCharacters(visibleFotoDescription())));
    part.setAttribute(QStringLiteral("type"), QStringLiteral("file"));
    const KXArticle article = myPosition->article();
    const QColor border = KXArticleClassPropertyManager::instance()->borderColor(article.articleClass());
    if (article.canHaveBorderColor() && border.isValid())
        part.setAttribute(QStringLiteral("border_color"), border.name());
    ++*orderPartId;
    // Takes the ordered amount out of the bill position's free quantity, so a second call for the
    // same position would take it out twice.
    billPosition.reduceFreeQuantity(int(myPosition->amount()));
}
