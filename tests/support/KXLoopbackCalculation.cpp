/*
 * Works out the price answer for a cart. Positions are read from the request, priced from the
 * scenario or the article catalogue, and gathered into bills by shipping group, or into one bill
 * when the combined transfer applies. Coupons are redeemed once against the whole cart and then
 * spread over the bills. Each bill lists its positions, delivery offers and coupons before its
 * total is written. Amounts stay integer cents until they are turned into text.
 */
#include "KXLoopbackCalculation.h"

#include "KXArticleCatalogue.h"
#include "KXLoopbackCoupons.h"
#include "KXLoopbackScenario.h"

#include <algorithm>

#include <QDomNodeList>
#include <QMap>
#include <QRegularExpression>

namespace {
// An extra bought with a position; its quantity counts per single unit of that position, not for
// the position as a whole.
struct Part
{
    int articleId = 0;
    int quantity = 0;
    qint64 priceCents = 0;
};

struct Position
{
    int pos = 0;
    int articleId = 0;
    int quantity = 0;
    qint64 priceCents = 0;
    QList<Part> parts;
};

qint64 priceOf(const KXArticle& article, const KXLoopbackScenario& scenario)
{
    // A price set by the scenario for the article id overrides the catalogue's.
    return scenario.priceCents.value(article.articleId(), article.price().cents());
}

int transferModel(const QDomElement& request, const KXLoopbackScenario& scenario)
{
    QList<int> offered;
    for (QDomElement model = request.firstChildElement(QStringLiteral("transfer_model")); !model.isNull();
         model = model.nextSiblingElement(QStringLiteral("transfer_model")))
        offered << model.text().trimmed().toInt();
    // The scenario's model applies when the request names none or lists it among others. With
    // model 2 in the scenario and 1 and 3 in the request, the answer falls back to 1, the first
    // one offered.
    if (offered.isEmpty() || offered.contains(scenario.transferModel))
        return scenario.transferModel;
    return offered.first();
}

qint64 expressFee(int group, const KXLoopbackScenario::Express& express)
{
    // A fee of 0 or more is the scenario's own, so 0 means free. A negative one means the
    // catalogue decides: for type 2 it is the price of the first article of class "express-2" in
    // this shipping group, or 0 if there is none.
    if (express.feeCents >= 0)
        return express.feeCents;
    const QString priceClass = QStringLiteral("express-%1").arg(express.type);
    for (const KXArticle& article : KXArticleCatalogue::instance()->articles()) {
        if (article.priceClass() == priceClass && article.shippingGroupId().value() == group)
            return article.price().cents();
    }
    return 0;
}

// Every bill names when it ships: the scenario's express types, then the plain
// delivery (type 1) with an estimated date unless the scenario sets its own.
QList<KXLoopbackScenario::Express> offeredDeliveries(const KXLoopbackScenario& scenario, int group)
{
    QList<KXLoopbackScenario::Express> offered = scenario.expressTypes.value(group);
    const bool plainGiven = std::any_of(offered.cbegin(), offered.cend(),
                                        [](const KXLoopbackScenario::Express& express) { return express.type == 1; });
    if (!plainGiven) {
        KXLoopbackScenario::Express plain;
        plain.type = 1;
        plain.shippingDate = QDate::currentDate().addDays(KXLoopbackScenario::PLAIN_SHIPPING_DAYS);
        plain.feeCents = 0;
        offered.append(plain);
    }
    return offered;
}

// The parts are added to the unit price before multiplying: a price of 500 with one part of 100
// taken twice gives 700, and for quantity 3 the position costs 2100 cents.
qint64 positionCents(const Position& position)
{
    qint64 unitCents = position.priceCents;
    for (const Part& part : position.parts)
        unitCents += part.priceCents * part.quantity;
    return unitCents * position.quantity;
}

QList<KXLoopbackCoupons::Redeemed> redeemCoupons(const QDomElement& request, const QMap<int, QList<Position>>& bills,
                                                 const KXLoopbackScenario& scenario, KXLoopbackAnswer* answer)
{
    QStringList codes;
    for (QDomElement coupon = request.firstChildElement(QStringLiteral("coupon_campaign")); !coupon.isNull();
         coupon = coupon.nextSiblingElement(QStringLiteral("coupon_campaign")))
        codes << coupon.attribute(QStringLiteral("code"));
    QHash<int, int> quantities;
    qint64 cartCents = 0;
    for (const QList<Position>& positions : bills) {
        for (const Position& position : positions) {
            // The same article may stand in several positions or bills, so its quantities are
            // summed. Parts count towards the cart's value but not towards these quantities.
            quantities[position.articleId] += position.quantity;
            cartCents += positionCents(position);
        }
    }
    return KXLoopbackCoupons::redeem(codes, quantities, cartCents, scenario, answer);
}
}

