#pragma once

#include "KXFoto.h"
#include "KXOptimizeFile.h"
#include "KXOptimizeJobArea.h"

// Base of the area jobs whose area is produced as a JPEG (base name +
// ".jpg") with an optional alpha mask (base name + "_A.JPG", or a PNG
// stencil when one bit suffices). For every target page it writes the
// shadow entry and the image entry; subclasses render the image.
class KXOptimizeJobBitmapArea : public KXOptimizeJobArea
{
    Q_OBJECT

public:
    KXOptimizeJobBitmapArea(const KXAPMStatus& status, KXItemPrintFun* item, KXAreaAbstract* area,
                            const KXProductionRenderingRule& rule, const QString& baseName);

    QStringList toOrderTxt(int* partNumber, int* pdfCounter, int* supplementCounter) const override;
    void buildXTCI(QDomElement& parent, int* orderPartId, const KXOCRBillPosition& billPosition) const override;
    QRectF effectiveRect(KXPage* page) const override;
    QString sourceFileName() const override;

    virtual QFileInfo fileInPreparationDir() const { return myImageFile.fileInfo(); }
    virtual bool useRedEyeCorrection() const = 0;
    // The entries of one page: the shadow's, then the image's.
    virtual void buildXTCIFilePart(QDomElement& parent, int* orderPartId, KXPage* page) const;
    // Written as the image part's "text"; none here.
    virtual QString titleText() const { return QString(); }

    KXFoto foto() const;
    QString fotoFilePath() const;
    QFileInfo alphaFileInPreparationDir(QImage* image) const { return myAlphaFile.alphaFileInfo(image); }
    // Saves the alpha channel when the image has transparency, the area
    // is not opaque or its corners are cut; otherwise there is no alpha file.
    bool prepareAlphaChanel(const QImage& image, KXErrorHistory* history);
    ImageEntry imageEntry() const;
    void buildXTCICommon(QDomElement& parent, int* orderPartId) const;
    QStringList toOrderTxt(int* partNumber, KXPage* page) const;

private:
    KXOptimizeFile myImageFile;
    KXOptimizeFile myAlphaFile;
};
