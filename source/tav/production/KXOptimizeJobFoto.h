#pragma once

#include "KXArticleId.h"
#include "KXOptimizeFile.h"
#include "KXOptimizeJob.h"

class KXFoto;
class KXItemFoto;
class KXOrderItem;

// The production of one photo print: the photo loaded as large as memory
// allows, scaled down to the article's print height (never up), cut to the
// article's ratio where the position asks for it, flattened onto white and
// saved upright as a JPEG with the photo's metadata ("I.JPG" in the
// preparation folder); then its order.txt block or XTCI part.
class KXOptimizeJobFoto : public KXOptimizeJob
{
    Q_OBJECT

public:
    KXOptimizeJobFoto(const KXAPMStatus& status, const KXArticleId& articleId, KXOrderItem* position);

    KXArticleId articleId() const { return myArticleId; }
    KXOrderItem* orderItem() const { return myPosition; }
    QFileInfo fileInPreparationDir() const { return myFile.fileInfo(); }
    QString visibleFotoDescription() const;
    // The print's height in pixels, at least 1000.
    int neededPrintPixelHeight() const;
    QImage scaleDown(KXItemFoto* print);
    static QImage cropImage(const QImage& image, double ratio);
    QImage withoutAlphaChannel(const QImage& image) const;
    bool save(const QImage& image, const QFileInfo& file, const KXMetaData& metaData, KXErrorHistory* history) const;
    bool bitmapDataOK(const KXFoto& foto, KXErrorHistory* history) const;
    // "dd.MM.yy" of the capture time.
    QString fotoTaken() const;
    bool redEyeCorrectionUsed() const;

    bool prepareHeavyStuff(KXErrorHistory* history) override;
    QStringList toOrderTxt(int* fileCounter, int* pdfCounter, int* supplementCounter) const override;
    void buildXTCI(QDomElement& parts, int* orderPartId, const KXOCRBillPosition& billPosition) const override;
    int expectedEmitCountWorkingOnImage() const override { return 1; }
    int calculatePreparationCosts() const override;

private:
    KXArticleId myArticleId;
    KXOrderItem* myPosition;
    KXItemFoto* myPrint;
    KXOptimizeFile myFile;
};
