#pragma once

#include "KXAddressLayoutType.h"
#include "KXCustomerFieldType.h"
#include "KXFotopack.h"

#include <QCoreApplication>
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class KXCustomerWidgetHandler;
class QDomElement;
class QObject;
class QWidget;

// A customer's data: one text per field kind. Account kinds (login,
// passwords, consents, ...) are kept once; address kinds per address id,
// where an empty id means the billing address. The record lives in memory;
// only a saved login outlasts the run (the e-mail in the settings, the
// password in the desktop keychain, never in a file).
//
// Page widgets take part through tags (KXCustomerFieldType::
// setFieldIdProperty): the copy operations read and write every tagged
// editor of a page.
class KXCustomerAbstract
{
    Q_DECLARE_TR_FUNCTIONS(KXCustomerAbstract)

public:
    KXCustomerAbstract() = default;
    virtual ~KXCustomerAbstract() = default;

    QString get(const KXCustomerFieldType& type) const { return get(type, QString()); }
    QString get(const KXCustomerFieldType& type, const QString& addressId) const;
    QString get(const KXCustomerFieldType& type, int addressId) const { return get(type, QString::number(addressId)); }
    void set(const KXCustomerFieldType& type, const QString& value) { set(type, value, QString()); }
    void set(const KXCustomerFieldType& type, const QString& value, const QString& addressId);
    void set(const KXCustomerFieldType& type, const QString& value, int addressId)
    {
        set(type, value, QString::number(addressId));
    }
    // Forgets every value of the kind, in every address.
    void clear(const KXCustomerFieldType& type);
    // Forgets every value and address.
    void clear();

    // Forgets everything (before a login).
    void clearCustomer();
    // A fresh record whose newsletter consent follows the default.
    void init(bool acceptNewsLetter);

    // The stored login into kinds 1 and 3: the e-mail at once (false when
    // none is stored), the password when the keychain gives it, without
    // waiting for it. passwordLoaded tells then whether it was found
    // (unless context is gone); kind 3 is left alone when kind 1 changed
    // meanwhile.
    bool loadlogin(QObject* context = nullptr, const std::function<void(bool found)>& passwordLoaded = {});
    // Stores kinds 1 and 3 for the next start, without waiting for the
    // keychain: the e-mail is stored only once the password is, so a login
    // is kept whole or not at all. done tells whether it was saved (unless
    // context is gone); without done a failure shows a German note.
    void saveLogin(QObject* context = nullptr, const std::function<void(bool saved)>& done = {});
    // Removes the stored login, the keychain entry included.
    void clearLogin();
    bool isLoginSavedToRegistry() const;

    int billingAddressId() const { return myBillingAddressId; }
    void setBillingAddressId(int id) { myBillingAddressId = id; }
    // Where orders are shipped: 1 to the billing address, 2 to a shipping
    // address of its own (field 20 holds its id).
    int shippingTypeSelection() const { return myShippingTypeSelection; }
    void setShippingTypeSelection(int selection) { myShippingTypeSelection = selection; }
    // Whether the customer holds a bought photo pack (prints paid ahead).
    bool hasBoughtFotopack() const { return myHasBoughtFotopack; }
    void setHasBoughtFotopack(bool bought) { myHasBoughtFotopack = bought; }
    // The packs in the order the account server lists them.
    KXFotopacks fotopacks() const { return myFotopacks; }
    void setFotopacks(const KXFotopacks& packs) { myFotopacks = packs; }
    // Mails to the login address came back: the account server says so.
    bool emailBounced() const { return myEmailBounced; }
    void setEmailBounced(bool bounced) { myEmailBounced = bounced; }
    // The shipping address chosen (field 20) makes orders go there.
    void setShippingAddressSelection(const QString& addressId);
    void clearShippingAddressSelection();
    // Whether the shop sends every order to a shipping address of its own.
    bool isShippingAddressMandatory() const { return myShippingAddressMandatory; }
    void setShippingAddressMandatory(bool mandatory) { myShippingAddressMandatory = mandatory; }
    // The id of the address whose number (field 27) is given; empty for none.
    QString getAddressIdForAddressNo(const QString& addressNo) const;
    QString getAddressValue(const KXCustomerFieldType& type, const QString& addressNo) const;
    // The ids of the stored shipping addresses (field 28 "shipping").
    QStringList shippingAddressIds() const;
    // The answer's <address_id number="N" id="ID"/> elements move the
    // address whose number (field 27) is N to the id the server gave it.
    void updateAddressIds(const QDomElement& content);
    // The server's corrected spelling (the answer's customer_field
    // elements) replaces the values of that address.
    void correctAddresses(const QDomElement& content, const QString& addressId);
    // A store order keeps its billing address in the record only: true
    // once the record holds one (an empty one is made).
    bool loadBillingAddress();
    void removeAddress(const QString& addressId);
    // The billing and the chosen shipping address as lines of rich text.
    QString billingAddressToRichText() const;
    QString shippingAddressToRichText() const;
    // What the account server says of the customer's payment history.
    bool isRiskyUser() const { return myRiskyUser; }
    void setRiskyUser(bool risky) { myRiskyUser = risky; }
    bool isDefaultingUser() const { return myDefaultingUser; }
    void setDefaultingUser(bool defaulting) { myDefaultingUser = defaulting; }
    // The layout of an address; the default layout when unset.
    KXAddressLayoutType layoutType() const { return layoutType(QString()); }
    KXAddressLayoutType layoutType(int addressId) const { return layoutType(QString::number(addressId)); }
    KXAddressLayoutType layoutType(const QString& addressId) const;
    void setLayoutType(const KXAddressLayoutType& layout, int addressId)
    {
        setLayoutType(QString::number(addressId), layout);
    }
    void setLayoutType(const QString& addressId, const KXAddressLayoutType& layout);

