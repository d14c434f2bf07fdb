/*
 * Supplies the fixed labels of a bill and a stable object name for each label type. Two parallel
 * arrays, indexed by type minus one, hold the source texts and the enumerator names. The first
 * call of text() or objectName() turns the matching array into a map that is kept for the rest of
 * the run, and later calls only look up the type. Page counts are inserted on each call, after the
 * lookup, so the stored texts keep their placeholders.
 */
#include "KXBillRendererTextResource.h"

#include <QCoreApplication>
#include <QMap>

namespace {

// Must equal the context in the QT_TRANSLATE_NOOP marks below. With a different one, translate()
// would find no entry and return the German source text.
const char* const TEXT_RESOURCE_CONTEXT = "KXBillRendererTextResource";

// Source texts in the order of the types 1 to 33; NEWSLETTER_BENEFITS is
// assembled from its three items.
const char* const TEXT_RESOURCE_SOURCES[] = {
    QT_TRANSLATE_NOOP("KXBillRendererTextResource", "Auftragswert"),
    QT_TRANSLATE_NOOP("KXBillRendererTextResource", "Gutschein"),
    QT_TRANSLATE_NOOP("KXBillRendererTextResource", "MwSt."),
    QT_TRANSLATE_NOOP("KXBillRendererTextResource", "prov. MwSt."),
    QT_TRANSLATE_NOOP("KXBillRendererTextResource", "Zu Zahlen:"),
    QT_TRANSLATE_NOOP("KXBillRendererTextResource", "(inkl. MwSt.)"),
    QT_TRANSLATE_NOOP("KXBillRendererTextResource", "Zahlungsart"),
    QT_TRANSLATE_NOOP("KXBillRendererTextResource", " (%1 Seiten)"),
    QT_TRANSLATE_NOOP("KXBillRendererTextResource", "Newsletter"),
    QT_TRANSLATE_NOOP("KXBillRendererTextResource", "Kostenlosen Newsletter bestellen."),
    nullptr,
    QT_TRANSLATE_NOOP("KXBillRendererTextResource", "Eine Abbestellung ist jederzeit möglich."),
    QT_TRANSLATE_NOOP("KXBillRendererTextResource", "Gebühr für Zahlverfahren"),
    QT_TRANSLATE_NOOP("KXBillRendererTextResource", "Versandkosten"),
    QT_TRANSLATE_NOOP("KXBillRendererTextResource", "Expresszuschlag"),
    QT_TRANSLATE_NOOP("KXBillRendererTextResource", "Zwischensumme"),
    QT_TRANSLATE_NOOP("KXBillRendererTextResource", "Summe"),
    QT_TRANSLATE_NOOP("KXBillRendererTextResource", "Produkt"),
    QT_TRANSLATE_NOOP("KXBillRendererTextResource", "Anzahl"),
    QT_TRANSLATE_NOOP("KXBillRendererTextResource", "Einzelpreis"),
    QT_TRANSLATE_NOOP("KXBillRendererTextResource", "Gesamtpreis"),
    QT_TRANSLATE_NOOP("KXBillRendererTextResource", "Mengenzuschlag"),
    QT_TRANSLATE_NOOP("KXBillRendererTextResource", "Gebühr für Versender"),
    QT_TRANSLATE_NOOP("KXBillRendererTextResource", "Grundpreis"),
    QT_TRANSLATE_NOOP("KXBillRendererTextResource", " für %1 Seiten"),
    QT_TRANSLATE_NOOP("KXBillRendererTextResource", "Auftragsbestätigung"),
    QT_TRANSLATE_NOOP("KXBillRendererTextResource", "Auftragsnummer"),
    QT_TRANSLATE_NOOP("KXBillRendererTextResource", "Grundpreis bis %1 Fotos %2"),
    QT_TRANSLATE_NOOP("KXBillRendererTextResource", "weitere Fotos"),
    QT_TRANSLATE_NOOP("KXBillRendererTextResource", "Fotos"),
    QT_TRANSLATE_NOOP("KXBillRendererTextResource", "Format"),
    QT_TRANSLATE_NOOP("KXBillRendererTextResource", "Preis"),
    QT_TRANSLATE_NOOP("KXBillRendererTextResource", "Gesamtpreis"),
};

// Runs in the same order as the source texts. These names end up in object names, so they do not
// depend on the language.
const char* const TEXT_RESOURCE_ENUMERATORS[] = {
    "ORDER_VALUE", "COUPON_VALUE", "SALES_TAX", "PROV_SALES_TAX", "TOTAL_VALUE", "INCL_TAX", "PAYMENT_TYPE",
    "PAGE_COUNT", "NEWSLETTER", "ACCEPT_NEWSLETTER", "NEWSLETTER_BENEFITS", "CANCEL_NEWSLETTER", "PAYMENT_FEE",
    "TRANSFER_FEE", "EXPRESS_FEE", "SUBTOTAL", "BILLSUM", "PRODUCT_HEADER", "AMOUNT_HEADER", "UNITPRICE_HEADER",
    "TOTAL_HEADER", "UNIT_TRANSFER_FEE", "SHIPMENT_FEE", "BASE_PRICE", "PAGE_COUNT_DESCRIPTION",
    "ORDER_CONFIRMATION", "ORDER_NUMBER", "FOTOPACK_BASEPRICE", "FOTOPACK_ADDITIONAL_FOTOS", "FOTOPACK_UNITNAME",
    "FORMAT_HEADER", "PRICE", "TOTAL_PRICE",
};

// Relies on TOTAL_PRICE being the last type and on the types counting up from 1 without gaps. A
// type appended behind it has to take its place here.
constexpr int TEXT_RESOURCE_TYPE_COUNT = KXBillRendererTextResource::TOTAL_PRICE;
// The assertions compare lengths only. Two swapped entries still compile and would give a type the
// wrong text or name.
static_assert(sizeof(TEXT_RESOURCE_SOURCES) / sizeof(TEXT_RESOURCE_SOURCES[0]) == TEXT_RESOURCE_TYPE_COUNT, "one text per type");
static_assert(sizeof(TEXT_RESOURCE_ENUMERATORS) / sizeof(TEXT_RESOURCE_ENUMERATORS[0]) == TEXT_RESOURCE_TYPE_COUNT, "one name per type");

// Stands in for the null entry of the source array, because this text is a list of three
// separately translated items.
QString newsletterBenefits()
{
    // Each item is translated by itself; the list frame is not translated.
    return QStringLiteral("<ul><li>%1</li><li>%2</li><li>%3</li></ul>")
        .arg(QCoreApplication::translate(
            TEXT_RESOURCE_CONTEXT, "Rechtzeitig informiert sein über alle <b>Produktneuheiten und Fotowettbewerbe</b>"))
        .arg(QCoreApplication::translate(TEXT_RESOURCE_CONTEXT, "Tipps und Tricks zur Fotografie mit vielen <b>Kundenbeispielen</b>"))
        .arg(QCoreApplication::translate(TEXT_RESOURCE_CONTEXT, "<b>Aktuelle Events</b> rund ums Foto"));
}

// Built once: the texts stay in the language in force at the first call.
QMap<int, QString> initTexts()
{
    QMap<int, QString> texts;
    for (int type = 1; type <= TEXT_RESOURCE_TYPE_COUNT; ++type) {
        // Types start at 1 and the array at 0, so type 3, SALES_TAX, reads entry 2, "MwSt.".
        const char* source = TEXT_RESOURCE_SOURCES[type - 1];
        texts.insert(type, source ? QCoreApplication::translate(TEXT_RESOURCE_CONTEXT, source) : newsletterBenefits());
    }
    return texts;
}

QMap<int, QString> initObjectNames()
{
    QMap<int, QString> names;
    // Type 3, for example, yields "billRendererTextResource_SALES_TAX".
    for (int type = 1; type <= TEXT_RESOURCE_TYPE_COUNT; ++type)
        names.insert(type, QStringLiteral("billRendererTextResource_") + QLatin1String(TEXT_RESOURCE_ENUMERATORS[type - 1]));
    return names;
}

} // namespace

// A type missing from the map gives an empty string. The number matters only for the two page
// count types: PAGE_COUNT with 24 gives " (24 Seiten)" in the untranslated text, and other types
// ignore it.
QString KXBillRendererTextResource::text(KXBillRendererTextResourceType type, int number)
{
    static const QMap<int, QString> texts = initTexts();
    const QString text = texts.value(type);
    return textRequiresPageNumber(type) ? text.arg(number) : text;
}

// Lists only the texts whose number is filled in by text(). FOTOPACK_BASEPRICE also has
// placeholders but must stay out, since its caller fills them; otherwise a call with -1 would
// already produce "Grundpreis bis -1 Fotos %2".
bool KXBillRendererTextResource::textRequiresPageNumber(KXBillRendererTextResourceType type)
{
    return type == PAGE_COUNT || type == PAGE_COUNT_DESCRIPTION;
}

QString KXBillRendererTextResource::objectName() const
{
    // Kept apart from the text map, so asking for a name does not trigger the translation of the
    // texts.
    static const QMap<int, QString> names = initObjectNames();
    return names.value(type());
}
