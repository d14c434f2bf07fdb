/*
 * Carries one nonce through both halves of a web login: loginUrl sends it out with the page
 * request, and handleUrlChanged adds it to what the redirect brings back. The combined JSON goes
 * to the order processor as the second credential, and finishLogin does the rest.
 */
#include "KXOrderWizardScreenLoginFnac.h"

#include "KXCredentials.h"
#include "KXMath.h"
#include "KXOrderWizard.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

KXOrderWizardScreenLoginFnac::KXOrderWizardScreenLoginFnac(KXOrderWizard* wizard)
    : KXOrderWizardScreenLoginWebAbstract(wizard)
    , myNonce(KXMath::randString(32, QString()))
{
}

bool KXOrderWizardScreenLoginFnac::appropriate()
{
    return clientStrategyException().connectStrategy() == 4;
}

QUrl KXOrderWizardScreenLoginFnac::loginUrl() const
{
    QUrl url = clientStrategyException().loginUrl();
    QUrlQuery query(url);
    // Items already in the configured address are kept; the nonce is appended to them.
    query.addQueryItem(QStringLiteral("nonce"), myNonce);
    url.setQuery(query);
    return url;
}

void KXOrderWizardScreenLoginFnac::handleUrlChanged(const QUrl& url) const
{
    if (!isRedirect(url))
        return;
    const QUrlQuery query(url);
    if (query.isEmpty())
        return;
    QJsonObject token;
    for (const auto& item : query.queryItems(QUrl::FullyDecoded))
        token.insert(item.first, item.second);
    // Inserted last, because insert replaces an existing key: a "nonce" item in the redirect gives
    // way to the screen's own.
    token.insert(QStringLiteral("nonce"), myNonce);
    KXOrderWizard* wizard = orderWizard();
    if (!wizard)
        return;
    const QString json = QString::fromUtf8(QJsonDocument(token).toJson(QJsonDocument::Compact));
    finishLogin(wizard->orderProcessor()->login(KXCredentials(QString(), json)));
}
