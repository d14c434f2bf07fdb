/*
 * Keeps a customer's values in a hash of hashes, by address id and then by field kind, and moves
 * them between pages, server answers and the saved login. storageKey picks the outer key for get
 * and set, so the copies, the login and the server's corrections follow one rule for account and
 * address kinds. The page copies and checks find their editors through taggedEditors. A saved
 * login has two halves, the e-mail in the settings and the password in KXSecretStore, whose
 * answers come back through callbacks.
 */
#include "KXCustomerAbstract.h"

#include "KXCustomerWidgetHandler.h"
#include "KXCustomerWidgetHandlerCheckBox.h"
#include "KXCustomerWidgetHandlerComboBox.h"
#include "KXRequest.h"
#include "KXSecretStore.h"
#include "KXSettings.h"

#include <QComboBox>
#include <QDomElement>
#include <QWidget>

namespace {
const QString SAVED_LOGIN_KEY = QStringLiteral("savedLogin");
constexpr int LOGIN_KIND = 1;
constexpr int PASSWORD_KIND = 3;
constexpr int NEWSLETTER_KIND = 10;
constexpr int MIN_AGE_KIND = 8;
constexpr int SALUTATION_KIND = 30;
constexpr int SHIPPING_ADDRESS_KIND = 20;
constexpr int ADDRESS_NUMBER_KIND = 27;
constexpr int ADDRESS_TYPE_KIND = 28;

// Every editor of the page tagged with a field kind.
QList<QWidget*> taggedEditors(QWidget* page)
{
    QList<QWidget*> editors;
    // Without a page the list is empty: the copies touch no editor, and the comparison and the
    // required-field check both answer true.
    if (!page)
        return editors;
    for (QWidget* widget : page->findChildren<QWidget*>())
        if (KXCustomerFieldType::fieldIdOf(widget) != 0 &&
            KXCustomerFieldType::widgetTypeOf(widget) == KXCustomerFieldType::Editor)
            editors << widget;
    return editors;
}
}

QString KXCustomerAbstract::storageKey(const KXCustomerFieldType& type, const QString& addressId) const
{
    // Account kinds land under the empty key whatever address is asked for. With billing id 1, an
    // address kind with an empty id is kept under "1", the same place as with id "1".
    if (type.isAccountField())
        return QString();
    return addressId.isEmpty() ? QString::number(myBillingAddressId) : addressId;
}

QString KXCustomerAbstract::get(const KXCustomerFieldType& type, const QString& addressId) const
{
    // A missing address or kind reads as an empty text and is not added to the hash.
    return myValues.value(storageKey(type, addressId)).value(type.value());
}

void KXCustomerAbstract::set(const KXCustomerFieldType& type, const QString& value, const QString& addressId)
{
    myValues[storageKey(type, addressId)].insert(type.value(), value);
}

void KXCustomerAbstract::clear(const KXCustomerFieldType& type)
{
    for (auto address = myValues.begin(); address != myValues.end(); ++address)
        address->remove(type.value());
}

void KXCustomerAbstract::clear()
{
    myValues.clear();
    myLayouts.clear();
}

void KXCustomerAbstract::clearCustomer()
{
    // Billing address id, minimum age, password rating and the mandatory shipping address keep
    // their values, and so does a saved login.
    clear();
    myShippingTypeSelection = 1;
    myHasBoughtFotopack = false;
    myFotopacks.clear();
    myEmailBounced = false;
    myAddressCheck = false;
    myRiskyUser = false;
    myDefaultingUser = false;
}

void KXCustomerAbstract::setShippingAddressSelection(const QString& addressId)
{
    set(KXCustomerFieldType(SHIPPING_ADDRESS_KIND), addressId);
    // Field and selection change together, since shippingAddressToRichText reads the field only
    // when the selection is 2.
    myShippingTypeSelection = 2;
}

void KXCustomerAbstract::clearShippingAddressSelection()
{
    clear(KXCustomerFieldType(SHIPPING_ADDRESS_KIND));
    myShippingTypeSelection = 1;
}

QString KXCustomerAbstract::getAddressIdForAddressNo(const QString& addressNo) const
{
    // Addresses without a number read as empty below, so an empty search would match one of them.
    if (addressNo.isEmpty())
        return QString();
    // A hash has no fixed order: numbers must be unique, or any of the matching addresses may be
    // returned. The empty key, which holds the account kinds, is no address.
    for (auto address = myValues.cbegin(); address != myValues.cend(); ++address)
        if (!address.key().isEmpty() && address->value(ADDRESS_NUMBER_KIND) == addressNo)
            return address.key();
    return QString();
}

