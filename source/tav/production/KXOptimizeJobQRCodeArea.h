#pragma once

#include "KXOptimizeJobArea.h"
#include "KXOptimizeJobVideoInfo.h"
#include "KXRange.h"

#include <QSharedPointer>

class KXAreaQRCode;

// The job of a QR-code area: puts the area's video into the order folder,
// trimmed to the frames the area shows (an MP4 made by the video
// converter) or else copied. For an online order a file larger than
// SPLIT_SIZE is cut into parts the order declaration lists. Jobs of areas
// showing the same video share one video info, so the video is made once.
class KXOptimizeJobQRCodeArea : public KXOptimizeJobArea
{
    Q_OBJECT

public:
    static constexpr qint64 SPLIT_SIZE = 5000000;

    // Reserves the prepared video's name (as an empty file) when the info
    // has none yet.
    KXOptimizeJobQRCodeArea(const KXAPMStatus& status, KXItemPrintFun* item, KXAreaQRCode* area,
                            const KXProductionRenderingRule& rule, const QSharedPointer<KXOptimizeJobVideoInfo>& info);

    bool prepareHeavyStuff(KXErrorHistory* history) override;
    QStringList toOrderTxt(int* fileCounter, int* pdfCounter, int* supplementCounter) const override;
    void buildXTCI(QDomElement& parent, int* orderPartId, const KXOCRBillPosition& billPosition) const override;
    int calculatePreparationCosts() const override;
    int zLevelAdding() const override { return 8000; }
    QString sourceFileName() const override { return QString(); }
    virtual void buildXTCIFilePart(QDomElement& parent, int* orderPartId, KXPage* page) const;

    KXAreaQRCode* qrCodeArea() const;
    QSharedPointer<KXOptimizeJobVideoInfo> videoInfo() const { return myInfo; }
    QFileInfo videoSourceFile() const;
    // The frames the area shows.
    KXIntRange trimRange() const;
    // The area shows a real part of the video.
    bool mustTrim() const;
    QFileInfo fileInPreparationDir() const;
    QFileInfo splitFileInfo(int index) const;
    bool splitTheFile();
    bool writeIntoSplitFile(int index, const char* data, qint64 size);
    void buildXtciSplits(QDomElement& part) const;
    void buildXTCICommon(QDomElement& parent, int* orderPartId) const;
    QStringList toOrderTxt(int number, KXPage* page) const;

public slots:
    void changeRelativeProgress(double fraction);

private:
    bool copyOrConvert(const QFileInfo& target);

    QSharedPointer<KXOptimizeJobVideoInfo> myInfo;
};
