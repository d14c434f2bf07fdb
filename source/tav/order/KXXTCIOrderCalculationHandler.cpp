/*
 * Builds an XML request that describes the cart, sends it and keeps the priced answer in the cart.
 * sendOrderCalculationRequest drives the run: it clears temporary data, has the header and body
 * built, waits for the controller and then either stores or clears the cart's result. The cart is
 * a shared singleton, so each run replaces the calculation that later steps read.
 */
#include "KXXTCIOrderCalculationHandler.h"

#include "KXAPMStatus.h"
#include "KXNetworkingActionOrderCalculationRequest.h"
#include "KXNetworkingController.h"
#include "KXOrderCalculationResult.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXXTCIRequestBuilder.h"

#include <QCoreApplication>
#include <QHash>

namespace {
// Joins the three class bits 0x8000, 0x10000 and 0x20000.
const KXArticleClass CALCULATION_FOTO_PRINT_CLASSES(0x38000);
const int UNUSABLE_CALCULATION = 5013;
}

KXNetworkingError KXXTCIOrderCalculationHandler::sendOrderCalculationRequest(const KXAPMStatus& status, bool silent,
                                                                             const QStringList& couponCodes)
{
    KXOrderGroup* cart = KXOrderGroup::instance();
    cart->clearTemporaryData();
    const QString request = buildOrderCalculationRequest(status, couponCodes);
    KXNetworkingController controller(new KXNetworkingActionOrderCalculationRequest(
        request, QCoreApplication::translate("KXXTCIOrderCalculationHandler", "Bestellung berechnen...")));
    if (silent)
        controller.runSilent();
    else
        controller.run();
    KXNetworkingError error = controller.error();
    // The result is built from the answer even when an error was reported, since a coupon error
    // may still come with usable prices.
    KXOrderCalculationResult result(status, controller.result().contentNode());
    // Has to happen before the result is stored, so that the cart's result knows of the rejected
    // coupon. The error is still returned to the caller in that case.
    if (error.isCouponError())
        result.markCouponAsDefective(error.defectiveCouponCode());
    if (result.isValid()) {
        cart->setOrderCalculationResult(result);
    } else {
        // Prices of an earlier run must not stay behind as if they belonged to the present cart.
        cart->clearOrderCalculationResult();
        // Its words name what went wrong (a server fault, a redirect, no
        // answer); only an answer that came whole and is of no use has
        // the unusable calculation's own.
        const QString cause = error.errorOccurred() ? error.errorMessage() : QString();
        error.raise(UNUSABLE_CALCULATION, cause, QString(), 0);
    }
    return error;
}

QString KXXTCIOrderCalculationHandler::buildOrderCalculationRequest(const KXAPMStatus& status,
                                                                    const QStringList& couponCodes)
{
    KXOrderGroup* cart = KXOrderGroup::instance();
    // Brings the cart up to date before its shipping group and articles are read below.
    cart->internalUpdate();
    const QString name = QStringLiteral("orderfamilycalculation_request");
    QDomDocument document = KXXTCIRequestBuilder::buildDocument(name);
    QDomElement root = document.createElement(name);
    document.appendChild(root);
    buildOrderCalculationHeader(root, cart->shippingGroupIdForTransmission(), status, couponCodes);
    buildOrderCalculationBody(root, status);
    return document.toString(1);
}

void KXXTCIOrderCalculationHandler::buildOrderCalculationHeader(QDomElement& root,
                                                                const KXShippingGroupId& shippingGroupId,
                                                                const KXAPMStatus& status,
                                                                const QStringList& couponCodes) const
{
    KXXTCIRequestBuilder::buildSessionIDElement(root);
    // Two elements of the same name are written on purpose of the request's form, one with the
    // value 1 and one with 2.
    buildDomElement(root, QStringLiteral("transfer_model"), QString::number(1));
    buildDomElement(root, QStringLiteral("transfer_model"), QString::number(2));
    KXXTCIRequestBuilder::buildDiscountTypeElements(root);
    buildOrderHeaderBase(root, shippingGroupId, status, false);
    buildOrderHeaderExpressFee(root, shippingGroupId);
    buildOrderHeaderCoupon(root, couponCodes);
    addAttribute(root, QStringLiteral("shipping_times_enabled"), 1);
}

void KXXTCIOrderCalculationHandler::buildOrderCalculationBody(QDomElement& root, const KXAPMStatus& status) const
{
    const KXOrderGroup* cart = KXOrderGroup::instance();
    // Duplicates removed by article id; the order of the visit is the hash's.
    QHash<int, KXArticle> distinct;
    for (const KXArticle& article : cart->orderedArticles())
        distinct.insert(article.articleId(), article);
    // Runs on across all articles and grows only when an element is written, so the numbers have
    // no gaps.
    int position = 0;
    for (const KXArticle& article : distinct) {
        const KXOrderItemList positions = cart->orderItemsForArticle(article);
        if (article.hasArticleClass(CALCULATION_FOTO_PRINT_CLASSES)) {
            // Photo prints of one article are sent as a single position with their total: amounts
            // of 2, 5 and 3 become one element with 10, built by the first of them. A total of 0
            // writes nothing and uses no number.
            const int sum = positions.totalAmount();
            if (sum > 0 && !positions.isEmpty()) {
                positions.first()->buildXTCIForOrderCalculation(root, position, status, sum);
                ++position;
            }
            continue;
        }
        // Other articles get one element for each cart position, without adding up amounts.
        for (KXOrderItem* item : positions) {
            item->buildXTCIForOrderCalculation(root, position, status);
            ++position;
        }
    }
}

void KXXTCIOrderCalculationHandler::buildOrderHeaderCoupon(QDomElement& root, const QStringList& couponCodes) const
{
    // Each code goes to the inherited overload for a single code, which the using declaration in
    // the class keeps visible beside this one.
    for (const QString& code : couponCodes)
        buildOrderHeaderCoupon(root, code);
}
