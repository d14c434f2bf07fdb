/*
 * Prices and describes cart positions from a bill, building on the base class for the wording.
 * Each order item is paired with its bill position; sortedAddOns gathers what belongs to the item,
 * and findBillPosition gives each of those articles its price. The price strings and the part
 * lines both go through these two, so they work on the same add-ons. Photo base packages take
 * their own way through nearly every step, as their price covers a set of photos rather than one
 * piece. The long photo order texts start from the bill's positions instead and need no order
 * item.
 */
#include "KXBillRendererAPM.h"

#include "KXAPMBill.h"
#include "KXArticleList.h"
#include "KXBillRendererTextResource.h"
#include "KXItemFoto.h"
#include "KXItemPrintFun.h"
#include "KXModel.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXProjectIdentifier.h"

const QString KXBillRendererAPM::LINEBREAK = QStringLiteral("<br>");

namespace {

// Supplements and slipcases are listed as price parts.
const KXArticleClass APM_ADD_ON_PART_CLASSES(0x1fffc04000LL);
// A hint to reach the next level shows from 70 % of its first photo count.
constexpr double NEXT_LEVEL_HINT_SHARE = 0.7;

QString apmMoney(const KXMoney& amount) { return amount.fullText(true, true, false); }

// tr() replaces %n with the number and picks the plural form; a %1 in the text is left for the
// caller to fill.
QString pluralText(const char* text, const char* disambiguation, int n)
{
    return KXBillRendererAPM::tr(text, disambiguation, n);
}

// Passed to tr() as the disambiguation, which is part of the key of a translation, so changing
// this text can detach existing translations.
const char* const PLURAL_NOTE = "Achtung plural!!! ggf. eine mehrfache Übersetzung nötig.";

} // namespace

KXBillRendererAPM::KXBillRendererAPM(const KXAPMBill* bill) : myBill(bill) {}

// Null without a bill or when the bill does not list the article; callers treat that as an article
// without a price of its own.
const KXAPMBillPosition* KXBillRendererAPM::findBillPosition(const KXArticle& article) const
{
    return myBill ? myBill->findBillPosition(article) : nullptr;
}

QString KXBillRendererAPM::createNameString(const KXAPMBillPosition* position, const KXOrderItem* item) const
{
    return KXBillRenderer::createNameString(item, position->discountModel());
}

// The number that the unit price is multiplied by and that counts as the position's amount. A
// print position with 30 photos and quantity 1 gives 30; with a photo count of 0 it falls back to
// the quantity. Other articles use the amount of the order item.
int KXBillRendererAPM::amount(const KXAPMBillPosition* position, const KXOrderItem* item) const
{
    if (position->discountModel() == DISCOUNT_MODEL_FOTO_BASE_PACKAGE)
        return position->numberOfFotos();
    // A print position is one order of all prints of its format: its
    // quantity is that one order, its photo count the prints.
    if (item->article().hasArticleClass(KXItemFoto::PHOTO_PRINT_CLASSES))
        return position->numberOfFotos() > 0 ? position->numberOfFotos() : position->quantity();
    return int(item->amount());
}

// Returns the item's own add-ons and, for a project bundled with a slipcase, those of the slipcase
// followed by the slipcase itself. For project P with slipcase S, the inner call for S finds P as
// partner, which is no slipcase, and returns only S's own add-ons.
KXOrderStatisticList KXBillRendererAPM::sortedAddOns(const KXOrderItem* item) const
{
    KXOrderStatisticList addOns = item->orderedItem() ? item->orderedItem()->sortedAddOns() : KXOrderStatisticList();
    const KXProjectIdentifier bundled = item->bundledProjectIdentifier();
    if (!bundled.isValid())
        return addOns;
    const KXOrderItem* partner = KXOrderGroup::instance()->findOrderItem(bundled);
    // The project and its slipcase point at each other; only the slipcase
    // side adds, so the recursion ends at the project.
    if (partner && partner != item && partner->hasArticleClass(SLIPCASE_CLASS)) {
        KXOrderStatistic slipcase;
        // One slipcase for each copy of the project; the total price multiplies it by the amount
        // later.
        slipcase.insert(partner->article(), 1);
        const KXOrderStatistic partnerAddOns = sortedAddOns(partner).uniteSortedAddOns();
        if (!partnerAddOns.isEmpty())
            addOns << partnerAddOns;
        addOns << slipcase;
    }
    return addOns;
}