QString KXCustomerAbstract::getAddressValue(const KXCustomerFieldType& type, const QString& addressNo) const
{
    const QString id = getAddressIdForAddressNo(addressNo);
    // An unknown number must stop here, as get takes an empty id for the billing address.
    return id.isEmpty() ? QString() : get(type, id);
}

QString KXCustomerAbstract::billingAddressToRichText() const
{
    return addressToRichText(QString::number(myBillingAddressId));
}

QString KXCustomerAbstract::shippingAddressToRichText() const
{
    if (myShippingTypeSelection != 2)
        return billingAddressToRichText();
    // An empty field 20 leads to the billing address too, through storageKey.
    return addressToRichText(get(KXCustomerFieldType(SHIPPING_ADDRESS_KIND)));
}

QString KXCustomerAbstract::addressToRichText(const QString& addressId) const
{
    const auto join = [&](std::initializer_list<int> kinds) {
        QStringList parts;
        for (const int kind : kinds) {
            const QString value = get(KXCustomerFieldType(kind), addressId).trimmed();
            if (!value.isEmpty())
                parts << value.toHtmlEscaped();
        }
        return parts.join(QLatin1Char(' '));
    };
    QStringList lines = {join({36}), join({31, 32, 33, 34}), join({37, 38}), join({39}), join({44, 45})};
    const QString country = get(KXCustomerFieldType(40), addressId);
    if (!country.isEmpty())
        lines << country.toHtmlEscaped();
    lines.removeAll(QString());
    return lines.join(QStringLiteral("<br>"));
}

void KXCustomerAbstract::init(bool acceptNewsLetter)
{
    // Comes first, since it would wipe the consent set next.
    clearCustomer();
    set(KXCustomerFieldType(NEWSLETTER_KIND), acceptNewsLetter ? QStringLiteral("1") : QStringLiteral("0"));
}

namespace {
// Spelling variants of one login share a key: "ABC " and "abc" under "Customer" both give
// "Customer/abc". A free function, so that the callback in saveLogin can use it without the
// record.
QString secretKeyFor(const QString& storageName, const QString& email)
{
    return storageName + QLatin1Char('/') + email.trimmed().toLower();
}
}

QString KXCustomerAbstract::loginSecretKey(const QString& email) const
{
    return secretKeyFor(loginStorageName(), email);
}

bool KXCustomerAbstract::loadlogin(QObject* context, const std::function<void(bool found)>& passwordLoaded)
{
    const QString email = KXSettings(loginStorageName()).value(SAVED_LOGIN_KEY).toString();
    if (email.isEmpty())
        return false;
    set(KXCustomerFieldType(LOGIN_KIND), email);
    set(KXCustomerFieldType(PASSWORD_KIND), QString());
    // By now kind 3 is empty, so no password of an earlier login stands beside the new e-mail
    // while the answer is awaited. The callback writes into this record, which must still exist
    // when it runs.
    KXSecretStore::instance()->loadSecret(
        loginSecretKey(email), context, [this, email, passwordLoaded](bool found, const QString& password) {
            // Another login may have been entered meanwhile; its password must not be replaced,
            // and passwordLoaded then gets false even if one was found.
            const bool same = get(KXCustomerFieldType(LOGIN_KIND)) == email;
            if (same)
                set(KXCustomerFieldType(PASSWORD_KIND), found ? password : QString());
            if (passwordLoaded)
                passwordLoaded(found && same);
        });
    return true;
}

void KXCustomerAbstract::saveLogin(QObject* context, const std::function<void(bool saved)>& done)
{
    const QString email = get(KXCustomerFieldType(LOGIN_KIND));
    const auto answer = [done](bool saved) {
        if (done)
            done(saved);
        else if (!saved)
            KXRequest().warning(KXRequest::attentionString(), KXSecretStore::loginNotSavedText());
    };
    if (email.isEmpty()) {
        answer(false);
        return;
    }
    // Taken now and captured by value, so the callback does not touch the record and still stores
    // the login this call began with, even if kind 1 changes before the answer.
    const QString storageName = loginStorageName();
    const QString key = loginSecretKey(email);
    KXSecretStore::instance()->storeSecret(
        key, get(KXCustomerFieldType(PASSWORD_KIND)), context, [storageName, key, email, answer](bool stored) {
            if (stored) {
                KXSettings settings(storageName);
                const QString previous = settings.value(SAVED_LOGIN_KEY).toString();
                // A former login that differs only in case or outer spaces has the same key, and
                // removing it would delete the password just stored.
                if (!previous.isEmpty() && secretKeyFor(storageName, previous) != key)
                    KXSecretStore::instance()->removeSecret(secretKeyFor(storageName, previous));
                settings.writeEntry(SAVED_LOGIN_KEY, email, true);
            }
            answer(stored);
        });
}

