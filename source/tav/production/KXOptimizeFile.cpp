/*
 * Ties one job to one output file and writes alpha masks into it. All lookups go through reserve,
 * which asks the disk handler once and then answers from the kept QFileInfo. The name used in the
 * first lookup therefore decides the file, and names passed later have no effect.
 */
#include "KXOptimizeFile.h"

#include "KXEditImageManipulator.h"
#include "KXImageDiskHandling.h"
#include "KXImageFileHandler.h"
#include "KXPrintDensity.h"

KXOptimizeFile::KXOptimizeFile(const QString& skeleton) : mySkeleton(skeleton) {}

KXOptimizeFile::KXOptimizeFile(const QString& base, const QString& suffix) : mySkeleton(base + suffix) {}

KXOptimizeFile::~KXOptimizeFile() = default;

QFileInfo KXOptimizeFile::reserve(const QString& name) const
{
    if (!myFile) {
        myFile.reset(uniqueFileInPreparationDirectory(name));
        // A failed reservation is kept as an empty info, so it is not tried again on the next
        // call.
        if (!myFile)
            myFile = std::make_unique<QFileInfo>();
        // The file is written after its name is reserved, so cached existence and size would go
        // stale.
        myFile->setCaching(false);
    }
    myFile->refresh();
    return *myFile;
}

QFileInfo KXOptimizeFile::fileInfo() const
{
    return reserve(mySkeleton);
}

QFileInfo KXOptimizeFile::alphaFileInfo(const QImage* image) const
{
    const bool stencil = image && image->format() == QImage::Format_Mono;
    return reserve(stencil ? modifiedSkeletonForStencilMask() : mySkeleton);
}

QString KXOptimizeFile::modifiedSkeletonForStencilMask() const
{
    QString stencil = mySkeleton;
    // Both replacements are case-sensitive and change every occurrence, not just the ending:
    // "A_A.JPG" becomes "S_S.PNG".
    stencil.replace(QLatin1Char('A'), QLatin1Char('S'));
    stencil.replace(QLatin1String("JPG"), QLatin1String("PNG"));
    return stencil;
}

QFileInfo* KXOptimizeFile::uniqueFileInPreparationDirectory(const QString& name) const
{
    return KXImageDiskHandling::instance()->uniqueFileInPreparationDirectory(name);
}

void KXOptimizeFile::invalidate()
{
    // Not a null pointer, which would make the next reserve ask for a new file.
    myFile = std::make_unique<QFileInfo>();
}

bool KXOptimizeFile::saveAlphaChannel(const QImage& image, double opacity) const
{
    // The alpha channel as 8-bit grey: the same bytes, read as grey levels.
    const QImage alpha = image.convertToFormat(QImage::Format_Alpha8);
    // An image wrapped around alpha's bytes does not own them; the copy gives the mask pixels of
    // its own to change.
    QImage mask = QImage(alpha.constBits(), alpha.width(), alpha.height(), alpha.bytesPerLine(),
                         QImage::Format_Grayscale8)
                      .copy();
    KXPrintDensity::takeFrom(image, mask);
    KXEditImageManipulator::applyAlpha(mask, opacity);
    // Tested after applyAlpha, so the choice rests on the mask as it will be stored.
    if (KXEditImageManipulator::whouldMonoBePossible(mask))
        mask = mask.convertToFormat(QImage::Format_Mono);
    const KXMetaData metaData = createMetaDataForAlphaMask();
    // Asked for only now, because the mask's final format selects the stencil name.
    const QFileInfo file = alphaFileInfo(&mask);
    return KXImageFileHandler::saveQImage(mask, file, metaData, true);
}

KXMetaData KXOptimizeFile::createMetaDataForAlphaMask() const
{
    KXMetaData metaData;
    metaData.setText(KXMetaDataText::Title, QStringLiteral("BRIX ALPHAMASK"));
    metaData.setText(KXMetaDataText::Description, QStringLiteral("BRIX ALPHAMASK"));
    metaData.setText(KXMetaDataText::Software, QStringLiteral("TAV"));
    return metaData;
}
