#pragma once

#include "KXAPMArticleConditions.h"
#include "KXArticleClass.h"
#include "KXArticleVariants.h"
#include "KXMoney.h"
#include "KXOrderSource.h"
#include "KXPageCountOrganization.h"
#include "KXPageType.h"
#include "KXPriceClass.h"
#include "KXProductionExtraPageGroup.h"
#include "KXQualityScale.h"
#include "KXShippingGroupId.h"
#include "KXSpotColor.h"

#include <QDomElement>
#include <QHash>
#include <QList>
#include <QSize>
#include <QSizeF>

#include <cmath>
#include <QString>
#include <QStringList>

class KXExpressKey;

// An article of the product catalogue.
class KXArticle
{
public:
    KXArticle() = default;
    KXArticle(int articleId, const QString& editorName, KXArticleClass articleClass, int shippingGroupId,
              const KXMoney& price = KXMoney(), int checkerTypes = 0xFFFF);

    static KXArticle null() { return KXArticle(); }
    // The catalogue's article of that id; an invalid article when unknown.
    static KXArticle createFromArticleId(int articleId);

    bool isValid() const { return myArticleId > 0; }
    // Whether the article is offered for the given product checker type (bit number).
    bool isDefined(int productCheckerType) const;
    int articleId() const { return myArticleId; }
    QString editorName() const { return myEditorName; }
    QString name() const { return myEditorName; }
    KXArticleClass articleClass() const { return myArticleClass; }
    bool hasArticleClass(const KXArticleClass& mask) const { return myArticleClass.intersects(mask); }
    // A product of this article can be made for one of the other, as a
    // slipcase (0x4000) for a photo book (1).
    bool canBeAddedTo(const KXArticle& product) const
    {
        return hasArticleClass(KXArticleClass(0x4000)) && product.hasArticleClass(KXArticleClass(0x1));
    }
    KXShippingGroupId shippingGroupId() const { return KXShippingGroupId(myShippingGroupId); }
    KXMoney price() const { return myPrice; }
    // The price class names the article's kind within its class (for
    // add-ons: what they add, "slipcase", "frame-oak", ...).
    QString priceClass() const { return myPriceClass; }
    void setPriceClass(const QString& priceClass) { myPriceClass = priceClass; }
    // Add-ons that every product of this article needs.
    // Articles made of the user's photos cannot go into the cart without any.
    bool requiresFotosForShopCart() const { return myRequiresFotos; }
    void setRequiresFotosForShopCart(bool requires) { myRequiresFotos = requires; }
    QList<int> requiredAddOnIds() const { return myRequiredAddOns; }
    QList<KXArticle> requiredAddOns() const;
    void setRequiredAddOns(const QList<int>& articleIds) { myRequiredAddOns = articleIds; }
    // The add-on article of this product for a price class.
    KXArticle findDependentArticle(const QString& priceClass) const;
    KXArticle findDependentArticle(const KXPriceClass& priceClass) const { return findDependentArticle(priceClass.toString()); }
    // The same for content placed within a frame construction of those
    // price classes; the catalogue prices each add-on on its own, so the
    // frame does not change which article it is.
    KXArticle findDependentArticle(const KXPriceClass& priceClass, const QList<KXPriceClass>&) const
    {
        return findDependentArticle(priceClass);
    }
    // The add-on article that prints a legacy map on this product (price
    // class "map", made for any product or for this one); invalid when the
    // catalogue has none.
    KXArticle findMapAddOn() const;
    // The add-on articles of the class that a product of this article can
    // take: every catalogue article of the class made for any product or
    // for this one (addOnFor), by id.
    QList<KXArticle> findDependentArticles(const KXArticleClass& articleClass) const;
    // The product articles an add-on is made for (the catalogue's
    // "addonfor"); empty: any product.
    QList<int> addOnFor() const { return myAddOnFor; }
    void setAddOnFor(const QList<int>& articleIds) { myAddOnFor = articleIds; }
    // The least the article costs; with the add-ons it requires when asked.
    KXMoney minPrice(bool withRequiredAddOns) const;
    // What a QR code for a video costs on this product, for the add-on of
    // the price class; empty when the catalogue has no such add-on.
    QString describeQrCodePrice(const QString& priceClass) const;
    // The variants the article offers (for an empty price class its own).
    KXConfiguredArticleVariantList possibleVariants(const QString& priceClass = QString()) const;
    void setPossibleVariants(const KXConfiguredArticleVariantList& variants) { myVariants = variants; }
    // Whether the add-on of the price class comes in variants, and in more than one.
    bool hasVariants(const QString& priceClass) const { return !possibleVariants(priceClass).isEmpty(); }
    bool hasMultipleVariants(const QString& priceClass) const { return possibleVariants(priceClass).size() > 1; }
    // What the variants of the add-on of the price class differ in, for
    // the user ("Farbe" for the key "color"); empty without variants.
    QString variantsKeyName(const QString& priceClass) const;
    // Whether one of the article's own variants has the key (a picture box, for one).
    bool hasVariantWithKey(const QString& key) const;
    // The variants chosen for this copy of the article (an add-on of a
    // project carries the user's choice); empty for the article's defaults.
    KXArticleVariants selectedVariants() const { return mySelectedVariants; }
    void setSelectedVariants(const KXArticleVariants& variants) { mySelectedVariants = variants; }
    // A chosen "none" value (an add-on taken without its option) is not charged.
    bool selectedVariantIsNotAccountable() const;
    // The page counts a product of the article may have (the catalogue's
    // "pages" attribute, "24-96/2"); a single count of 24 when it names none.
    KXPageCountOrganization pageCountOrganization() const { return myPageCountOrganization; }
    void setPageCountOrganization(const KXPageCountOrganization& organization) { myPageCountOrganization = organization; }
    // Angle in whole degrees by which custom sizes start tilted.
    int tiltAngle() const { return myTiltAngle; }
    void setTiltAngle(int angle) { myTiltAngle = angle; }
    // How the cover is made, as bits: 4 linen and 8 leather take no printed
    // background; 0 is a printed cover. One of the bits 0x1E0 (32 for a wall
    // calendar) says the product opens with a title page of its own.
    int coverType() const { return myCoverType; }
    void setCoverType(int coverType) { myCoverType = coverType; }
    // Whether the cover is made in one of the ways of the mask.
    bool hasCoverType(int coverTypeMask) const { return (myCoverType & coverTypeMask) != 0; }
    KXAPMArticleConditions furtherConditions() const { return myFurtherConditions; }
    void setFurtherConditions(const KXAPMArticleConditions& conditions) { myFurtherConditions = conditions; }
    // Both pages of a double page are printed as one sheet (a duplex product).
    bool isDuplex() const { return myDuplex; }
    void setDuplex(bool duplex) { myDuplex = duplex; }
    // Extra pages the lab prints from PDFs of its own (calendar weeks,
    // agenda pages); none for most articles.
    KXProductionExtraPageGroupList extraProductionContents() const { return myExtraProductionContents; }
    void setExtraProductionContents(const KXProductionExtraPageGroupList& groups) { myExtraProductionContents = groups; }