void KXCustomerAbstract::clearLogin()
{
    KXSettings settings(loginStorageName());
    // Read before the entry is deleted, as the key of the password is made from the e-mail.
    const QString email = settings.value(SAVED_LOGIN_KEY).toString();
    if (!email.isEmpty())
        KXSecretStore::instance()->removeSecret(loginSecretKey(email));
    settings.deleteEntry(SAVED_LOGIN_KEY);
    KXSettings::syncSettings();
}

bool KXCustomerAbstract::isLoginSavedToRegistry() const
{
    // Asks the settings only; whether the password can still be read shows in loadlogin.
    return !KXSettings(loginStorageName()).value(SAVED_LOGIN_KEY).toString().isEmpty();
}

KXAddressLayoutType KXCustomerAbstract::layoutType(const QString& addressId) const
{
    // An address without an entry gives 0, the default of int in QHash::value, and so layout 0.
    return KXAddressLayoutType(myLayouts.value(addressId.isEmpty() ? QString::number(myBillingAddressId) : addressId));
}

void KXCustomerAbstract::setLayoutType(const QString& addressId, const KXAddressLayoutType& layout)
{
    myLayouts.insert(addressId.isEmpty() ? QString::number(myBillingAddressId) : addressId, layout.value());
}

void KXCustomerAbstract::copyToScreen(QWidget* page, const QString& addressId, bool onlyEmpty, bool onlyEnabled) const
{
    for (QWidget* editor : taggedEditors(page)) {
        if (onlyEnabled && !editor->isEnabled())
            continue;
        if (onlyEmpty && !KXCustomerWidgetHandler::readValue(editor).isEmpty())
            continue;
        const KXCustomerFieldType type(KXCustomerFieldType::fieldIdOf(editor));
        // An unset kind is written as an empty text, so the copy also clears what an editor held
        // for another address, unless onlyEmpty is set.
        KXCustomerWidgetHandler::writeValue(editor, get(type, addressId));
    }
}

void KXCustomerAbstract::copyFromScreen(QWidget* page, bool addressCheck, const QString& addressId)
{
    // Set on every copy, so a later copy without a check withdraws the earlier request.
    myAddressCheck = addressCheck;
    for (QWidget* editor : taggedEditors(page)) {
        const KXCustomerFieldType type(KXCustomerFieldType::fieldIdOf(editor));
        set(type, KXCustomerWidgetHandler::readValue(editor), addressId);
    }
}

bool KXCustomerAbstract::isSameAsOnScreen(QWidget* page, const QString& addressId) const
{
    for (QWidget* editor : taggedEditors(page)) {
        const KXCustomerFieldType type(KXCustomerFieldType::fieldIdOf(editor));
        const QString onScreen = KXCustomerWidgetHandler::readValue(editor);
        const QString kept = get(type, addressId);
        // A box shows "not set" and "0" alike.
        const bool same = type.editorKind() == KXCustomerFieldType::CheckBoxEditor
                              ? (onScreen == QLatin1String("1")) == (kept == QLatin1String("1"))
                              : onScreen == kept;
        if (!same)
            return false;
    }
    return true;
}

bool KXCustomerAbstract::requiredFieldsOnScreenAreFilled(QWidget* page, const KXAddressLayoutType& layout,
                                                         const QString& addressId) const
{
    for (QWidget* editor : taggedEditors(page)) {
        const KXCustomerFieldType type(KXCustomerFieldType::fieldIdOf(editor));
        if (!type.isRequiredField(layout, addressId))
            continue;
        const QString value = KXCustomerWidgetHandler::readValue(editor);
        // A required box must be ticked; a required text must be there.
        if (value.trimmed().isEmpty() || (type.editorKind() == KXCustomerFieldType::CheckBoxEditor && value != "1"))
            return false;
    }
    return true;
}

QWidget* KXCustomerAbstract::findWidget(QWidget* page, const KXCustomerFieldType& type,
                                        KXCustomerFieldType::WidgetType widgetType)
{
    if (!page)
        return nullptr;
    for (QWidget* widget : page->findChildren<QWidget*>())
        if (KXCustomerFieldType::fieldIdOf(widget) == type.value() &&
            KXCustomerFieldType::widgetTypeOf(widget) == widgetType)
            return widget;
    return nullptr;
}

