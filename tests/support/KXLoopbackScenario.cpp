/*
 * Turns the JSON form of a scenario into the values that the loopback server works from, and turns
 * accounts and amounts back into their text form. load() hands a file's bytes to one parse(),
 * which hands the JSON object to the other; that one calls parseCoupon(), parseMoney() and
 * parseAccount() for the single entries. Parsing stops at the first bad entry with false and a
 * text in *error; parseMoney() has no error text, so its callers word one. Amounts are held as
 * whole cents, which avoids rounding.
 */
#include "KXLoopbackScenario.h"

#include "KXLoopbackHttpLogin.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

bool KXLoopbackScenario::parse(const QByteArray& json, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // Well-formed JSON with an array at the top fails here too; parseError then holds no syntax
    // error, so the text ends in Qt's wording for that.
    if (!document.isObject()) {
        *error = QStringLiteral("no JSON object: %1").arg(parseError.errorString());
        return false;
    }
    return parse(document.object(), error);
}

bool KXLoopbackScenario::parse(const QJsonObject& object, QString* error)
{
    // Filled aside and copied to *this at the very end, so a bad entry leaves the scenario as it
    // was. A key that is left out gets its default, not the value of an earlier parse.
    KXLoopbackScenario parsed;
    for (const QJsonValue& value : object.value(QStringLiteral("coupons")).toArray()) {
        if (!parseCoupon(value, &parsed, error))
            return false;
    }
    parsed.maxCoupons = object.value(QStringLiteral("max_coupons")).toInt();
    // Without the key the fee stays -1, which means no combined bill. The amount must be JSON
    // text: "4.95" becomes 495, while a bare number reads as an empty string and is refused.
    if (object.contains(QStringLiteral("combined_transfer")) &&
        !parseMoney(object.value(QStringLiteral("combined_transfer")).toString(), &parsed.combinedTransferFeeCents)) {
        *error = QStringLiteral("combined_transfer is no amount");
        return false;
    }
    parsed.riskyCart = object.value(QStringLiteral("risky_cart")).toBool();
    const QJsonObject prices = object.value(QStringLiteral("prices")).toObject();
    for (auto price = prices.begin(); price != prices.end(); ++price) {
        qint64 cents = 0;
        if (!parseMoney(price.value().toString(), &cents)) {
            *error = QStringLiteral("price of %1 is no amount").arg(price.key());
            return false;
        }
        // JSON keys are text, so {"1001": "19.95"} is stored as 1001 -> 1995.
        parsed.priceCents.insert(price.key().toInt(), cents);
    }
    const QJsonObject express = object.value(QStringLiteral("express")).toObject();
    for (auto group = express.begin(); group != express.end(); ++group) {
        QList<Express> types;
        for (const QJsonValue& value : group.value().toArray()) {
            const QJsonObject entry = value.toObject();
            Express type;
            type.type = entry.value(QStringLiteral("type")).toInt();
            type.shippingDate = QDate::fromString(entry.value(QStringLiteral("shipping_date")).toString(), Qt::ISODate);
            // Without a fee, feeCents keeps its -1 for the catalogue's price; a fee of "0" is a
            // real price of nothing.
            if (entry.contains(QStringLiteral("fee")) &&
                !parseMoney(entry.value(QStringLiteral("fee")).toString(), &type.feeCents)) {
                *error = QStringLiteral("express fee of group %1 is no amount").arg(group.key());
                return false;
            }
            // A missing type reads as 0 and a missing or impossible date, such as "2026-02-30", as
            // an invalid QDate, so this one test covers left-out and wrong values.
            if (type.type <= 0 || !type.shippingDate.isValid()) {
                *error = QStringLiteral("express entry of group %1 needs a type and a shipping date").arg(group.key());
                return false;
            }
            types << type;
        }
        // A group with an empty array still gets an entry, with no types in it.
        parsed.expressTypes.insert(group.key().toInt(), types);
    }
    parsed.latePayment = object.value(QStringLiteral("late_payment")).toBool();
    parsed.transferModel = object.value(QStringLiteral("transfer_model")).toInt(1);
    for (const QJsonValue& value : object.value(QStringLiteral("accounts")).toArray()) {
        Account account;
        if (!parseAccount(value.toObject(), &account, error))
            return false;
        parsed.accounts << account;
    }
    parsed.cloudAccounts = object.value(QStringLiteral("cloud_accounts")).toArray();
    // Falls back to the member's own initial value, so that the default code is written down in
    // one place, the header.
    parsed.doiCode = object.value(QStringLiteral("doi_code")).toString(parsed.doiCode);
    parsed.httpLogin = object.value(QStringLiteral("http_login")).toObject();
    parsed.keyAccount = object.value(QStringLiteral("key_account")).toObject();
    // The temporary login serves as a check. What the scenario keeps is the JSON, which the server
    // applies again for each request without looking at the error, so a faulty login has to be
    // refused here.
    if (!KXLoopbackHttpLogin().apply(parsed.httpLogin, error))
        return false;
    *this = parsed;
    return true;
}

