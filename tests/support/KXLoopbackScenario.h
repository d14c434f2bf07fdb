#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

// What the loopback order server knows beyond the bundled catalogue. As
// JSON (every key optional):
//   {"coupons": ["SOMMER10"],                  known coupon codes
//    "prices": {"1001": "19.95"},              price overrides per article id
//    "express": {"1": [{"type": 2, "shipping_date": "2026-12-18", "fee": "4.90"}]},
//                                              express types per shipping group
//                                              (fee optional: else the price of the
//                                              catalogue's article "express-<type>", else 0)
//    "late_payment": false,                    declarations ask for payment after the upload
//    "transfer_model": 1,                      the transfer model of the bills when offered
//    "accounts": [{"email": "a@b.de", "password": "...", "double_opt_in": false,
//                  "email_bounced": false, "fields": {"32": "Erika"}}],
//                                              accounts known from the start
//    "doi_code": "123456"}                     the registration code that every
//                                              double opt-in mails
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
        // Customer field kind -> value.
        QMap<int, QString> fields;
    };
    struct Express
    {
        int type = 0;
        QDate shippingDate;
        // -1: the catalogue's price.
        qint64 feeCents = -1;
    };

    bool parse(const QByteArray& json, QString* error);
    bool parse(const QJsonObject& object, QString* error);
    bool load(const QString& path, QString* error);

    // "12.90" as cents; false for other text.
    static bool parseMoney(const QString& text, qint64* cents);
    static QString moneyText(qint64 cents);

    QSet<QString> couponCodes;
    QHash<int, qint64> priceCents;
    QMap<int, QList<Express>> expressTypes;
    bool latePayment = false;
    int transferModel = 1;
    QList<Account> accounts;
    QString doiCode = QStringLiteral("123456");
};