KXCustomerWidgetHandler* KXCustomerAbstract::getWidgetHandler(QWidget* page, const KXCustomerFieldType& type)
{
    if (type.isSuppressedField())
        return nullptr;
    switch (type.editorKind()) {
    case KXCustomerFieldType::LineEditor:
        return new KXCustomerWidgetHandler(this, page, type);
    case KXCustomerFieldType::CheckBoxEditor:
        return new KXCustomerWidgetHandlerCheckBox(this, page, type);
    case KXCustomerFieldType::ComboBoxEditor:
        return new KXCustomerWidgetHandlerComboBox(this, page, type);
    case KXCustomerFieldType::NoEditor:
        break;
    }
    return nullptr;
}

QString KXCustomerAbstract::getValueFromWidget(QWidget* page, const KXCustomerFieldType& type)
{
    return KXCustomerWidgetHandler::readValue(findWidget(page, type, KXCustomerFieldType::Editor));
}

bool KXCustomerAbstract::minAgeAcceptedChecked(QWidget* page) const
{
    return getValueFromWidget(page, KXCustomerFieldType(MIN_AGE_KIND)) == QLatin1String("1");
}

QMap<QString, QString> KXCustomerAbstract::salutationsMap()
{
    return {{QStringLiteral("mrs"), tr("Frau")}, {QStringLiteral("mr"), tr("Herr")},
            {QStringLiteral("other"), tr("Divers")}};
}

void KXCustomerAbstract::fillSalutations(QWidget* page, const KXAddressLayoutType& layout, const QString& country)
{
    // Every layout and country in our shops uses the same salutations.
    Q_UNUSED(layout)
    Q_UNUSED(country)
    auto* combo = qobject_cast<QComboBox*>(findWidget(page, KXCustomerFieldType(SALUTATION_KIND),
                                                      KXCustomerFieldType::Editor));
    if (!combo)
        return;
    // Clearing the box drops the choice, so it is kept by its data and looked up again below; a
    // value not in the list falls back from -1 to entry 0, the empty one.
    const QString current = combo->currentData().toString();
    combo->clear();
    combo->addItem(QString(), QString());
    // The map sorts by key (mr, mrs, other), so the order shown comes from the list in the loop.
    const QMap<QString, QString> salutations = salutationsMap();
    // Frau before Herr before Divers, as customers expect.
    for (const QString& key : {QStringLiteral("mrs"), QStringLiteral("mr"), QStringLiteral("other")})
        combo->addItem(salutations.value(key), key);
    combo->setCurrentIndex(qMax(0, combo->findData(current)));
}

QStringList KXCustomerAbstract::shippingAddressIds() const
{
    QStringList ids;
    for (auto address = myValues.cbegin(); address != myValues.cend(); ++address)
        if (!address.key().isEmpty() && address->value(ADDRESS_TYPE_KIND) == QLatin1String("shipping"))
            ids << address.key();
    // The hash gives the ids in no fixed order; sorted as text they come the same way each time,
    // with "10" before "2".
    ids.sort();
    return ids;
}

void KXCustomerAbstract::updateAddressIds(const QDomElement& content)
{
    for (QDomElement given = content.firstChildElement(QStringLiteral("address_id")); !given.isNull();
         given = given.nextSiblingElement(QStringLiteral("address_id"))) {
        const QString from = getAddressIdForAddressNo(given.attribute(QStringLiteral("number")));
        const QString to = given.attribute(QStringLiteral("id"));
        if (from.isEmpty() || to.isEmpty() || from == to)
            continue;
        // Kind 27 moves along with the other values, so the address is still found by its number.
        // With number 2 kept under "5" and id "80" given, the values leave "5" and replace what
        // "80" held.
        myValues.insert(to, myValues.take(from));
        if (myLayouts.contains(from))
            myLayouts.insert(to, myLayouts.take(from));
    }
}

void KXCustomerAbstract::correctAddresses(const QDomElement& content, const QString& addressId)
{
    for (QDomElement field = content.firstChildElement(QStringLiteral("customer_field")); !field.isNull();
         field = field.nextSiblingElement(QStringLiteral("customer_field"))) {
        const KXCustomerFieldType type(field.attribute(QStringLiteral("type")).toInt());
        // For an account kind set would ignore addressId and overwrite the account's own value, so
        // such fields are passed over.
        if (type.isValid() && !type.isAccountField())
            set(type, field.text(), addressId);
    }
}

bool KXCustomerAbstract::loadBillingAddress()
{
    // The index operator makes the entry when there is none and leaves existing values alone.
    myValues[QString::number(myBillingAddressId)];
    return true;
}

void KXCustomerAbstract::removeAddress(const QString& addressId)
{
    // An empty id would hit the empty key and delete the account kinds, not the billing address.
    if (addressId.isEmpty())
        return;
    myValues.remove(addressId);
    myLayouts.remove(addressId);
}