// Writes into *account as it goes and checks the address and password last, so on false the
// account is half filled and the caller must drop it, as parse() does. Fields are added to those
// that the account already has.
bool KXLoopbackScenario::parseAccount(const QJsonObject& entry, Account* account, QString* error)
{
    account->email = entry.value(QStringLiteral("email")).toString();
    account->password = entry.value(QStringLiteral("password")).toString();
    account->doubleOptIn = entry.value(QStringLiteral("double_opt_in")).toBool();
    account->emailBounced = entry.value(QStringLiteral("email_bounced")).toBool();
    account->risky = entry.value(QStringLiteral("risky")).toBool();
    account->defaulting = entry.value(QStringLiteral("defaulting")).toBool();
    account->shippingAddressMandatory = entry.value(QStringLiteral("shipping_address_mandatory")).toBool();
    const QJsonObject fields = entry.value(QStringLiteral("fields")).toObject();
    for (auto field = fields.begin(); field != fields.end(); ++field)
        account->fields.insert(field.key().toInt(), field.value().toString());
    account->fotopacks = entry.value(QStringLiteral("fotopacks")).toArray();
    account->orders = entry.value(QStringLiteral("orders")).toArray();
    if (account->email.isEmpty() || account->password.isEmpty()) {
        *error = QStringLiteral("an account needs an e-mail address and a password");
        return false;
    }
    return true;
}

// The counterpart of parseAccount(): both use the same key names, so that the result can be read
// back. A key renamed or added in one has to follow in the other.
QJsonObject KXLoopbackScenario::accountJson(const Account& account)
{
    QJsonObject fields;
    for (auto field = account.fields.cbegin(); field != account.fields.cend(); ++field)
        fields.insert(QString::number(field.key()), field.value());
    return {{QStringLiteral("email"), account.email},
            {QStringLiteral("password"), account.password},
            {QStringLiteral("double_opt_in"), account.doubleOptIn},
            {QStringLiteral("email_bounced"), account.emailBounced},
            {QStringLiteral("risky"), account.risky},
            {QStringLiteral("defaulting"), account.defaulting},
            {QStringLiteral("shipping_address_mandatory"), account.shippingAddressMandatory},
            {QStringLiteral("fields"), fields},
            {QStringLiteral("fotopacks"), account.fotopacks},
            {QStringLiteral("orders"), account.orders}};
}

bool KXLoopbackScenario::parseCoupon(const QJsonValue& value, KXLoopbackScenario* parsed, QString* error)
{
    Coupon coupon;
    if (value.isString()) {
        coupon.code = value.toString();
    } else {
        const QJsonObject entry = value.toObject();
        coupon.code = entry.value(QStringLiteral("code")).toString();
        // Both amounts take the same way and differ in the member they fill. A missing key or a
        // value that is no text counts as "0": {"code": "FOTO5", "value": "5.00"} gives 500 cents
        // off and no minimum order value.
        for (const char* key : {"value", "min_value"}) {
            const QString text = entry.value(QLatin1String(key)).toString(QStringLiteral("0"));
            if (!parseMoney(text, key == QLatin1String("value") ? &coupon.valueCents : &coupon.minimumValueCents)) {
                *error = QStringLiteral("%1 of coupon %2 is no amount").arg(QLatin1String(key), coupon.code);
                return false;
            }
        }
        for (const QJsonValue& article : entry.value(QStringLiteral("articles")).toArray())
            coupon.articleIds << article.toInt();
        coupon.minimumQuantity = entry.value(QStringLiteral("min_quantity")).toInt();
    }
    // Also catches an entry that is neither text nor object, since it reads as an empty object.
    if (coupon.code.isEmpty()) {
        *error = QStringLiteral("a coupon needs a code");
        return false;
    }
    // A plain code gets an entry in coupons as well, with a value of 0 and no conditions. When a
    // code is given twice, the later entry replaces the earlier one.
    parsed->couponCodes.insert(coupon.code);
    parsed->coupons.insert(coupon.code, coupon);
    return true;
}

bool KXLoopbackScenario::load(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    return parse(file.readAll(), error);
}

// Takes an optional minus, digits and up to two decimals after a point. "4,95", "+5", "5." and
// ".50" are refused, and *cents is then left untouched.
bool KXLoopbackScenario::parseMoney(const QString& text, qint64* cents)
{
    static const QRegularExpression amount(QStringLiteral("^(-?)(\\d+)(?:\\.(\\d{1,2}))?$"));
    const QRegularExpressionMatch match = amount.match(text.trimmed());
    if (!match.hasMatch())
        return false;
    // The decimals are padded on the right, so "12.9" gives "90" and 1290 cents, and "12" gives
    // "00" and 1200. The sign is put on the finished sum, because "-0.50" would lose it with the
    // whole part 0.
    const qint64 value = match.captured(2).toLongLong() * 100 + match.captured(3).leftJustified(2, QLatin1Char('0')).toInt();
    *cents = match.captured(1).isEmpty() ? value : -value;
    return true;
}

QString KXLoopbackScenario::moneyText(qint64 cents)
{
    // Without the absolute value, division and remainder would both carry the sign. For -5 the
    // sign is written first, then 0 and the remainder padded to two digits: "-0.05".
    const qint64 whole = qAbs(cents);
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(whole / 100)
        .arg(whole % 100, 2, 10, QLatin1Char('0'));
}
