#pragma once

#include "KXEnumWrapper.h"

#include <QString>

// The types of the bill words; a base of its wrapper, so that callers name a
// type as KXBillRendererTextResource::BILLSUM.
struct KXBillRendererTextResourceTypes {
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
};

template <>
struct KXEnumNames<KXBillRendererTextResourceTypes::KXBillRendererTextResourceType>
{
    // The words have no names of their own: the table stays empty.
    static void fill(KXEnumToStringTable<KXBillRendererTextResourceTypes::KXBillRendererTextResourceType>&) {}
};

// The fixed words of bills (headers, footer labels, page-count suffixes,
// photo-pack words, the newsletter offer) and the object names of the
// widgets that show them, so that one word reads the same everywhere.
class KXBillRendererTextResource : public KXBillRendererTextResourceTypes,
                                   public KXEnumWrapper<KXBillRendererTextResourceTypes::KXBillRendererTextResourceType>
{
public:
    KXBillRendererTextResource() : KXEnumWrapper(NONE) {}
    KXBillRendererTextResource(KXBillRendererTextResourceType type) : KXEnumWrapper(type) {}
    // Callers that keep a type as a number; values without a text name none.
    explicit KXBillRendererTextResource(int type) : KXEnumWrapper(fromValue(type)) {}
    // From a name of the wrapper's table, which holds none: always no type.
    explicit KXBillRendererTextResource(const QString& name) : KXEnumWrapper(decode(name)) {}

    KXBillRendererTextResourceType type() const { return toEnum(); }
    bool isValid() const { return value() != NONE; }
    // Adds nothing to the wrapper's (empty) name table.
    static void fillTable(KXEnumToStringTable<KXBillRendererTextResourceType>*) {}

    // The German text; "%1" is filled with the number only for the page
    // counts (PAGE_COUNT, PAGE_COUNT_DESCRIPTION). Callers without a number pass -1.
    QString text(int number = -1) const { return text(type(), number); }
    static QString text(KXBillRendererTextResourceType type, int number);
    static bool textRequiresPageNumber(KXBillRendererTextResourceType type);
    // The object name of a widget showing the word; empty for no type.
    QString objectName() const;
};

using KXBillRendererTextResourceType = KXBillRendererTextResource::KXBillRendererTextResourceType;