    // How many photos a page of the product shows best when photos are
    // spread over many pages.
    double optimumFotosPerPage() const { return myOptimumFotosPerPage; }
    void setOptimumFotosPerPage(double fotos) { myOptimumFotosPerPage = fotos; }

    // Print sizes. A print is good from GOOD_PIXELS_PER_MM photo pixels per
    // millimetre of paper (about 250 dpi) and fair from half of it.
    static constexpr double GOOD_PIXELS_PER_MM = 10.0;
    static constexpr double FAIR_PIXELS_PER_MM = 5.0;
    // Width and height of the printed picture; empty when the catalogue
    // names none (products that are not single prints).
    QSizeF printSizeInMM() const { return myPrintSizeInMM; }
    // The point size new texts of the product start with: about one
    // point per ten millimetres of its shorter side (20 points for A4 and
    // for an article without a print size), within 10 to 40.
    int suitableFontSizeInPoints() const
    {
        const qreal shorter = qMin(myPrintSizeInMM.width(), myPrintSizeInMM.height());
        return shorter > 0 ? qBound(10, qRound(shorter / 10.5), 40) : 20;
    }
    // The name with what tells articles of one kind apart: its print size
    // ("Wandbild gerahmt 40 x 30 cm"); the name alone without one.
    QString describeClassification() const;
    void setPrintSizeInMM(const QSizeF& size) { myPrintSizeInMM = size; }
    // The page's printable width and height in millimetres (the print size).
    QSizeF usableSize() const { return myPrintSizeInMM; }
    // The size class of the page: its area in square millimetres on a
    // scale of halvings (A4 and A3 are one apart, both orientations of a
    // format are the same); 0 without a print size.
    int spaceMagnitude() const
    {
        const qreal area = myPrintSizeInMM.width() * myPrintSizeInMM.height();
        return area > 0 ? qRound(std::log2(area)) : 0;
    }
    // The pixels a good print of a page needs: the print size at
    // GOOD_PIXELS_PER_MM, rounded up. Every page of an article prints at
    // its one print size here, so the page type and index (-1: any) only
    // name the page asked about.
    QSize requiredPixelSize(const KXPageType& pageType, int pageIndex) const;
    // The quality of a print with that many photo pixels per millimetre;
    // Unknown when the number means nothing (no print size).
    KXQualityScale qualityOnScaleForPPMM(double pixelsPerMM) const;

