#include "KXDlpCategoryTranslationRetriever.h"

#include "KXDirectoryConfig.h"
#include "KXDownload.h"
#include "KXServerAddress.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>

KXDlpCategoryTranslationRetriever::KXDlpCategoryTranslationRetriever(QObject* parent)
    : QObject(parent), myNetwork(new QNetworkAccessManager(this))
{
}

bool KXDlpCategoryTranslationRetriever::retrieveTranslations()
{
    const QUrl source = KXServerAddress::url(QStringLiteral("categories.json"));
    if (source.isEmpty())
        return false;
    KXDownload::toFile(myNetwork, source, KXDirectoryConfig::resource(QStringLiteral("categories.json"), true), this,
                       [this](bool success) { emit translationsRetrieved(success); });
    return true;
}
