/*
 * Builds the HTML page shown after an order was sent. render walks through the bills of the cart
 * and writes a section for each transmitted shipping group, followed once by addresses, order date
 * and thanks. The small table helpers insert their content as markup, so plain data has to be
 * escaped before it reaches them. Building the page also has a lasting effect: render finally
 * stores order id and shipping date in the project registry for the designed products of the
 * groups that were sent.
 */
#include "KXOrderRendererOrderConfirmation.h"

#include "KXAppearanceConfig.h"
#include "KXBillRendererOCR.h"
#include "KXBillRendererTextResource.h"
#include "KXCustomer.h"
#include "KXFontCreator.h"
#include "KXItemPrintFun.h"
#include "KXModel.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXOrderingDetails.h"
#include "KXOrderSource.h"
#include "KXPaymentLogo.h"
#include "KXPaymentMethod.h"
#include "KXProjectRegistry.h"
#include "KXShipmentMethod.h"
#include "KXStore.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QLocale>
#include <QStringList>
#include <QUrlQuery>

namespace {

// Looks the texts up in a fixed translation context. The name must stay equal to the one in the
// translation files, or the German source text is shown.
QString confirmationTr(const char* text)
{
    return QCoreApplication::translate("KXOrderRendererOrderConfirmation", text);
}

// Filled with content, column span and style in that order, although the span comes first in the
// markup.
const QString CONFIRMATION_SPANNING_ROW = QStringLiteral("<tr><td colspan=\"%2\" style=\"%3\">%1</td></tr>");
const QString CONFIRMATION_HR = QStringLiteral("<hr>");
// Colour role of the background of the bill rows.
constexpr qint64 CONFIRMATION_HIGHLIGHT_ROLE = 64;

} // namespace

QString KXOrderRendererOrderConfirmation::buildTableBegin(const QString& style) const
{
    return QStringLiteral("<table cellpadding=\"5\" cellspacing=\"0\" border=\"0\" style=\"%1\">").arg(style);
}

QString KXOrderRendererOrderConfirmation::buildTableEnd() const
{
    return QStringLiteral("</table>");
}

QString KXOrderRendererOrderConfirmation::buildTableStyle(bool fullWidth) const
{
    // The family name ends up inside a style attribute; a double quote in it would close the
    // attribute if it were not escaped.
    QString style = QStringLiteral("font-size:8pt;font-family:'%1';").arg(KXFontCreator::defaultUIFontFamily().toHtmlEscaped());
    if (fullWidth)
        style += QStringLiteral("width:100%;");
    return style;
}

QString KXOrderRendererOrderConfirmation::buildTableRow(const QString& content, int columnSpan,
                                                        const QString& style) const
{
    // One arg() call replaces all three places in a single pass. Content often holds percent
    // signs, such as "width:100%", and chained calls could take a part of it for a placeholder.
    return CONFIRMATION_SPANNING_ROW.arg(content, QString::number(columnSpan), style);
}

QString KXOrderRendererOrderConfirmation::buildNobrTableRow(const QString& content, int columnSpan,
                                                            const QString& style) const
{
    return buildTableRow(QStringLiteral("<nobr>%1</nobr>").arg(content), columnSpan, style);
}

// Label and value are inserted unescaped, because callers pass whole tables and rich text
// addresses as well. Plain data such as an order number must be escaped by the caller.
QString KXOrderRendererOrderConfirmation::buildTableRow(const QString& label, const QString& value,
                                                        bool boldLabel) const
{
    const QString cell = QStringLiteral("<td style=\"text-align:left;vertical-align:top;\"><nobr>%1</nobr></td>");
    const QString shownLabel = boldLabel ? QStringLiteral("<b>%1</b>").arg(label) : label;
    return QStringLiteral("<tr>%1</tr>").arg(cell.arg(shownLabel) + cell.arg(value));
}

