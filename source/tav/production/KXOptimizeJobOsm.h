#pragma once

#include "KXOptimizeFile.h"
#include "KXOptimizeJobArea.h"

class KXAreaOsm;

// The job of a tile map area. In the worker thread it has the map's tiles
// stitched at production resolution, draws the tracks, the map-data credit
// and the scale bar onto them, saves the map as "OSM.jpg" with its alpha
// file "OSM-alpha.jpg" and prepares the shadow. Its entries are those of a
// bitmap area: per target page the shadow and the image.
class KXOptimizeJobOsm : public KXOptimizeJobArea
{
    Q_OBJECT

public:
    // The map service is asked this often in a row before the map fails.
    static constexpr int MAXIMUM_STITCH_ATTEMPTS = 1001;

    KXOptimizeJobOsm(const KXAPMStatus& status, KXItemPrintFun* item, KXAreaOsm* area,
                     const KXProductionRenderingRule& rule);

    bool prepareHeavyStuff(KXErrorHistory* history) override;
    QStringList toOrderTxt(int* partNumber, int* pdfCounter, int* supplementCounter) const override;
    void buildXTCI(QDomElement& parent, int* orderPartId, const KXOCRBillPosition& billPosition) const override;
    int expectedEmitCountWorkingOnImage() const override { return 1; }
    int calculatePreparationCosts() const override { return 1000; }
    int zLevelAdding() const override { return 3000; }
    // The entries of one page: the shadow's, then the map's.
    virtual void buildXTCIFilePart(QDomElement& parent, int* orderPartId, KXPage* page) const;

    QFileInfo fileInPreparationDir() const { return myImageFile.fileInfo(); }
    QFileInfo alphaFileInPreparationDir(QImage* image) const { return myAlphaFile.alphaFileInfo(image); }
    // The map with tracks, credit and scale; null when the service gave no
    // tiles or the job was cancelled.
    QImage tryToStitch(KXAreaOsm* map) const;
    QImage stitch(KXErrorHistory* history) const;
    // The part of the stitched map that the area shows, cut to its mask.
    QImage createCutOutImage(const QImage& stitched, bool forMaskFrame, bool stretch) const;
    bool tryToSave(const QImage& image) const;
    bool needsAlphaChannel(const QImage& image) const;
    bool prepareAlphaChanel(const QImage& image, KXErrorHistory* history);
    QString describeOutOfMemoryError() const;
    void recordOutOfMemoryError(KXErrorHistory* history) const;
    ImageEntry imageEntry() const;
    QStringList toOrderTxt(int* partNumber, KXPage* page) const;

private:
    KXAreaOsm* map() const;

    KXOptimizeFile myImageFile;
    KXOptimizeFile myAlphaFile;
};
