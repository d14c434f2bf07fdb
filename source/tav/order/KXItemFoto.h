#pragma once

#include "KXFoto.h"
#include "KXOrderableItem.h"

#include <QFileInfo>
#include <QImage>
#include <QSize>

// One photo ordered as a print of a photo-print article. The cart position
// holding it carries article, amount, crop type and optimisation; the item
// carries only the photo. It writes nothing into the order declaration or
// order.txt: the production of photo prints reads its photo itself.
class KXItemFoto : public KXOrderableItem
{
    Q_OBJECT

public:
    explicit KXItemFoto(const KXFoto& foto);

    KXFoto foto() const { return myFoto; }
    void setFoto(const KXFoto& foto);
    QFileInfo fileInfo() const { return myFoto.localFileInfo(); }
    // The pixel size of the photo's medium, asked anew each time.
    QSize size() const;
    double qualityRatio(const QSize& needed) const;

    bool acceptArticle(const KXArticle& article) const override;
    void buildXTCI(QDomElement& element, int quantity, const KXArticle& article, int position, int referencePosition,
                   const KXOCRBillPosition& billPosition) const override;
    void buildXTCIOrderPositionForOrderCalculation(QDomElement& parent, int quantity, const KXArticle& article,
                                                   int position, const KXAPMStatus& status) override;
    // A KXQualityScale value.
    int absoluteQuality(const KXArticle& article) const override;
    KXFotoList fotos() const override { return KXFotoList{myFoto}; }
    bool allowABKbyProduct() const override { return true; }
    bool allowABKbyContent() const override;
    double qualityRatio(const KXArticle& article) const override;

    // The photo as large as memory allows, for its production. Waits up to
    // 20 x 500 ms for a photo still being made; a null image when it never
    // appears or no size loads. scale, when given, receives the divisor of
    // the size loaded (1 full size, 2 half, ... up to 32 when all failed).
    QImage loadImageAsBigAsPossible(int* scale);

    static constexpr qint64 PHOTO_PRINT_CLASSES = 0x38000;

private:
    KXFoto myFoto;
};