QString KXOrderRendererOrderConfirmation::render(const KXAPMStatus& status, const QUrl& pageUrl) const
{
    const KXOrderGroup* cart = KXOrderGroup::instance();
    const QString confirmation = KXBillRendererTextResource(KXBillRendererTextResource::ORDER_CONFIRMATION).text(-1);
    QStringList page;
    page << QStringLiteral("<html>")
         << QStringLiteral("<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />")
         << QStringLiteral("<style>@media screen{.hinterlegt {background-color: %1;}}</style>")
                .arg(KXAppearanceConfig::instance()->color(CONFIRMATION_HIGHLIGHT_ROLE).name())
         << QStringLiteral("<title>%1</title></head>").arg(confirmation) << QStringLiteral("<body>")
         << buildTableBegin(buildTableStyle(true))
         << buildNobrTableRow(confirmation, 2, QStringLiteral("font-weight:bold;text-decoration:underline"));

    // Remembers the shipping date by order id for the registry loop at the end, which starts from
    // items and no longer has the bill at hand.
    QHash<QString, QDate> shippingDates;
    for (const KXOCRBill& bill : cart->orderCalculationResult().bills()) {
        const KXShippingGroupId group = bill.shippingGroupId();
        // A group that was not sent gets neither a section on the page nor a shipping date.
        if (!cart->isTransmitted(group))
            continue;
        const KXOrderId orderId = cart->orderId(group);
        page << buildTableRow(KXBillRendererTextResource(KXBillRendererTextResource::ORDER_NUMBER).text(-1),
                              orderId.toString(false).toHtmlEscaped(), true)
             << buildTableRow(confirmationTr("Bestellte Produkte:"), 2, QString())
             << buildTableRow(QString(), buildShippingGroupSummary(bill), true);
        // The test is made here as well as in buildDepositFormHint, as otherwise a separating line
        // would stand above an empty hint.
        if (cart->depositFormUrl(group).isValid())
            page << buildNobrTableRow(CONFIRMATION_HR, 2, QString())
                 << buildTableRow(buildDepositFormHint(status, group, pageUrl), 2, QString());
        shippingDates.insert(orderId.toString(false), bill.shippingDate(bill.expressType()));
        page << buildNobrTableRow(CONFIRMATION_HR, 2, QString());
    }
    // These rows appear once for the whole order, however many groups it was split into.
    page << buildShippingInfo(status) << buildOrderDate() << buildThankYou(status) << buildTableEnd()
         << QStringLiteral("</body></html>");

    // Only designed products of transmitted groups carry an order id; an
    // earlier id of a project is never wiped by a group that was not sent.
    for (KXOrderItem* item : cart->allActiveOrderItems()) {
        // The cast gives null for items that are not of this product type. Without a model there
        // is no project identifier to store the order id under.
        const auto* project = qobject_cast<KXItemPrintFun*>(item->orderedItem());
        if (!project || !project->model())
            continue;
        const KXOrderId orderId = cart->orderId(item->shippingGroupId());
        if (orderId.isEmpty() || !cart->isTransmitted(item->shippingGroupId()))
            continue;
        // If no bill supplied a date for this order id, value() returns an invalid QDate, which is
        // then passed on for both dates.
        const QDate date = shippingDates.value(orderId.toString(false));
        KXProjectRegistry::instance()->setOrderIdForProject(project->model()->projectIdentifier().projectID(), orderId,
                                                           date, date);
    }
    return page.join(QLatin1Char('\n'));
}

QString KXOrderRendererOrderConfirmation::buildShippingGroupSummary(const KXOCRBill& bill) const
{
    // Wraps the bill in a table of its own, because render places it in the value cell of a row
    // with an empty label.
    return QStringList{buildTableBegin(buildTableStyle(true)), KXBillRendererOCR().renderShippingGroupAsHtml(bill),
                       KXBillRendererOCR().renderOrderFooterAsHtml(bill), buildTableEnd()}
        .join(QLatin1Char('\n'));
}

QString KXOrderRendererOrderConfirmation::buildDepositFormHint(const KXAPMStatus& status,
                                                               const KXShippingGroupId& group,
                                                               const QUrl& pageUrl) const
{
    // Returns an empty text for a group without a valid deposit form, so the method can also be
    // called without checking first.
    if (!KXOrderGroup::instance()->depositFormUrl(group).isValid())
        return QString();
    // The shop's own entry of the chosen payment type: its name and logo.
    const KXPaymentMethod method =
        KXOrderingDetails::instance()
            ->paymentMethods(KXOrderSource(status.inputSource(), status.deliveryType()))
            .paymentMethod(status.paymentMethod().paymentType());
    // Escaped once here; headline, hint and link caption all reuse the escaped name and must not
    // escape it again.
    const QString name = method.name().toHtmlEscaped();
    const QString headline = confirmationTr("Zahlung mit %1").arg(name);
    // A web-form payment that went through asks for nothing more: no form to print.
    if (method.isFormBasedPayment() && KXOrderGroup::instance()->isFormPaymentCompleted(group)) {
        // Reached only when both hold: the method pays by web form and the payment of this group
        // is completed. The early return leaves out the print link.
        const QString paid = QStringLiteral("<b><font size=\"+2\">%1</font></b><br><br>%2")
                                 .arg(headline,
                                      confirmationTr("Ihre Zahlung mit %1 ist abgeschlossen.<br>Wir leiten Ihre "
                                                     "Auftragsdaten an die Produktion weiter.")
                                          .arg(name));
        return QStringList{buildTableBegin(buildTableStyle(true)), buildTableRow(paid, 2, QString()), buildTableEnd()}
            .join(QLatin1Char('\n'));
    }
    // A data address holds no quote or angle bracket.
    const QString icon = KXPaymentLogo::imageSource(method);
    // The link leads back to the confirmation page, not to the form itself. Existing query items
    // are kept: a page address ending in "?a=1" becomes "?a=1&shippingGroup=7&depositFormURL=1"
    // for group 7. The last item is a mere marker and holds no address.
    QUrl link = pageUrl;
    QUrlQuery query(link);
    query.addQueryItem(QStringLiteral("shippingGroup"), QString::number(group.value()));
    query.addQueryItem(QStringLiteral("depositFormURL"), QStringLiteral("1"));
    link.setQuery(query);
    // Full encoding turns quotes in the address into percent sequences, so they cannot end the
    // href attribute. As all three values go in with one arg() call, such sequences are not
    // mistaken for placeholders.
    const QString anchor =
        QStringLiteral("<center><a href=\"%1\"><img src=\"%2\" alt=\"Logo\" /><br><font size=\"+2\">%3</font></a></center>")
            .arg(link.toString(QUrl::FullyEncoded), icon, confirmationTr("%1 drucken").arg(name));
    // The cell keeps each line whole: short lines keep the block inside the view.
    // The form prints from the browser's own print: the sentence names no
    // button of the payment provider's form, whose words are not German.
    const QString text =
        QStringLiteral("<b><font size=\"+2\" color=\"red\">%1</font></b><br><br>%2")
            .arg(headline, confirmationTr("Bitte klicken Sie auf \"%1 drucken\".<br>Das Formular wird im Browser "
                                          "geöffnet und kann dort gedruckt werden.<br>Nur bei einem "
                                          "erfolgreichen Zahlungseingang können wir Ihre Auftragsdaten<br>an "
                                          "die Produktion weiterleiten.")
                               .arg(name));
    // The label is not set bold as a whole, because the text carries its own bold headline.
    return QStringList{buildTableBegin(buildTableStyle(true)), buildTableRow(text, anchor, false), buildTableEnd()}
        .join(QLatin1Char('\n'));
}