    // Where theme content dropped on the page of the index goes (an index
    // among the product's pages): a photo book's cover takes none and hands
    // it to the first inner double page; elsewhere it stays where it fell.
    int contentDropRedirect(int pageIndex) const
    {
        return hasArticleClass(KXArticleClass(1)) && pageIndex == 0 ? 1 : pageIndex;
    }
    // Photo books grow and shrink by double pages in the editor.
    bool hasAddOrRemoveScenesButtons() const { return hasArticleClass(KXArticleClass(1)); }

    // How the pages of a double page lie: one page alone (simplex), side by
    // side (horizontal) or one above the other; duplex pages are printed on
    // both sides. A plain article is a book: two pages side by side.
    bool isSimplex() const { return mySimplex; }
    void setSimplex(bool simplex) { mySimplex = simplex; }
    bool hasHorizontalPages() const { return myHorizontalPages; }
    void setHorizontalPages(bool horizontal) { myHorizontalPages = horizontal; }
    // The shape of the article's pages: 1 portrait, 2 landscape, 4 square,
    // 8 tall panorama, 16 wide panorama; 0 when the catalogue says nothing.
    // The discount models the article is priced with for an order source
    // (bits: 512 photo pack, 1024 photo base package); none unless set.
    bool hasDiscountModel(const KXOrderSource& source, int model) const
    {
        return (myDiscountModels.value(source.toString()) & model) != 0;
    }
    void setDiscountModels(const KXOrderSource& source, int models) { myDiscountModels.insert(source.toString(), models); }
    int orientation() const { return myOrientation; }
    void setOrientation(int orientation) { myOrientation = orientation; }
    // The size of one page of the article's products in the model's page
    // units (tenths of a millimetre): its print size, else A4 (the books),
    // turned to its orientation (as written without one).
    QSizeF pageSize() const;

