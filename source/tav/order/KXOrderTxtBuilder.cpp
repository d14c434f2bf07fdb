/*
 * Composes the text of order.txt by reading the account, installation, customer and cart
 * singletons and joining the section builders' results in a fixed order. The head, customer,
 * payment and shipping sections get their line ends from line() and headLine(). Photo-print lines
 * have to be added before buildAll() runs, because it reads them from the list this object keeps.
 * The cart's positions write their own blocks, once buildProducts() has registered their bundles.
 * A last pass over the joined text drops leftover control characters.
 */
#include "KXOrderTxtBuilder.h"

#include "KXApplicationLocale.h"
#include "KXCustomer.h"
#include "KXInstallationSettings.h"
#include "KXKeyAccount.h"
#include "KXKeyAccountId.h"
#include "KXNetworkingXTCIConfig.h"
#include "KXOrderBundleIdRegistry.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXOrderTxtPartBuilder.h"
#include "KXProjectIdentifier.h"
#include "KXVersionConfig.h"

#include <QDateTime>

namespace {
const QLatin1Char ORDER_TXT_LF('\n');

// The time of day is cut off. An invalid date-time gives an empty text, so its line in the prolog
// keeps the key with nothing after the equals sign.
QString orderTxtIsoDate(const QDateTime& dateTime)
{
    return dateTime.date().toString(Qt::ISODate);
}

// The blank goes between parts even when one is empty, and trimming takes only the outer ones: "",
// "A" becomes "A", but "A", "", "B" keeps two blanks in the middle.
QString joinTrimmed(const QStringList& parts)
{
    return parts.join(QLatin1Char(' ')).trimmed();
}

// Number, key and whether the line goes when its value is empty.
struct CustomerLine {
    int field;
    const char* key;
    bool omitWhenEmpty;
};

// The rows' order is the order of the lines in the section. Fields 34, 37 and 28 have cases of
// their own in customerFieldLine(), so changing one of these numbers here means changing the
// switch there too.
const CustomerLine CUSTOMER_LINES[] = {
    {31, "TITLE", true},         {30, "SALUTATION", true},        {34, "NAME", false},
    {32, "FIRSTNAME", false},    {47, "PHONE", true},             {49, "FAX", true},
    {1, "EMAIL", true},          {37, "STREET", false},           {44, "ZIP", false},
    {46, "CITYPART", true},      {45, "CITY", false},             {42, "AREA", true},
    {43, "STATEPROVINCE", true}, {40, "COUNTRY", false},          {41, "ISOCOUNTRY", false},
    {36, "COMPANYNAME", false},  {28, "ADDRLAYOUTID", false},     {52, "COMPANYTAXNO", true},
    {53, "PRIVATETAXNO", true},  {55, "TAXOFFICE", true},         {54, "COMPANYREGISTERNO", true},
};

// The payment type that a store's cash desk takes gives shipping method 3.
const int CASH_DESK_PAYMENT_TYPE = 0;
}

QString KXOrderTxtBuilder::buildAll(const KXAPMStatus& status) const
{
    const QString text = buildProlog() + buildCustomer() + buildPayment()
                         + buildTransferArticle(status.paymentMethod()) + buildImageStuff() + buildProducts();
    // Cleaning comes last so that it also reaches the photo-print lines and the product blocks,
    // which do not pass through line() in this class.
    return removeSpecialChars(text);
}

