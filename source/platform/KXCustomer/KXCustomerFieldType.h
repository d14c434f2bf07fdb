#pragma once

#include "KXAddressLayoutType.h"

#include <QCoreApplication>
#include <QHash>
#include <QLineEdit>
#include <QString>

class QValidator;
class QWidget;

// A kind of customer datum, by number. Account kinds (kept without an
// address id): 1 login e-mail, 2 current password, 3 password, 4 password
// repeated, 5 registration code, 6 double-opt-in mode ("sendhash",
// "authenticate" or "none"), 7 value joined into generated logins, 8
// minimum age confirmed, 9 objection to advertising, 10-12 consents ("1"
// or "0"), 14 customer card, 16 chosen store, 17 and 20 shipping address
// in use and chosen, 21-22 loyalty programme and number, 57 shipper value,
// 58 payment authorisation, 59 deletion confirmed, 60 payment data stored,
// 61 e-mail repeated. Address kinds: 27 address number, 28 address type,
// 30 salutation, 31 title, 32 first name, 33 name prefix, 34 last name,
// 35 age, 36 company, 37 street, 38 house number, 39 address addition,
// 40 country, 41 ISO country code, 42 area, 43 state or province,
// 44 postcode, 45 city, 46 city part, 47 phone, 48 mobile, 49 fax,
// 50 address trust, 52 company tax number, 53 private tax number,
// 54 company register number, 55 tax office.
class KXCustomerFieldType
{
    Q_DECLARE_TR_FUNCTIONS(KXCustomerFieldType)

public:
    // The widgets a field tags on a page.
    enum WidgetType { Editor = 1, Label = 2, RequiredMarker = 4 };
    // What edits a field; None for values the program keeps by itself.
    enum EditorKind { NoEditor, LineEditor, CheckBoxEditor, ComboBoxEditor };
    // The dynamic properties that tag a widget with its field and role.
    static const char* const FIELD_ID_PROPERTY;
    static const char* const WIDGET_TYPE_PROPERTY;

    explicit KXCustomerFieldType(int value) : myValue(value) {}
    // The kind of that name ("email", "accept_news_letter", ...); with
    // caseSensitive false the case of the name does not matter. Unknown
    // names give kind 0, which is not valid.
    KXCustomerFieldType(const QString& name, bool caseSensitive);

    int value() const { return myValue; }
    bool isValid() const;
    QString name() const;
    // Kept once per customer, whatever address id it is asked with; the
    // other kinds are kept per address.
    bool isAccountField() const;
    // The German label of the field.
    QString description() const;
    // Maximum length of a typed value; 0 when not typed.
    int inputLength() const;
    QLineEdit::EchoMode echoMode() const;
    EditorKind editorKind() const;
    // A new validator owned by parent, or null for free text.
    QValidator* validator(QWidget* parent) const;
    // Switched off by the configuration: not shown and never required.
    bool isSuppressedField() const;
    bool isRequiredField(const KXAddressLayoutType& layout, const QString& addressId) const;
    void setFieldIdProperty(QWidget* widget, WidgetType type) const;
    // The field a widget is tagged with (0 for none) and its role.
    static int fieldIdOf(const QWidget* widget);
    static int widgetTypeOf(const QWidget* widget);
    static QList<KXCustomerFieldType> allKinds();

    bool operator==(const KXCustomerFieldType& other) const { return myValue == other.myValue; }
    bool operator!=(const KXCustomerFieldType& other) const { return myValue != other.myValue; }

private:
    int myValue;
};

inline uint qHash(const KXCustomerFieldType& type, uint seed = 0)
{
    return ::qHash(type.value(), seed);
}
