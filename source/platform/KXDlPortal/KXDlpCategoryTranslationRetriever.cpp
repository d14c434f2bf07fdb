/*
 * Requests the category translations from the server, with a size cap, and reports the outcome
 * through a signal.
 */
#include "KXDlpCategoryTranslationRetriever.h"

#include "KXDirectoryConfig.h"
#include "KXDownload.h"
#include "KXServerAddress.h"

namespace {
// Names of the thematic categories in a few languages.
const qint64 TRANSLATIONS_CAP_BYTES = 4 * 1024 * 1024;
}

KXDlpCategoryTranslationRetriever::KXDlpCategoryTranslationRetriever(QObject* parent) : QObject(parent) {}

bool KXDlpCategoryTranslationRetriever::retrieveTranslations()
{
    const QUrl source = KXServerAddress::url(QStringLiteral("categories.json"));
    // Without a server address nothing is started and translationsRetrieved is not emitted.
    if (source.isEmpty())
        return false;
    KXDownload::toFile(source, KXDirectoryConfig::resource(QStringLiteral("categories.json"), true),
                       TRANSLATIONS_CAP_BYTES, this, [this](bool success) { emit translationsRetrieved(success); });
    // True means only that the download was requested; its success arrives with the signal.
    return true;
}