QString KXOrderTxtBuilder::buildProlog() const
{
    const KXKeyAccount* account = KXKeyAccount::instance();
    const KXInstallationSettings* installation = KXInstallationSettings::instance();
    // Converted once, as MASTERKEYACCID and KEYACCOUNTID below carry the same number.
    const QString keyAccountNumber = QString::number(KXKeyAccountId(account->keyAccountId()).id());
    QString text = headLine(QStringLiteral("[MAIN]"));
    text += line(QStringLiteral("OTXTVERSION"), QStringLiteral("4.0.61"));
    text += line(QStringLiteral("CHARACTERSET"), QStringLiteral("2"));
    text += line(QStringLiteral("CUSTOMERID"), QStringLiteral("ZQ"));
    // One arg() call fills all three places at once, so a percent sign inside one part is not
    // taken for the placeholder of the next.
    text += line(QStringLiteral("SOFTWAREID"), QStringLiteral("%1.%2-%3")
                                                   .arg(account->clientID().toString(),
                                                        KXVersionConfig::versionFormated(),
                                                        KXVersionConfig::buildDateFormated()));
    text += line(QStringLiteral("LANGUAGE"), KXApplicationLocale::languageToCode());
    // line() writes the key even without a value, unlike KXOrderTxtPartBuilder::orderTxtLine(), so
    // ORDERID and IP stand in every prolog.
    text += line(QStringLiteral("ORDERID"), QString());
    // Local time as fourteen digits without separators.
    text += line(QStringLiteral("DATETIME"), QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")));
    text += line(QStringLiteral("IP"), QString());
    text += line(QStringLiteral("SOFTWARESOURCE"), installation->softwareSource());
    text += line(QStringLiteral("DISTRIBUTIONCHANNEL"), installation->distributionChannel());
    text += line(QStringLiteral("AFFILIATEID"), account->affiliateID());
    text += line(QStringLiteral("SOFTWARENAME"), KXNetworkingXTCIConfig::programName());
    text += line(QStringLiteral("INSTALLDATE"), orderTxtIsoDate(installation->dateOfInstallation()));
    text += line(QStringLiteral("LASTUPDATE"), orderTxtIsoDate(installation->dateOfLastUpdate()));
    text += line(QStringLiteral("MASTERKEYACCID"), keyAccountNumber);
    text += line(QStringLiteral("KEYACCOUNTID"), keyAccountNumber);
    text += line(QStringLiteral("ORDERARTGRPID"), KXOrderGroup::instance()->shippingGroupIdForTransmission().toString());
    // The extra LF leaves a blank line between this section and the next.
    return text + ORDER_TXT_LF;
}

QString KXOrderTxtBuilder::buildCustomer() const
{
    QString text = headLine(QStringLiteral("[CUSTOMER]")) + headLine(QStringLiteral("(CUSTOMERA)"));
    text += line(QStringLiteral("DELIVERY"), QStringLiteral("10"));
    for (const CustomerLine& customerLine : CUSTOMER_LINES)
        text += customerFieldLine(QLatin1String(customerLine.key), KXCustomerFieldType(customerLine.field),
                                  customerLine.omitWhenEmpty);
    return text + ORDER_TXT_LF;
}

// Picks the value by field number, with three numbers treated apart: 34 and 37 merge several
// fields into one line, 28 is encoded from the layout type. The rest are read directly.
QString KXOrderTxtBuilder::customerFieldLine(const QString& key, const KXCustomerFieldType& type,
                                             bool omitWhenEmpty) const
{
    const KXCustomer* customer = KXCustomer::instance();
    const int address = customer->billingAddressId();
    // Binds the lookup to the billing address, so merged fields cannot come from different
    // addresses.
    const auto field = [&](int number) { return customer->get(KXCustomerFieldType(number), address); };
    QString value;
    switch (type.value()) {
    case 34:
        value = joinTrimmed({field(33), field(34)});
        break;
    case 37:
        value = joinTrimmed({field(37), field(38), field(39)});
        break;
    case 28:
        value = customer->layoutType(address).encodeForOrderTXT();
        break;
    default:
        value = field(type.value());
        break;
    }
    // Tested before line() cleans the value. Without omitWhenEmpty an empty field still gives
    // "KEY=", so mandatory keys such as CITY are present for any customer.
    if (omitWhenEmpty && value.isEmpty())
        return QString();
    return line(key, value);
}

QString KXOrderTxtBuilder::buildPayment() const
{
    // STATUS is passed as text to keep both digits; the int overload would write "0".
    return headLine(QStringLiteral("[PAYMENT]")) + line(QStringLiteral("METHOD"), QStringLiteral("0"))
           + line(QStringLiteral("STATUS"), QStringLiteral("00")) + ORDER_TXT_LF;
}

QString KXOrderTxtBuilder::buildTransferArticle(const KXPaymentMethod& method) const
{
    const int shippingMethod = method.paymentType() == CASH_DESK_PAYMENT_TYPE ? 3 : 0;
    //: Diese Zeichenkette erscheint auf der Rechnung!
    const QString description = QObject::tr("Versandkosten");
    return headLine(QStringLiteral("[PRODUCT]")) + headLine(QStringLiteral("[CUSTSHIP]"))
           + line(QStringLiteral("METHOD"), shippingMethod) + line(QStringLiteral("TRANSFERDESCRIPTION"), description);
}

QString KXOrderTxtBuilder::buildImageStuff() const
{
    return myImageStuff.join(ORDER_TXT_LF);
}

QString KXOrderTxtBuilder::buildProducts() const
{
    KXOrderGroup* cart = KXOrderGroup::instance();
    const KXOrderItemList positions = cart->allActiveOrderItems();
    // All bundles are registered before the first block is built, so the outcome does not depend
    // on whether a position stands before or after its partner in the cart.
    for (KXOrderItem* position : positions) {
        if (!position)
            continue;
        // Without a partner in the cart nothing is registered, and the position still gets its
        // block below.
        if (KXOrderItem* partner = cart->findOrderItem(position->bundledProjectIdentifier()))
            KXOrderBundleIdRegistry::instance()->registerGroup(partner, position);
    }
    QString text;
    for (KXOrderItem* position : positions)
        text += buildOneProduct(position);
    return text + ORDER_TXT_LF;
}

QString KXOrderTxtBuilder::buildOneProduct(KXOrderItem* position) const
{
    // A position with amount 0 writes no block, although it took part in the bundle registration
    // before.
    if (!position || position->amount() == 0)
        return QString();
    return position->buildOrderTxt();
}

QString KXOrderTxtBuilder::line(const QString& key, const QString& value)
{
    return key + QLatin1Char('=') + KXOrderTxtPartBuilder::cleanValue(value) + ORDER_TXT_LF;
}

QString KXOrderTxtBuilder::line(const QString& key, int value)
{
    return line(key, QString::number(value));
}

QString KXOrderTxtBuilder::headLine(const QString& heading)
{
    return heading + ORDER_TXT_LF;
}

QString KXOrderTxtBuilder::removeSpecialChars(const QString& text)
{
    // Values were cleaned already (KXOrderTxtPartBuilder::cleanValue); this
    // pass guards the whole text. TAB, ORDER_TXT_LF, FF and CR stay
    // (ORDER_TXT_LF ends the lines); NUL is left alone.
    QString cleaned;
    cleaned.reserve(text.size());
    for (const QChar c : text) {
        const ushort code = c.unicode();
        // Codes from U+007F up pass here; in values cleanValue() has already turned U+007F to
        // U+009F into blanks.
        const bool removed = KXOrderTxtPartBuilder::isAlwaysRemoved(c) || code == 0x0b || (code >= 0x0e && code <= 0x1f);
        if (!removed)
            cleaned += c;
    }
    return cleaned;
}