    // How many products one order of the article holds (cards come in sets).
    int productCount() const { return myProductCount; }
    void setProductCount(int count) { myProductCount = count; }
    // The kinds of design elements (jig types, mask) the article offers; all by default.
    bool supportsJigType(int jigTypeMask) const { return (mySupportedJigTypes & jigTypeMask) != 0; }
    void setSupportedJigTypes(int jigTypeMask) { mySupportedJigTypes = jigTypeMask; }
    // Whether design content may go on the page of the index; every page
    // takes it unless the article keeps it free.
    bool contentAllowedOnPage(int pageIndex) const { return !myPagesWithoutContent.contains(pageIndex); }
    void setPagesWithoutContent(const QList<int>& pageIndexes) { myPagesWithoutContent = pageIndexes; }
    // The product is printed in grey tones only (its image effects).
    bool productImageFXsAreGray() const { return myGray; }
    void setProductImageFXsGray(bool gray) { myGray = gray; }
    // The spot colours the article can be printed with; none for articles
    // without the spot-colour feature.
    QList<KXSpotColor> availableSpotColors() const { return mySpotColors; }
    void setAvailableSpotColors(const QList<KXSpotColor>& colors) { mySpotColors = colors; }
    bool spotColorFeatureAvailable() const { return !mySpotColors.isEmpty(); }
    // The price class of the add-on article that prints the spot colour.
    static QString spotColorPriceClass(const KXSpotColor& color) { return QStringLiteral("spotcolor-") + color.name(); }
    // What may be done with the backgrounds of the article's pages.
    bool canAlignBackgrounds() const { return myCanAlignBackgrounds; }
    bool canRotateBackgrounds() const { return myCanRotateBackgrounds; }
    bool fullBackgroundOnEachPage() const { return myFullBackgroundOnEachPage; }
    void setBackgroundAbilities(bool align, bool rotate, bool fullOnEachPage)
    {
        myCanAlignBackgrounds = align;
        myCanRotateBackgrounds = rotate;
        myFullBackgroundOnEachPage = fullOnEachPage;
    }

    // Ordering: the name in order.txt and the lines the article writes
    // there, its id attributes in order requests, whether the catalogue
    // still offers it and whether it can be ordered at a point of sale.
    QString orderTxtName() const { return myOrderTxtName.isEmpty() ? QString::number(myArticleId) : myOrderTxtName; }
    void setOrderTxtName(const QString& name) { myOrderTxtName = name; }
    // The format part of the order-text name: up to and including its
    // first "]" ("[10x15]" of "[10x15] Standard"), else the whole name.
    QString orderTxtHead() const;
    QStringList toOrderTxt() const;
    void toArtIdAttribute(QDomElement& element) const;
    void toIdAttribute(QDomElement& element) const { element.setAttribute(QStringLiteral("articleid"), myArticleId); }
    bool isOrderable() const { return myOrderable; }
    bool isOrderableViaPOS() const { return myOrderableViaPOS; }
    void setOrderingAbilities(bool orderable, bool viaPOS, bool expressable)
    {
        myOrderable = orderable;
        myOrderableViaPOS = viaPOS;
        myExpressable = expressable;
    }
    // Whether the article may be delivered with an express type other than 1.
    bool isExpressable() const { return myExpressable; }
    // A print whose width follows the photo (the whole photo is printed).
    bool allowsVariableWidth() const { return myVariableWidth; }
    void setAllowsVariableWidth(bool variable) { myVariableWidth = variable; }
    // A print that can be made with a coloured border (its class's border colour).
    bool canHaveBorderColor() const { return myBorderColor; }
    void setCanHaveBorderColor(bool can) { myBorderColor = can; }
    // The pixel figures of a print: the print size at GOOD_PIXELS_PER_MM;
    // the longest side the print may have, as a ratio to its shorter side
    // (3:2, 1.5, for a print whose width follows the photo, else the
    // print's own proportions) and in pixels; a print that can have a
    // border colour gets BORDER_WIDTH_MM of it. 0 without a print size.
    static constexpr double BORDER_WIDTH_MM = 3.0;
    QSizeF printSizeInPixel() const { return myPrintSizeInMM * GOOD_PIXELS_PER_MM; }
    double crop2To3Ratio() const;
    int maxLengthInPixel() const;
    int borderWidthInPixel() const;

