/*
 * Turns the JSON of a partner's shop into a loyalty programme list, a customer card and a client
 * strategy, and hands them to three program-wide singletons. Qt's JSON readers give empty values
 * for missing keys, so the helpers need no checks for absent parts. Applying an empty object
 * therefore also hands over an empty list, a null card and a default strategy, in place of what an
 * earlier shop set.
 */
#include "KXKeyAccountShop.h"

#include "KXClientStrategyException.h"
#include "KXCustomerCardFactory.h"
#include "KXCustomerCardGeneric.h"
#include "KXLoyaltyProgramList.h"
#include "KXOrderingDetails.h"
#include "KXServerAddress.h"

#include <QJsonArray>

namespace {
QUrl shopUrl(const QJsonValue& value)
{
    const QString text = value.toString();
    // Needed before the scheme test: an empty text has no scheme either and would come back as the
    // server's base address instead of as no address.
    if (text.isEmpty())
        return QUrl();
    const QUrl url(text);
    return url.scheme().isEmpty() ? KXServerAddress::url(text) : url;
}

QList<KXLoyaltyProgram> loyaltyPrograms(const QJsonArray& entries)
{
    QList<KXLoyaltyProgram> programs;
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        const QString name = entry.value(QStringLiteral("name")).toString();
        // The name is the one required field: an entry without it is skipped, while missing
        // descriptions or patterns stay empty strings. The order of the entries is kept.
        if (name.isEmpty())
            continue;
        programs << KXLoyaltyProgram(name, entry.value(QStringLiteral("description")).toString(),
                                     entry.value(QStringLiteral("number_description")).toString(),
                                     entry.value(QStringLiteral("number_pattern")).toString());
    }
    return programs;
}

std::unique_ptr<KXCustomerCardAbstract> customerCard(const QJsonObject& entry)
{
    const QString name = entry.value(QStringLiteral("name")).toString();
    // Null stands for a shop without a customer card; a missing "customer_card" object ends here
    // too, since its name reads as empty.
    if (name.isEmpty())
        return nullptr;
    return std::make_unique<KXCustomerCardGeneric>(name, entry.value(QStringLiteral("description")).toString(),
                                                   entry.value(QStringLiteral("number_pattern")).toString(),
                                                   entry.value(QStringLiteral("editable")).toBool(true));
}

KXClientStrategyException clientStrategy(const QJsonObject& entry)
{
    KXClientStrategyException strategy;
    // An absent object must leave isDefault() true. A single key is enough to make the strategy
    // the shop's own: {"connect": 2} gives isDefault() false and connectStrategy() 2, with the
    // remaining values at their fallbacks.
    if (entry.isEmpty())
        return strategy;
    strategy.setDefault(false);
    strategy.setConnectStrategy(entry.value(QStringLiteral("connect")).toInt());
    strategy.setPartnerUrls(shopUrl(entry.value(QStringLiteral("login_url"))),
                            shopUrl(entry.value(QStringLiteral("redirect_url"))));
    strategy.setUserInsert(entry.value(QStringLiteral("user_insert")).toInt(),
                           entry.value(QStringLiteral("user_insert_target")).toString());
    strategy.setPassword(entry.value(QStringLiteral("password")).toInt(),
                         entry.value(QStringLiteral("password_target")).toString());
    // The fallback 1 matches the initial value in KXClientStrategyException; a plain toInt() would
    // turn a missing key into 0.
    strategy.setMyAccount(entry.value(QStringLiteral("my_account")).toInt(1),
                          shopUrl(entry.value(QStringLiteral("my_account_url"))));
    return strategy;
}
}

void KXKeyAccountShop::apply(const QJsonObject& shop)
{
    KXLoyaltyProgramList::instance()->setPrograms(loyaltyPrograms(shop.value(QStringLiteral("loyalty_programs")).toArray()));
    KXCustomerCardFactory::instance()->setActiveCustomerCard(
        customerCard(shop.value(QStringLiteral("customer_card")).toObject()));
    KXOrderingDetails::instance()->setClientStrategyException(
        clientStrategy(shop.value(QStringLiteral("client_strategy")).toObject()));
}
