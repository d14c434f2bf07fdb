#pragma once

#include "KXOptimizeJob.h"

#include "KXAngle.h"
#include "KXArticle.h"
#include "KXConfiguredTemplate.h"

class KXItemPrintFun;
class KXPage;

// The production job of one page's background. It writes no file: the
// background is either one the order server knows by its id, or the
// production PDF of a legacy template, referenced by its path. Preparation
// only checks that a template's background id is usable.
class KXOptimizeJobBackground : public KXOptimizeJob
{
    Q_OBJECT

public:
    KXOptimizeJobBackground(const KXAPMStatus& status, KXItemPrintFun* item, KXPage* page,
                            KXConfiguredTemplate backgroundTemplate);

    bool prepareHeavyStuff(KXErrorHistory* history) override;
    // Of the counters only the PDF number is used, and only by a PDF background.
    QStringList toOrderTxt(int* fileCounter, int* pdfCounter, int* supplementCounter) const override;
    void buildXTCI(QDomElement& parent, int* orderPartId, const KXOCRBillPosition& billPosition) const override;
    bool prepareDesignProperties() override;

    KXItemPrintFun* item() const { return myItem; }
    KXPage* page() const { return myPage; }
    KXConfiguredTemplate backgroundTemplate() const { return myTemplate; }
    KXAngle backgroundRotation() const;
    // The id the order server knows; "212" stands in for a missing template.
    QString backgroundID() const;
    // Whether both pages of the double page share the background.
    bool differentiateLeftAndRightBackground() const;
    // The production PDF for this page; empty when the template has none.
    QString buildPDFName() const;
    // The add-on article that the template's price class costs on the page's article.
    KXArticle addonArticle() const;
    void buildXTCICommon(QDomElement& parent, int* orderPartId) const;

private:
    KXItemPrintFun* myItem;
    KXPage* myPage;
    KXConfiguredTemplate myTemplate;
};
