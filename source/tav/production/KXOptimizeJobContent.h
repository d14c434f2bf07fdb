#pragma once

#include "KXOptimizeJob.h"

#include "KXArticle.h"
#include "KXConfiguredTemplate.h"

class KXAreaAbstract;
class KXItemPrintFun;
class KXPage;

// The production job of one content template on a page (theme content, a
// mask, a frame or wall holder, any template with its own production PDF).
// It renders nothing: the template's PDF is referenced by its path. Frames
// and wall holders are ordered as supplements instead of PDF layers. A
// template with a spot colour gets a second job for its spot-colour PDF.
class KXOptimizeJobContent : public KXOptimizeJob
{
    Q_OBJECT

public:
    KXOptimizeJobContent(const KXAPMStatus& status, KXItemPrintFun* item, KXAreaAbstract* area,
                         KXConfiguredTemplate contentTemplate, bool spotColor);

    // Uses the PDF number and the supplement number.
    QStringList toOrderTxt(int* fileCounter, int* pdfCounter, int* supplementCounter) const override;
    // The declaration's part with the price the server's bill gives it.
    void buildXTCI(QDomElement& parent, int* orderPartId, const KXOCRBillPosition& billPosition) const override;
    // Only chargeable content is priced.
    void buildXTCIForOrderCalculation(QDomElement& parent, int* orderPartId) const override;
    bool prepareDesignProperties() override;

    KXItemPrintFun* item() const { return myItem; }
    KXPage* page() const;
    int pageNumber() const;
    KXConfiguredTemplate contentTemplate() const { return myTemplate; }
    int spotColorLayer() const { return SPOT_COLOR_LAYER; }
    QString productionPDFPath() const { return myTemplate.productionPDFPath(); }
    QString productionPDFPathSpotColor() const { return myTemplate.productionPDFPathSpotColor(); }
    int layer() const;
    // The production layer of a legacy template's layer type; -1 for
    // a type without one.
    int legacyLayer(const int& templateLayerType) const;
    KXArticle contentArticle() const;
    QDomElement declareXTCITemplateFrame(QDomElement& parent, int* orderPartId) const;
    // A null element when nothing is declared.
    QDomElement buildXTCICommon(QDomElement& parent, int* orderPartId) const;

    static const int SPOT_COLOR_LAYER = 45010;

private:
    QString pdfPath() const { return mySpotColor ? productionPDFPathSpotColor() : productionPDFPath(); }
    bool isFrameTemplate() const;
    bool isWallholderTemplate() const;

    KXItemPrintFun* myItem;
    KXAreaAbstract* myArea;
    KXConfiguredTemplate myTemplate;
    bool mySpotColor;
};
