/*
 * Answers questions about a customer field from one constant table, with a row per kind for its
 * name, label, length, editor, check and whether it must be filled. A field object holds just its
 * number, and the methods look the row up again through findKind, falling back to a harmless
 * default when there is none. Two answers do not come from the row: the split into account and
 * address kinds goes by number range, and suppression is asked of KXCustomerConfig by name. The
 * last part tags widgets with field number and role as dynamic properties, from which the static
 * readers get them back.
 */
#include "KXCustomerFieldType.h"

#include "KXCustomerConfig.h"

#include <QIntValidator>
#include <QRegularExpressionValidator>
#include <QVariant>
#include <QWidget>

// Both names are used for writing in setFieldIdProperty and for reading in fieldIdOf and
// widgetTypeOf, so a tag is found again only while the two sides share these constants.
const char* const KXCustomerFieldType::FIELD_ID_PROPERTY = "kxcustomerfield";
const char* const KXCustomerFieldType::WIDGET_TYPE_PROPERTY = "kxcustomerwidget";

namespace {
// Selects the validator of a typed field. Free means that validator() returns null and any text is
// accepted.
enum class Check { Free, EMail, Digits, Code };
// WithStateLayout makes the answer depend on the layout passed to isRequiredField; the other two
// ignore it.
enum class Required { Never, Always, WithStateLayout };

// One row of the table. The members are filled by position, so a new member or a changed order has
// to be carried through all rows.
struct FieldKind
{
    // The number a KXCustomerFieldType holds. It must be unique, as findKind stops at the first
    // match.
    int kind;
    // Compared and returned as Latin-1, and also the key under which the configuration suppresses
    // the field.
    const char* name;
    // Source text for tr(), marked in the table for translation. It is empty, never null, for
    // kinds without a label, because description() reads its first character.
    const char* description;
    // Longest typed value in characters, and also the upper bound in the Digits pattern. 0 stands
    // for kinds that are not typed.
    int length;
    KXCustomerFieldType::EditorKind editor;
    bool hidden; // typed in hidden (passwords)
    Check check;
    Required required;
};

using FieldEditor = KXCustomerFieldType::EditorKind;
// The layout that carries a state or province.
constexpr int STATE_LAYOUT = 64;
// Address kinds run from the address number to the tax office.
constexpr int FIRST_ADDRESS_KIND = 27;
// Both bounds are inclusive. An address kind numbered outside them would be treated as an account
// field and no longer be kept per address.
constexpr int LAST_ADDRESS_KIND = 55;

// The numbers have gaps (13 and 15, for example), so a row's position is not its kind and rows
// must be searched for by number. The order of the rows is the order in which allKinds() returns
// them.
const FieldKind KINDS[] = {
    {1, "email", QT_TRANSLATE_NOOP("KXCustomerFieldType", "E-Mail-Adresse"), 100, FieldEditor::LineEditor, false, Check::EMail, Required::Always},
    {2, "password_old", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Aktuelles Passwort"), 50, FieldEditor::LineEditor, true, Check::Free, Required::Always},
    {3, "password", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Passwort"), 50, FieldEditor::LineEditor, true, Check::Free, Required::Always},
    {4, "password_repeat", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Passwort wiederholen"), 50, FieldEditor::LineEditor, true, Check::Free, Required::Always},
    {5, "doi_code", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Registrierungscode"), 20, FieldEditor::LineEditor, false, Check::Code, Required::Always},
    {6, "doi_mode", "", 0, FieldEditor::NoEditor, false, Check::Free, Required::Never},
    {7, "login_join_value", "", 0, FieldEditor::NoEditor, false, Check::Free, Required::Never},
    {8, "min_age_accepted", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Ich bestätige, dass ich volljährig bin."), 0, FieldEditor::CheckBoxEditor, false, Check::Free, Required::Always},
    {9, "advertising_objection", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Ich widerspreche der Nutzung meiner Daten für Werbung."), 0, FieldEditor::CheckBoxEditor, false, Check::Free, Required::Never},
    {10, "accept_news_letter", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Newsletter"), 0, FieldEditor::CheckBoxEditor, false, Check::Free, Required::Never},
    {11, "accept_notifications", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Benachrichtigungen zu Bestellungen"), 0, FieldEditor::CheckBoxEditor, false, Check::Free, Required::Never},
    {12, "accept_surveys", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Kundenbefragungen"), 0, FieldEditor::CheckBoxEditor, false, Check::Free, Required::Never},
    {14, "customer_card", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Kundenkartennummer"), 30, FieldEditor::LineEditor, false, Check::Free, Required::Never},
    {16, "store", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Filiale"), 0, FieldEditor::NoEditor, false, Check::Free, Required::Never},
    {17, "shipping_address_id", "", 0, FieldEditor::NoEditor, false, Check::Free, Required::Never},
    {20, "shipping_address", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Lieferadresse"), 0, FieldEditor::ComboBoxEditor, false, Check::Free, Required::Never},
    {21, "loyalty_program", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Bonusprogramm"), 0, FieldEditor::ComboBoxEditor, false, Check::Free, Required::Never},
    {22, "loyalty_number", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Bonusnummer"), 30, FieldEditor::LineEditor, false, Check::Free, Required::Never},
    {27, "address_number", "", 0, FieldEditor::NoEditor, false, Check::Free, Required::Never},
    {28, "address_type", "", 0, FieldEditor::NoEditor, false, Check::Free, Required::Never},
    {30, "salutation", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Anrede"), 0, FieldEditor::ComboBoxEditor, false, Check::Free, Required::Always},
    {31, "title", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Titel"), 30, FieldEditor::LineEditor, false, Check::Free, Required::Never},
    {32, "first_name", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Vorname"), 50, FieldEditor::LineEditor, false, Check::Free, Required::Always},
    {33, "name_prefix", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Namenszusatz"), 30, FieldEditor::LineEditor, false, Check::Free, Required::Never},
    {34, "last_name", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Nachname"), 50, FieldEditor::LineEditor, false, Check::Free, Required::Always},
    {35, "age", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Alter"), 3, FieldEditor::LineEditor, false, Check::Digits, Required::Never},
    {36, "company", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Firma"), 50, FieldEditor::LineEditor, false, Check::Free, Required::Never},
    {37, "street", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Straße"), 50, FieldEditor::LineEditor, false, Check::Free, Required::Always},
    {38, "house_number", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Hausnummer"), 10, FieldEditor::LineEditor, false, Check::Free, Required::Always},
    {39, "address_addition", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Adresszusatz"), 50, FieldEditor::LineEditor, false, Check::Free, Required::Never},
    {40, "country", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Land"), 0, FieldEditor::ComboBoxEditor, false, Check::Free, Required::Always},
    {41, "iso_country_code", "", 0, FieldEditor::NoEditor, false, Check::Free, Required::Never},
    {42, "area", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Bezirk"), 50, FieldEditor::LineEditor, false, Check::Free, Required::Never},
    {43, "state", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Bundesland"), 50, FieldEditor::LineEditor, false, Check::Free, Required::WithStateLayout},
    {44, "postcode", QT_TRANSLATE_NOOP("KXCustomerFieldType", "PLZ"), 10, FieldEditor::LineEditor, false, Check::Free, Required::Always},
    {45, "city", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Ort"), 50, FieldEditor::LineEditor, false, Check::Free, Required::Always},
    {46, "city_part", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Ortsteil"), 50, FieldEditor::LineEditor, false, Check::Free, Required::Never},
    {47, "phone", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Telefon"), 30, FieldEditor::LineEditor, false, Check::Free, Required::Never},
    {48, "mobile", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Mobiltelefon"), 30, FieldEditor::LineEditor, false, Check::Free, Required::Never},
    {49, "fax", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Fax"), 30, FieldEditor::LineEditor, false, Check::Free, Required::Never},
    {50, "address_trust", "", 0, FieldEditor::NoEditor, false, Check::Free, Required::Never},
    {52, "company_tax_number", QT_TRANSLATE_NOOP("KXCustomerFieldType", "USt-IdNr."), 30, FieldEditor::LineEditor, false, Check::Free, Required::Never},
    {53, "private_tax_number", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Steuernummer"), 30, FieldEditor::LineEditor, false, Check::Free, Required::Never},
    {54, "company_register_number", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Handelsregisternummer"), 30, FieldEditor::LineEditor, false, Check::Free, Required::Never},
    {55, "tax_office", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Finanzamt"), 50, FieldEditor::LineEditor, false, Check::Free, Required::Never},
    {57, "shipper_value", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Zusatzinformation"), 50, FieldEditor::LineEditor, false, Check::Free, Required::Never},
    {58, "payment_authorisation", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Ich erteile die Zahlungsermächtigung."), 0, FieldEditor::CheckBoxEditor, false, Check::Free, Required::Never},
    {59, "delete_account_confirmed", QT_TRANSLATE_NOOP("KXCustomerFieldType", "Ja, ich möchte mein Kundenkonto löschen."), 0, FieldEditor::CheckBoxEditor, false, Check::Free, Required::Always},
    {60, "payment_data_stored", "", 0, FieldEditor::NoEditor, false, Check::Free, Required::Never},
    {61, "email_repeat", QT_TRANSLATE_NOOP("KXCustomerFieldType", "E-Mail-Adresse wiederholen"), 100, FieldEditor::LineEditor, false, Check::EMail, Required::Always},
};

// The result points into the constant table: it stays usable for the whole run and must not be
// deleted. Callers have to handle null, since a field can be built from any number.
const FieldKind* findKind(int kind)
{
    for (const FieldKind& entry : KINDS)
        if (entry.kind == kind)
            return &entry;
    return nullptr;
}
}

// The value starts at 0 and changes only on a match. "EMAIL" gives kind 1 when caseSensitive is
// false, but stays at 0 when it is true.
KXCustomerFieldType::KXCustomerFieldType(const QString& name, bool caseSensitive) : myValue(0)
{
    const Qt::CaseSensitivity sensitivity = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (const FieldKind& entry : KINDS) {
        if (name.compare(QLatin1String(entry.name), sensitivity) == 0) {
            myValue = entry.kind;
            return;
        }
    }
}

// Valid means that the table has a row, not that the number lies in some range: 12 and 14 are
// valid, 13 is not.
bool KXCustomerFieldType::isValid() const
{
    return findKind(myValue) != nullptr;
}

QString KXCustomerFieldType::name() const
{
    const FieldKind* entry = findKind(myValue);
    return entry ? QLatin1String(entry->name) : QString();
}

// Goes by the number alone, without asking whether the kind exists. 22 and 57 are account fields,
// 27 and 55 are address fields, and 0 or a negative number counts as not an account field.
bool KXCustomerFieldType::isAccountField() const
{
    return (myValue >= 1 && myValue < FIRST_ADDRESS_KIND) || myValue > LAST_ADDRESS_KIND;
}

// The German text in the row is the lookup key for tr(), so it is what appears when no translation
// is loaded. Changing it detaches existing translations.
QString KXCustomerFieldType::description() const
{
    const FieldKind* entry = findKind(myValue);
    return entry && *entry->description ? tr(entry->description) : QString();
}

int KXCustomerFieldType::inputLength() const
{
    const FieldKind* entry = findKind(myValue);
    return entry ? entry->length : 0;
}

// Kinds without a row echo normally, like the fields not marked as hidden.
QLineEdit::EchoMode KXCustomerFieldType::echoMode() const
{
    const FieldKind* entry = findKind(myValue);
    return entry && entry->hidden ? QLineEdit::Password : QLineEdit::Normal;
}

KXCustomerFieldType::EditorKind KXCustomerFieldType::editorKind() const
{
    const FieldKind* entry = findKind(myValue);
    return entry ? entry->editor : NoEditor;
}

// Each call makes another validator, so call it once per editor. Without a parent the caller has
// to delete the result.
QValidator* KXCustomerFieldType::validator(QWidget* parent) const
{
    const FieldKind* entry = findKind(myValue);
    if (!entry)
        return nullptr;
    switch (entry->check) {
    case Check::EMail:
        // One @, something on both sides, a dot in the domain; no blanks.
        return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^@\\s]+@[^@\\s]+\\.[^@\\s.]+")), parent);
    // The row's length becomes the bound: age has 3, giving \d{0,3}, so "120" passes and "1200" is
    // refused. Empty text passes too; whether a value is needed is for isRequiredField to say.
    case Check::Digits:
        return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(entry->length)), parent);
    // Limits the characters but not the length. The limit of 20 takes effect only where the editor
    // gets inputLength() as its maximum.
    case Check::Code:
        return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9]*")), parent);
    case Check::Free:
        break;
    }
    return nullptr;
}

// Asked on each call and not cached, so a change to the configuration takes effect at once.
bool KXCustomerFieldType::isSuppressedField() const
{
    return KXCustomerConfig::instance()->isSuppressedField(name());
}

// The address id has no influence on the result; only the kind, the configuration and the layout
// count.
bool KXCustomerFieldType::isRequiredField(const KXAddressLayoutType& layout, const QString& addressId) const
{
    Q_UNUSED(addressId)
    const FieldKind* entry = findKind(myValue);
    // Suppression is tested before the row's own rule. A suppressed field is not shown, so
    // requiring it would ask for a value the customer cannot enter.
    if (!entry || isSuppressedField())
        return false;
    switch (entry->required) {
    case Required::Always:
        return true;
    // The state is required with layout 64 and optional with any other.
    case Required::WithStateLayout:
        return layout.value() == STATE_LAYOUT;
    case Required::Never:
        break;
    }
    return false;
}

// Tagging a widget again replaces its earlier field and role. A null widget is ignored.
void KXCustomerFieldType::setFieldIdProperty(QWidget* widget, WidgetType type) const
{
    if (!widget)
        return;
    widget->setProperty(FIELD_ID_PROPERTY, myValue);
    // Stored as a plain int so that widgetTypeOf can read it back with toInt().
    widget->setProperty(WIDGET_TYPE_PROPERTY, int(type));
}

// An untagged widget has no such property, and the invalid QVariant converts to 0. That cannot be
// mistaken for a field, since no row has the number 0.
int KXCustomerFieldType::fieldIdOf(const QWidget* widget)
{
    return widget ? widget->property(FIELD_ID_PROPERTY).toInt() : 0;
}

// 0 means no role, as the WidgetType values start at 1.
int KXCustomerFieldType::widgetTypeOf(const QWidget* widget)
{
    return widget ? widget->property(WIDGET_TYPE_PROPERTY).toInt() : 0;
}

// Includes kinds without an editor, such as 6 and 27, so a caller that builds input widgets has to
// look at editorKind() first.
QList<KXCustomerFieldType> KXCustomerFieldType::allKinds()
{
    QList<KXCustomerFieldType> kinds;
    for (const FieldKind& entry : KINDS)
        kinds << KXCustomerFieldType(entry.kind);
    return kinds;
}