// The express type the request asks for: its express fee names the express
// article, whose price class "express-N" says the type; 1 (standard) without.
static int requestedExpressType(const QDomElement& request)
{
    // Searches at any depth below the request, and only the first fee found decides.
    const QDomNodeList fees = request.elementsByTagName(QStringLiteral("express_fee"));
    if (fees.isEmpty())
        return 1;
    const KXArticle express =
        KXArticleCatalogue::instance()->article(fees.at(0).toElement().attribute(QStringLiteral("artid")).toInt());
    static const QRegularExpression typed(QStringLiteral("^express-(\\d+)$"));
    // Both ends of the pattern are anchored, so the whole class must fit: "express-12" gives 12,
    // while "express-2a" does not match and falls back to 1.
    const QRegularExpressionMatch match = typed.match(express.priceClass());
    return match.hasMatch() ? match.captured(1).toInt() : 1;
}

// Runs in three stages: read and price all positions, redeem the coupons, write the bills. The
// first stage must be complete before the second, because the coupons need the whole cart's
// quantities and value.
KXLoopbackAnswer KXLoopbackCalculation::answer(const QDomElement& request, const KXLoopbackScenario& scenario)
{
    KXLoopbackAnswer answer(request.tagName());
    QMap<int, QList<Position>> bills;
    for (QDomElement element = request.firstChildElement(QStringLiteral("orderposition")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("orderposition"))) {
        Position position;
        position.pos = element.attribute(QStringLiteral("pos")).toInt();
        position.articleId = element.attribute(QStringLiteral("artid")).toInt();
        position.quantity = element.attribute(QStringLiteral("quantity")).toInt();
        const KXArticle article = KXArticleCatalogue::instance()->article(position.articleId);
        // One unknown article fails the whole calculation. Nothing has been added to the content
        // yet, so the answer carries only the error.
        if (!article.isValid()) {
            answer.setError(KXLoopbackAnswer::REQUEST_FAULT, 1, QStringLiteral("Unbekannter Artikel %1").arg(position.articleId));
            return answer;
        }
        position.priceCents = priceOf(article, scenario);
        const QDomElement parts = element.firstChildElement(QStringLiteral("parts"));
        for (QDomElement part = parts.firstChildElement(QStringLiteral("part")); !part.isNull();
             part = part.nextSiblingElement(QStringLiteral("part"))) {
            // Other kinds of parts are left out of both the price and the answer.
            if (part.attribute(QStringLiteral("type")) != QLatin1String("supplement"))
                continue;
            const int supplementId = part.attribute(QStringLiteral("artid")).toInt();
            const KXArticle supplement = KXArticleCatalogue::instance()->article(supplementId);
            if (!supplement.isValid()) {
                answer.setError(KXLoopbackAnswer::REQUEST_FAULT, 1, QStringLiteral("Unbekannter Artikel %1").arg(supplementId));
                return answer;
            }
            position.parts << Part{supplement.articleId(), part.attribute(QStringLiteral("quantity")).toInt(),
                                   priceOf(supplement, scenario)};
        }
        // The group comes from the catalogue article, not from the request. Positions of one group
        // land in one bill even if others stand between them, and the map's order makes the bills
        // follow ascending group numbers.
        bills[article.shippingGroupId().value()] << position;
    }
    const int transfer = transferModel(request, scenario);
    // A negative combined fee switches the single bill off, so model 2 then still yields one bill
    // per group.
    const bool combined = transfer == 2 && scenario.combinedTransferFeeCents >= 0;
    if (combined) {
        // One bill for all groups, named by the null group.
        QList<Position> all;
        for (const QList<Position>& positions : qAsConst(bills))
            all << positions;
        bills = {{0, all}};
    }
    // Takes the answer too, so a coupon's rejection can be noted there while the calculation goes
    // on and the bills are still written.
    QList<KXLoopbackCoupons::Redeemed> coupons = redeemCoupons(request, bills, scenario, &answer);
    for (auto bill = bills.cbegin(); bill != bills.cend(); ++bill) {
        QDomElement billElement = answer.addContentElement(QStringLiteral("bill"));
        qint64 total = 0;
        for (const Position& position : bill.value()) {
            QDomElement element = billElement.ownerDocument().createElement(QStringLiteral("position"));
            // The same sum as in positionCents(), which gives the coupons their cart value. Both
            // have to change together, or coupons would be judged by another amount than the one
            // billed.
            qint64 unitCents = position.priceCents;
            for (const Part& part : position.parts) {
                QDomElement partElement = billElement.ownerDocument().createElement(QStringLiteral("part"));
                partElement.setAttribute(QStringLiteral("artid"), part.articleId);
                partElement.setAttribute(QStringLiteral("quantity"), part.quantity);
                partElement.setAttribute(QStringLiteral("price"), KXLoopbackScenario::moneyText(part.priceCents));
                element.appendChild(partElement);
                unitCents += part.priceCents * part.quantity;
            }
            const qint64 sum = unitCents * position.quantity;
            element.setAttribute(QStringLiteral("pos"), position.pos);
            element.setAttribute(QStringLiteral("artid"), position.articleId);
            element.setAttribute(QStringLiteral("quantity"), position.quantity);
            element.setAttribute(QStringLiteral("price"), KXLoopbackScenario::moneyText(position.priceCents));
            element.setAttribute(QStringLiteral("sum"), KXLoopbackScenario::moneyText(sum));
            billElement.appendChild(element);
            total += sum;
        }
        // The combined bill has key 0, so its deliveries are looked up under group 0. The fees are
        // only listed as offers and do not enter the total.
        for (const KXLoopbackScenario::Express& express : offeredDeliveries(scenario, bill.key())) {
            QDomElement element = billElement.ownerDocument().createElement(QStringLiteral("express"));
            element.setAttribute(QStringLiteral("id"), express.type);
            element.setAttribute(QStringLiteral("shipping_date"), express.shippingDate.toString(Qt::ISODate));
            element.setAttribute(QStringLiteral("fee"), KXLoopbackScenario::moneyText(expressFee(bill.key(), express)));
            billElement.appendChild(element);
        }
        // Each redeemed coupon goes to the first bill holding a product it is valid for.
        for (auto coupon = coupons.begin(); coupon != coupons.end();) {
            // A coupon without article ids suits any position. Only the positions' own articles
            // are compared, not their parts.
            const bool fits = std::any_of(bill.value().cbegin(), bill.value().cend(), [&](const Position& position) {
                return coupon->articleIds.isEmpty() || coupon->articleIds.contains(position.articleId);
            });
            if (!fits) {
                ++coupon;
                continue;
            }
            QDomElement element = billElement.ownerDocument().createElement(QStringLiteral("coupon"));
            element.setAttribute(QStringLiteral("code"), coupon->code);
            element.setAttribute(QStringLiteral("value"), KXLoopbackScenario::moneyText(coupon->valueCents));
            billElement.appendChild(element);
            // The deduction is capped so that the total never drops below zero: a coupon of 500 on
            // a total of 300 leaves 0, though the element above still shows the full 500.
            total -= qMin(coupon->valueCents, total);
            // erase() already returns the next coupon, hence the loop header has no increment.
            // Removing it here keeps later bills from deducting it again.
            coupon = coupons.erase(coupon);
        }
        // Added after the coupons, so they cannot reduce the fee: goods of 300, a coupon of 500
        // and a fee of 199 give a total of 199.
        if (combined) {
            billElement.setAttribute(QStringLiteral("transfer_fee"),
                                     KXLoopbackScenario::moneyText(scenario.combinedTransferFeeCents));
            total += scenario.combinedTransferFeeCents;
        }
        billElement.setAttribute(QStringLiteral("group"), bill.key());
        billElement.setAttribute(QStringLiteral("total"), KXLoopbackScenario::moneyText(total));
        billElement.setAttribute(QStringLiteral("transfer_model"), transfer);
        billElement.setAttribute(QStringLiteral("express_type"), requestedExpressType(request));
    }
    if (scenario.riskyCart)
        answer.content().setAttribute(QStringLiteral("risky_cart"), 1);
    // Always a content element, even without positions: a calculation
    // without bills is the client's to reject.
    answer.content();
    return answer;
}