QString KXOrderRendererOrderConfirmation::buildShippingInfo(const KXAPMStatus& status) const
{
    const KXCustomer* customer = KXCustomer::instance();
    const QString store = KXStore::currentStore().storePrettyPrinted().toHtmlEscaped();
    // The tests run from special to general and the first match wins. Payment type 0 shows the
    // store alone, whatever shipping type the customer selected.
    if (status.paymentMethod().paymentType() == 0)
        return buildTableRow(confirmationTr("Liefer-/Abholadresse:"), store, true);
    // Selection 2 gives two rows with separate addresses. It is tested before the pickup points,
    // so it also wins for a shipment method that offers them.
    if (customer->shippingTypeSelection() == 2)
        return buildTableRow(confirmationTr("Rechnungsadresse:"), customer->billingAddressToRichText(), true) + "\n"
               + buildTableRow(confirmationTr("Lieferadresse:"), customer->shippingAddressToRichText(), true);
    if (status.shipmentMethod().pickupPointsAvailable())
        return buildTableRow(confirmationTr("Rechnungsadresse:"), customer->billingAddressToRichText(), true) + "\n"
               + buildTableRow(confirmationTr("Abholadresse:"), store, true);
    // In the remaining cases one address serves both purposes and is shown in a single row.
    return buildTableRow(confirmationTr("Rechnungs-/Lieferadresse:"), customer->billingAddressToRichText(), true);
}

QString KXOrderRendererOrderConfirmation::buildOrderDate() const
{
    // The program speaks German whatever the system's language.
    const QLocale german(QLocale::German, QLocale::Germany);
    // Takes the day on which the page is built, not a date stored with the order.
    return buildTableRow(confirmationTr("Auftragsdatum:"), german.toString(QDate::currentDate(), QLocale::LongFormat),
                         true);
}

QString KXOrderRendererOrderConfirmation::buildThankYou(const KXAPMStatus& status) const
{
    QStringList sentences;
    const QString thanks = confirmationTr("Wir danken für Ihre Bestellung.");
    // A translation may switch the whole row off.
    if (thanks != QLatin1String("UNUSED")) {
        sentences << thanks;
        const int paymentType = status.paymentMethod().paymentType();
        // Type 25 gets its own invoice sentence. Types 0, 3 and 8 get no sentence about payment,
        // and the others are told that their account is charged on dispatch. With type 3 and input
        // source 0 the row therefore holds just the thanks and the e-mail notice.
        if (paymentType == 25)
            sentences << confirmationTr("Die Klarna-Rechnung wird im Rahmen der Auftragsbearbeitung erstellt und Ihnen "
                                        "per E-Mail zugesandt.");
        else if (paymentType != 0 && paymentType != 3 && paymentType != 8)
            sentences << confirmationTr("Die Belastung Ihres Kontos erfolgt mit Versand der Ware.");
        // The e-mail is announced for input source 0 only, independently of the payment type.
        if (status.inputSource() == 0)
            sentences << confirmationTr("Sie erhalten zur Bestätigung Ihres Auftrags in Kürze eine E-Mail.");
    }
    // If the thanks are switched off, the list is empty and the row is written with an empty cell.
    return buildTableRow(sentences.join(QLatin1Char(' ')), 2, QString());
}
