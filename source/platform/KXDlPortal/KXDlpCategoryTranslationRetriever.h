#pragma once

#include <QObject>

// Fetches current translations of thematic categories
// ("<server>/categories.json") into the writable resource folder.
class KXDlpCategoryTranslationRetriever : public QObject
{
    Q_OBJECT

public:
    explicit KXDlpCategoryTranslationRetriever(QObject* parent = nullptr);
    bool retrieveTranslations();

signals:
    void translationsRetrieved(bool success);
};
