#pragma once

#include "KXMoney.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>

class KXArticle;
class KXItemPrintFun;
class KXOrderItem;

// The snippets that both bill renderers show for a cart position (name,
// description, price parts, unit price with the regular price struck
// through), whatever priced it. Every snippet is rich text: data values
// (the user's project title among them) are escaped on their way in, only
// the renderer's own markup stays markup.
class KXBillRenderer : public QObject
{
    Q_OBJECT

public:
    // Discount models of bill positions.
    static constexpr int DISCOUNT_MODEL_FOTOPACK = 512;
    static constexpr int DISCOUNT_MODEL_FOTO_BASE_PACKAGE = 1024;
    // Slipcases: cart items of their own, each bound to a project.
    static constexpr qint64 SLIPCASE_CLASS = 0x4000;
    // Products whose base price covers a page count that the bill names.
    static constexpr qint64 PAGE_COUNT_CLASSES = 0x1001;

    // The hint at the expected shipping date; empty without a date.
    static QString createShippingDateHint(const QDate& shippingDate);

    // The unit price, the regular price struck through behind it when it differs.
    QString createUnitPriceString(const KXMoney& unitPrice, const KXMoney& nonOfferUnitPrice) const;
    // "<count>x <name> für <price>" in one non-breaking line; the "x" only
    // with the flag (pieces), not for a number of photos.
    QString formatPart(int count, const QString& name, const KXMoney& price, bool pieces) const;
    QString createAddOnDescriptionString(const KXItemPrintFun* item, const KXArticle& article, const KXMoney& price,
                                         int count) const;
    QString createNameString(const KXOrderItem* item, int discountModel) const;
    // Lines joined with "<br>"; empty when there is nothing to say.
    QString createDescriptionString(const KXOrderItem* item) const;
    // The base price line of a designed product, with the pages it covers
    // for books; no line without a project item.
    QStringList describeProduct(const KXItemPrintFun* projectItem, const KXMoney& price) const;

protected:
    explicit KXBillRenderer(QObject* parent = nullptr) : QObject(parent) {}
};