    // The youngest age at which one may register; 0: no limit.
    virtual int minimumRegistrationAge() const { return myMinAge; }
    void setMinAge(int age) { myMinAge = age; }
    // Whether password editors made for this customer rate the password.
    bool passwordQualityDisplayShown() const { return myShowPasswordQuality; }
    void showPasswordQualityDisplay(bool show) { myShowPasswordQuality = show; }
    // The mark after the label of a required field.
    static QString requiredMarker() { return QStringLiteral("*"); }

    // Page widgets tagged with field kinds.
    void copyToScreen(QWidget* page, const QString& addressId, bool onlyEmpty, bool onlyEnabled) const;
    void copyFromScreen(QWidget* page, bool addressCheck, const QString& addressId);
    bool isSameAsOnScreen(QWidget* page, const QString& addressId) const;
    bool requiredFieldsOnScreenAreFilled(QWidget* page, const KXAddressLayoutType& layout,
                                         const QString& addressId) const;
    static QWidget* findWidget(QWidget* page, const KXCustomerFieldType& type,
                               KXCustomerFieldType::WidgetType widgetType);
    // A new handler for the kind's editor on the page, null for kinds
    // without an editor or switched off; the caller deletes it.
    KXCustomerWidgetHandler* getWidgetHandler(QWidget* page, const KXCustomerFieldType& type);
    static QString getValueFromWidget(QWidget* page, const KXCustomerFieldType& type);
    bool minAgeAcceptedChecked(QWidget* page) const;
    // Whether the last copyFromScreen asked for a check of the address.
    bool addressCheckRequested() const { return myAddressCheck; }

    // Salutation values and their texts.
    static QMap<QString, QString> salutationsMap();
    static void fillSalutations(QWidget* page, const KXAddressLayoutType& layout, const QString& country);

protected:
    // The settings group and keychain prefix of the saved login.
    virtual QString loginStorageName() const { return QStringLiteral("Customer"); }

private:
    QString storageKey(const KXCustomerFieldType& type, const QString& addressId) const;
    QString loginSecretKey(const QString& email) const;
    QString addressToRichText(const QString& addressId) const;

    int myBillingAddressId = 1;
    int myShippingTypeSelection = 1;
    int myMinAge = 0;
    bool myHasBoughtFotopack = false;
    bool myEmailBounced = false;
    bool myShowPasswordQuality = true;
    bool myAddressCheck = false;
    bool myShippingAddressMandatory = false;
    bool myRiskyUser = false;
    bool myDefaultingUser = false;
    // Address id ("" for account kinds) -> kind -> value.
    QHash<QString, QHash<int, QString>> myValues;
    QHash<QString, int> myLayouts;
    KXFotopacks myFotopacks;
};
