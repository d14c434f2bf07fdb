/*
 * Builds help addresses from what the retriever supplies. Each lookup answers an empty QUrl
 * without a retriever or when it has no page for the id, and otherwise joins the base address with
 * the id's parameters. The retriever is held as a plain pointer and not deleted here, so it must
 * outlive its use.
 */
#include "KXOnlineHelpConfig.h"

#include <QUrlQuery>

QUrl KXOnlineHelpConfig::videoHelpUrl(const QString& id) const
{
    if (!myRetriever || !myRetriever->hasVideoHelp(id))
        return QUrl();
    return join(myRetriever->videoHelpBaseUrl(), myRetriever->videoParameter(id));
}

QUrl KXOnlineHelpConfig::productHelpUrl(const QString& id) const
{
    if (!myRetriever || !myRetriever->hasProductHelp(id))
        return QUrl();
    return join(myRetriever->productHelpBaseUrl(), myRetriever->productParameter(id));
}

QUrl KXOnlineHelpConfig::furtherProductInformationUrl(const QString& id) const
{
    if (!myRetriever || !myRetriever->hasFurtherProductInformation(id))
        return QUrl();
    return join(myRetriever->furtherProductInformationBaseUrl(), myRetriever->furtherProductInformationParameter(id));
}

QUrl KXOnlineHelpConfig::join(const QUrl& base, const QMap<QString, QString>& parameters)
{
    QUrl url = base;
    // Starts from the query the base already has, so its items stay in front: "a=1" joined with
    // b=2 gives "a=1&b=2". addQueryItem does not replace, so a key found in both appears twice.
    QUrlQuery query(url);
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        query.addQueryItem(it.key(), it.value());
    url.setQuery(query);
    return url;
}