// Sums offer and regular price side by side over the item and its add-ons. With a product at 20
// instead of 25 and two add-ons at 3 without a regular price, the offer is 20 + 6 = 26 and the
// regular price 25 + 6 = 31. Using the offer price where no regular one exists keeps such add-ons
// from making the regular sum too low.
KXBillRendererAPM::UnitPrices KXBillRendererAPM::calculateUnitPrices(const KXAPMBillPosition* position,
                                                                    const KXOrderItem* item) const
{
    // The regular price of a term is its offer price where it has none.
    auto regular = [](const KXAPMBillPosition* p) {
        return p->nonOfferUnitPrice().hasPrice() ? p->nonOfferUnitPrice() : p->unitPrice();
    };
    UnitPrices prices{position->unitPrice(), regular(position)};
    for (const KXOrderStatistic& statistic : sortedAddOns(item)) {
        for (const KXArticle& article : statistic.articles()) {
            // An article without a bill position adds nothing to either sum. Every add-on with a
            // position counts here, whereas describeAddOns lists only what passes the
            // APM_ADD_ON_PART_CLASSES filter.
            if (const KXAPMBillPosition* addOn = findBillPosition(article)) {
                const int count = statistic.countItems(article, 0);
                prices.offer = prices.offer + addOn->unitPrice() * count;
                prices.regular = prices.regular + regular(addOn) * count;
            }
        }
    }
    return prices;
}

KXMoney KXBillRendererAPM::calculateUnitPrice(const KXAPMBillPosition* position, const KXOrderItem* item) const
{
    return calculateUnitPrices(position, item).offer;
}

KXMoney KXBillRendererAPM::calculateTotalPrice(const KXAPMBillPosition* position, const KXOrderItem* item) const
{
    const KXMoney unit = calculateUnitPrice(position, item);
    // The price of a base package already covers its photos. amount() returns the photo count
    // here, so multiplying would charge a package of 40 photos 40 times.
    if (position->discountModel() == DISCOUNT_MODEL_FOTO_BASE_PACKAGE)
        return unit;
    return unit * amount(position, item);
}

KXMoney KXBillRendererAPM::calculateUnitNonOfferPrice(const KXAPMBillPosition* position, const KXOrderItem* item) const
{
    return calculateUnitPrices(position, item).regular;
}

// Empty for a base package, which has no price per piece to show; createFotoBasePackageString
// explains its price instead.
QString KXBillRendererAPM::createUnitPriceString(const KXAPMBillPosition* position, const KXOrderItem* item) const
{
    if (position->discountModel() == DISCOUNT_MODEL_FOTO_BASE_PACKAGE)
        return QString();
    const UnitPrices prices = calculateUnitPrices(position, item);
    return KXBillRenderer::createUnitPriceString(prices.offer, prices.regular);
}

QString KXBillRendererAPM::createTotalPriceString(const KXAPMBillPosition* position, const KXOrderItem* item) const
{
    return apmMoney(calculateTotalPrice(position, item));
}

QString KXBillRendererAPM::createPartsDescriptionString(const KXAPMBillPosition* position,
                                                        const KXOrderItem* item) const
{
    if (position->discountModel() == DISCOUNT_MODEL_FOTO_BASE_PACKAGE)
        return createFotoBasePackageString(position);
    return createAddOnsDescriptionString(position, item);
}

// The base price line comes first, then the add-ons in the order of sortedAddOns. For an item that
// is no project the cast gives null, which drops the base price line but still lists the add-ons.
QString KXBillRendererAPM::createAddOnsDescriptionString(const KXAPMBillPosition* position,
                                                         const KXOrderItem* item) const
{
    const auto* projectItem = qobject_cast<const KXItemPrintFun*>(item->orderedItem());
    return (describeProduct(projectItem, position) + describeAddOns(projectItem, item)).join(LINEBREAK);
}

QStringList KXBillRendererAPM::describeProduct(const KXItemPrintFun* item, const KXAPMBillPosition* position) const
{
    return KXBillRenderer::describeProduct(item, position->unitPrice());
}

QStringList KXBillRendererAPM::describeAddOns(const KXItemPrintFun* projectItem, const KXOrderItem* item) const
{
    QStringList lines;
    for (const KXOrderStatistic& statistic : sortedAddOns(item)) {
        for (const KXArticle& article : statistic.articles().filter(APM_ADD_ON_PART_CLASSES, true))
            lines << describeAddOn(projectItem, article, statistic.countItems(article, 0));
    }
    return lines;
}

// Gives one line or none: an add-on without a bill position is left out, as it has no price to
// show.
QStringList KXBillRendererAPM::describeAddOn(const KXItemPrintFun* projectItem, const KXArticle& article,
                                             int count) const
{
    const KXAPMBillPosition* position = findBillPosition(article);
    if (!position)
        return QStringList();
    return QStringList(createAddOnDescriptionString(projectItem, article, position->unitPrice(), count));
}