    // The article of another class that comes closest to this one: the
    // same name after the class word, else the class's first by id.
    KXArticle findMostEquivalentArticle(const KXArticleClass& articleClass) const;
    // The shipping costs of a group (article class 0x80000) and the fee of
    // an express type (price class "express-<type>"); invalid when none.
    static KXArticle findTransferArticle(const KXShippingGroupId& group);
    static KXArticle findExpressArticle(const KXExpressKey& key);
    static KXArticle createFromExpressKey(const KXExpressKey& key) { return findExpressArticle(key); }
    // The article that prices choosing a shipment method; invalid for none.
    static KXArticle createFromShipmentMethodId(int shipmentMethodId);

    // What the content panes ask of the article: the proportions of one
    // page for their previews (width to height; 1 without a print size), the
    // template-group button of products with a design assistant, a second
    // storyboard, and how its pages are named (flags).
    double backgroundRatio() const
    {
        return myPrintSizeInMM.height() > 0 ? myPrintSizeInMM.width() / myPrintSizeInMM.height() : 1.0;
    }
    QSizeF optimumIconSizeSinglePage(int height) const { return QSizeF(height * backgroundRatio(), height); }
    // An icon of a page in the page's proportions whose longer side is
    // base; portrait articles (orientation 1) stand upright whichever way
    // the print size is written.
    QSize optimumIconSize(int base) const;
    bool showChangeDesignButton() const { return hasArticleClass(KXArticleClass(2)); }
    bool hasAssistant() const { return hasArticleClass(KXArticleClass(3)); }
    bool useTwoStoryBoards() const { return myTwoStoryBoards; }
    void setUseTwoStoryBoards(bool two) { myTwoStoryBoards = two; }
    bool putFullBackgroundOnEachPage() const { return myFullBackgroundOnEachPage; }
    int pageNamingStyle() const { return myPageNamingStyle; }
    void setPageNamingStyle(int style) { myPageNamingStyle = style; }

    bool operator<(const KXArticle& other) const { return myArticleId < other.myArticleId; }
    bool operator==(const KXArticle& other) const { return myArticleId == other.myArticleId; }
    bool operator!=(const KXArticle& other) const { return !(*this == other); }

private:
    int myArticleId = 0;
    QString myEditorName;
    KXArticleClass myArticleClass;
    int myShippingGroupId = 0;
    KXMoney myPrice;
    int myCheckerTypes = 0;
    QString myPriceClass;
    QList<int> myRequiredAddOns;
    QList<int> myAddOnFor;
    KXConfiguredArticleVariantList myVariants;
    int myTiltAngle = 0;
    KXPageCountOrganization myPageCountOrganization;
    int myCoverType = 0;
    KXAPMArticleConditions myFurtherConditions;
    bool mySimplex = false;
    bool myHorizontalPages = true;
    int myOrientation = 0;
    QHash<QString, int> myDiscountModels;
    bool myDuplex = false;
    int myProductCount = 1;
    int mySupportedJigTypes = ~0;
    QList<int> myPagesWithoutContent;
    bool myGray = false;
    QList<KXSpotColor> mySpotColors;
    bool myCanAlignBackgrounds = true;
    bool myCanRotateBackgrounds = true;
    bool myFullBackgroundOnEachPage = false;
    double myOptimumFotosPerPage = 3.0;
    QSizeF myPrintSizeInMM;
    QString myOrderTxtName;
    bool myOrderable = true;
    bool myOrderableViaPOS = true;
    bool myExpressable = true;
    bool myVariableWidth = false;
    bool myBorderColor = false;
    KXArticleVariants mySelectedVariants;
    bool myRequiresFotos = false;
    bool myTwoStoryBoards = false;
    int myPageNamingStyle = 0;
    KXProductionExtraPageGroupList myExtraProductionContents;
};
