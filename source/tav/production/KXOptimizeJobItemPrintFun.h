#pragma once

#include "KXArticle.h"
#include "KXDesignElementID.h"
#include "KXOptimizeJob.h"
#include "KXPageList.h"

#include <QDomElement>
#include <QStringList>

class KXArticleVariants;
class KXItemPrintFun;
class KXModel;
class KXOCRBillPosition;
class KXPage;

// The base of the production jobs of one project in the cart: the item,
// its product model and article, the pages that go to production and the
// front cover. It tells the order server what the item needs beyond its
// pages: its add-ons as "supplement" parts (with quantities, variants and
// prices) and the colour of covers that are made in a fixed colour. The
// item outlives the job.
class KXOptimizeJobItemPrintFun : public KXOptimizeJob
{
    Q_OBJECT

public:
    KXOptimizeJobItemPrintFun(const KXAPMStatus& status, KXItemPrintFun* item);

    KXItemPrintFun* item() const { return myItem; }
    KXModel* model() const;
    KXArticle article() const;

    // The pages the project job works through, in production order.
    KXPageList relevantPages() const;
    // Null when the product has no front cover.
    KXPage* findFrontCover() const;
    // Linen and leather covers are made in the colour of the cover's
    // background, not printed.
    bool hasSpecialFrontCoverColor() const;
    // The attribute "cover_color"; nothing without a special colour.
    void insertSpecialFrontCoverColor2XTCI(QDomElement& element) const;
    // order.txt names the background's number instead of the colour.
    QStringList insertSpecialFrontCoverColor2OrderTxt() const;
    // "#rrggbb" of the cover backgrounds the maker knows; any other
    // background as its number.
    static QString backgroundId2CoverColor(const KXDesignElementID& backgroundId);

    // The order declaration: one "supplement" part per add-on article.
    void addSupplements(QDomElement& element, int* orderPartId, const KXOCRBillPosition& billPosition) const;
    void supplement2XTCI(const KXArticle& article, int quantity, QDomElement& element, int* orderPartId,
                         const KXArticleVariants& variants, const KXOCRBillPosition& billPosition) const;
    // The price calculation: the applied supplements once each, then the
    // bought maps, page packages and videos with their counts.
    void addSupplements2XTCIForOrderCalculation(QDomElement& element, int* orderPartId) const;
    QDomElement addSupplementArticle(QDomElement& element, int* orderPartId, const KXArticle& article,
                                     int quantity) const;

private:
    // Pages without production of their own (KXPageType flags), then the
    // remaining kinds the project job leaves out.
    static constexpr int UNPRODUCED_PAGE_TYPES = 0x20090;
    static constexpr int FURTHER_SKIPPED_PAGE_TYPES = 0x300;
    static constexpr int FRONT_COVER_PAGE_TYPES = 0xF03E1;
    // Linen (4) and leather (8).
    static constexpr int FIXED_COLOUR_COVER_TYPES = 12;
    static constexpr int BACKGROUND_LAYER = 1;
    // The add-on classes sent as supplements: spot colour, video and their
    // kin (bits 22, 23, 24, 26) and envelope to fly leaf (bits 32 to 36).
    static constexpr qint64 SUPPLEMENT_CLASSES = 0x1f05c00000LL;
    static constexpr qint64 VIDEO_CLASS = 0x1000000LL;

    // The background of the front cover, which must exist.
    KXDesignElementID frontCoverBackground() const;

    KXItemPrintFun* myItem;
};