// Explains the price in one of three ways, with bulk pricing tested first whatever the level. Bulk
// gives one line with all photos at the level's price, and level 1 one line with the package and
// the total. A higher level gives two lines: with a base package of 10 and 25 photos, the base
// price for 10, then 15 further photos at the level's price. An invalid limit that fits none of
// these yields an empty string.
QString KXBillRendererAPM::createFotoBasePackageString(const KXAPMBillPosition* position) const
{
    const KXDiscountLimit limit = position->discountLimit();
    const QString basePrice = KXBillRendererTextResource(KXBillRendererTextResource::FOTOPACK_BASEPRICE).text();
    QStringList lines;
    if (limit.wasBulkModel() || limit.isBulkModel()) {
        lines << formatPart(position->numberOfFotos() * position->quantity(),
                            KXBillRendererTextResource(KXBillRendererTextResource::FOTOPACK_UNITNAME).text(),
                            position->priceValue(limit.discountLevel()).price, true);
    } else if (limit.discountLevel() == 1) {
        lines << basePrice.arg(QString::number(limit.upperLimit()), apmMoney(position->totalPrice()));
    } else if (limit.isValid()) {
        const KXAPMPriceValue base = position->priceValue(1);
        const KXAPMPriceValue level = position->priceValue(limit.discountLevel());
        lines << basePrice.arg(QString::number(base.upperLimit), apmMoney(base.price));
        // These are photos, not pieces, so the count is written without the "x".
        lines << formatPart(position->numberOfFotos() - base.upperLimit,
                            KXBillRendererTextResource(KXBillRendererTextResource::FOTOPACK_ADDITIONAL_FOTOS).text(),
                            level.price, false);
    }
    return lines.join(LINEBREAK);
}

// The price comes from the article itself, not from a bill position, so this also works without a
// bill.
QString KXBillRendererAPM::createAddOnNameString(const KXArticle& article) const
{
    return tr("%1 für %2").arg(article.name().toHtmlEscaped(), article.price().fullText(true, false, false));
}

// Returns bare table rows, one for each valid position, so the caller supplies the surrounding
// table. Without a bill, or for classes that include no photo prints, the result is empty.
QString KXBillRendererAPM::renderLongFotoOrderDescription(const KXArticleClass& articleClass) const
{
    if (!myBill || !articleClass.intersects(KXItemFoto::PHOTO_PRINT_CLASSES))
        return QString();
    QString rows;
    for (const KXAPMBillPosition& position : myBill->sortedBillPositions(articleClass)) {
        if (!position.isValid())
            continue;
        // The markers are out of order because %4, the price explanation, sits inside the first
        // cell. The values are passed by number and filled in by one arg() call, so a percent sign
        // in a product name does no harm.
        rows += QStringLiteral("<tr><td style=\"text-align: left;\">%1<table style=\"margin-left: 10px; "
                               "margin-bottom: 10px;\"><tr><td style=\"white-space: nowrap;\">%4</td></tr></table>"
                               "</td><td style=\"text-align: center;\">%2</td><td style=\"text-align: right;\">%3</td></tr>")
                    .arg(position.product().editorName().toHtmlEscaped(),
                         QString::number(position.quantity() * position.numberOfFotos()),
                         apmMoney(position.totalPrice()), createFotoBasePackageString(&position));
    }
    return rows;
}

// Collects the hints in the order of the bill's positions; a position without a hint leaves no
// empty entry.
QStringList KXBillRendererAPM::renderLongFotoOrderDiscountDescriptions(const KXArticleClass& articleClass) const
{
    QStringList hints;
    if (!myBill)
        return hints;
    for (const KXAPMBillPosition& position : myBill->sortedBillPositions(articleClass)) {
        if (!position.isValid())
            continue;
        const QString hint = discountHint(position);
        if (!hint.isEmpty())
            hints << hint;
    }
    return hints;
}

// Picks at most one hint, and the order of the tests decides which. With an upper limit of 49 the
// threshold is 50 * 0.7 = 35: from 35 to 49 photos the hint names the next level from 50, while
// below 35 only level 2 gets a text, the one explaining its price. Bulk positions get none.
QString KXBillRendererAPM::discountHint(const KXAPMBillPosition& position)
{
    const KXDiscountLimit limit = position.discountLimit();
    const int upper = limit.upperLimit();
    const int n = position.numberOfFotos();
    const KXAPMPriceValue base = position.priceValue(1);
    // Stays a fraction: an upper limit of 24 gives 17.5, so the hint starts at 18 photos.
    const double threshold = (upper + 1) * NEXT_LEVEL_HINT_SHARE;
    if (limit.isFotoBasePackageLimit())
        return pluralText("Im Grundpreis sind bis zu %n Fotos inklusive (gilt pro Format).", PLURAL_NOTE, upper);
    if (limit.isBulkModel())
        return QString();
    // With a base package of 10 photos the text names the base price of 10 and the single price
    // from 11. The second sentence is translated on its own because each number needs its own
    // plural form.
    if (limit.discountLevel() == 2 && threshold > n)
        return pluralText("Ihr Preis beinhaltet den Grundpreis von %n Fotos <br>%1", PLURAL_NOTE, base.upperLimit)
            .arg(pluralText("sowie den Einzel-Bilderpreis ab %n Fotos (gilt pro Format).", "Achtung plural!!!",
                            base.upperLimit + 1));
    if (threshold <= n && n <= upper) {
        if (limit.discountLevel() <= 2)
            return pluralText("Profitieren Sie von unserem Vorteilspreis<br>ab %n Fotos (gilt pro Format).",
                              PLURAL_NOTE, upper + 1);
        return pluralText("Profitieren Sie von unserem Aktionspreis<br>ab %n Fotos (gilt pro Format).", PLURAL_NOTE,
                          upper + 1);
    }
    return QString();
}
