#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

// What the loopback order server knows beyond the bundled catalogue. As
// JSON (every key optional):
//   {"coupons": ["SOMMER10", {"code": "FOTO5", "value": "5.00", "min_value": "20.00",
//                "articles": [1001], "min_quantity": 2}],
//                                              known coupon codes, plain or with the value
//                                              they take off and their conditions
//    "max_coupons": 2,                         coupons per calculation (0: any number)
//    "combined_transfer": "4.95",              one bill for all groups (transfer model 2)
//                                              with this transfer fee, when offered
//    "risky_cart": false,                      calculations mark the cart as risky
//    "prices": {"1001": "19.95"},              price overrides per article id
//    "express": {"1": [{"type": 2, "shipping_date": "2026-12-18", "fee": "4.90"}]},
//                                              express types per shipping group
//                                              (fee optional: else the price of the
//                                              catalogue's article "express-<type>", else 0)
//    "late_payment": false,                    declarations ask for payment after the upload
//    "transfer_model": 1,                      the transfer model of the bills when offered
//    "accounts": [{"email": "a@b.de", "password": "...", "double_opt_in": false,
//                  "email_bounced": false, "risky": false, "defaulting": false,
//                  "shipping_address_mandatory": false, "fields": {"32": "Erika"},
//                  "fotopacks": [{"article_id": 1001, "residual": 20, "valid_until": "2027-06-30"}],
//                  "orders": [{"id": "A-1", "timestamp": "2026-11-02T10:00:00", "bill_sum": "19.95",
//                              "status": "shipped", "positions": [{"title": "Fotobuch",
//                              "quantity": 1, "price": "19.95", "total_price": "19.95"}]}]}],
//                                              accounts known from the start; field
//                                              60 "1" says payment data are stored
//    "cloud_accounts": [{"email": "a@b.de", "password": "...", "first_name": "Erika",
//                        "last_name": "Muster", "confirmed": true}],
//                                              accounts of the cloud store (KXLoopbackCloud)
//    "doi_code": "123456",                     the registration code that every
//                                              double opt-in mails
//    "http_login": {"as": "server", "user": "kunde", "password": "geheim"}}
//                                              an HTTP login asked for before
//                                              anything (KXLoopbackHttpLogin)
//    "key_account": {"id": "1", "shop": {...}}  the key account's data served at
//                                              /keyaccount.json (KXKeyAccountShop)
// Money is decimal text in the currency unit, as on the wire.
class KXLoopbackScenario
{
public:
    struct Account
    {
        QString email;
        QString password;
        // The e-mail address still awaits its registration code.
        bool doubleOptIn = false;
        bool emailBounced = false;
        // How the shop rates the customer: risky, defaulting (blockable
        // payments withheld) and bound to a separate shipping address.
        bool risky = false;
        bool defaulting = false;
        bool shippingAddressMandatory = false;
        // Customer field kind -> value.
        QMap<int, QString> fields;
        // The photo packs and last orders as the scenario gives them.
        QJsonArray fotopacks;
        QJsonArray orders;
    };
    struct Coupon
    {
        QString code;
        qint64 valueCents = 0;
        // 0: no minimum order value, no minimum quantity.
        qint64 minimumValueCents = 0;
        // Empty: valid for every product.
        QList<int> articleIds;
        int minimumQuantity = 0;
    };
    struct Express
    {
        int type = 0;
        QDate shippingDate;
        // -1: the catalogue's price.
        qint64 feeCents = -1;
    };

    // Days from today to the plain delivery's shipping date that every
    // calculation answer carries unless the scenario gives type 1 itself.
    static constexpr int PLAIN_SHIPPING_DAYS = 4;

    bool parse(const QByteArray& json, QString* error);
    bool parse(const QJsonObject& object, QString* error);
    bool load(const QString& path, QString* error);

    // An account in the form of the scenario's "accounts".
    static bool parseAccount(const QJsonObject& entry, Account* account, QString* error);
    static QJsonObject accountJson(const Account& account);
    // "12.90" as cents; false for other text.
    static bool parseMoney(const QString& text, qint64* cents);
    static QString moneyText(qint64 cents);

    QSet<QString> couponCodes;
    // By code; a known code without an entry is plain: it takes nothing off.
    QMap<QString, Coupon> coupons;
    int maxCoupons = 0;
    // -1: every shipping group gets its own bill.
    qint64 combinedTransferFeeCents = -1;
    bool riskyCart = false;
    QHash<int, qint64> priceCents;
    QMap<int, QList<Express>> expressTypes;
    bool latePayment = false;
    int transferModel = 1;
    QList<Account> accounts;
    QJsonArray cloudAccounts;
    QString doiCode = QStringLiteral("123456");
    QJsonObject httpLogin;
    QJsonObject keyAccount;

private:
    // A plain code or an object with the coupon's value and conditions.
    static bool parseCoupon(const QJsonValue& value, KXLoopbackScenario* parsed, QString* error);
};
