#pragma once

#include <QString>

// The fixed words of bills (headers, footer labels, page-count suffixes,
// photo-pack words, the newsletter offer) and the object names of the
// widgets that show them, so that one word reads the same everywhere.
class KXBillRendererTextResource
{
public:
    enum KXBillRendererTextResourceType {
        NONE = 0,
        ORDER_VALUE = 1,
        COUPON_VALUE,
        SALES_TAX,
        PROV_SALES_TAX,
        TOTAL_VALUE,
        INCL_TAX,
        PAYMENT_TYPE,
        PAGE_COUNT,
        NEWSLETTER,
        ACCEPT_NEWSLETTER,
        NEWSLETTER_BENEFITS,
        CANCEL_NEWSLETTER,
        PAYMENT_FEE,
        TRANSFER_FEE,
        EXPRESS_FEE,
        SUBTOTAL,
        BILLSUM,
        PRODUCT_HEADER,
        AMOUNT_HEADER,
        UNITPRICE_HEADER,
        TOTAL_HEADER,
        UNIT_TRANSFER_FEE,
        SHIPMENT_FEE,
        BASE_PRICE,
        PAGE_COUNT_DESCRIPTION,
        ORDER_CONFIRMATION,
        ORDER_NUMBER,
        FOTOPACK_BASEPRICE,
        FOTOPACK_ADDITIONAL_FOTOS,
        FOTOPACK_UNITNAME,
        FORMAT_HEADER,
        PRICE,
        TOTAL_PRICE
    };

    KXBillRendererTextResource() = default;
    KXBillRendererTextResource(KXBillRendererTextResourceType type) : myType(type) {}
    // Callers that keep a type as a number; values without a text name none.
    explicit KXBillRendererTextResource(int type) : myType(static_cast<KXBillRendererTextResourceType>(type)) {}

    KXBillRendererTextResourceType type() const { return myType; }
    bool isValid() const { return myType != NONE; }
    bool operator==(const KXBillRendererTextResource& other) const { return myType == other.myType; }
    bool operator!=(const KXBillRendererTextResource& other) const { return myType != other.myType; }

    // The German text; "%1" is filled with the number only for the page
    // counts (PAGE_COUNT, PAGE_COUNT_DESCRIPTION). Callers without a number pass -1.
    QString text(int number = -1) const { return text(myType, number); }
    static QString text(KXBillRendererTextResourceType type, int number);
    static bool textRequiresPageNumber(KXBillRendererTextResourceType type);
    // The object name of a widget showing the word; empty for no type.
    QString objectName() const;

private:
    KXBillRendererTextResourceType myType = NONE;
};

using KXBillRendererTextResourceType = KXBillRendererTextResource::KXBillRendererTextResourceType;
