/*
 * Loads a table of names by language once and answers lookups from it. A lookup that finds nothing
 * returns the name itself, so a missing or unreadable file leaves the names untranslated.
 */
#include "KXThematicCategoryTranslationRegistry.h"

#include "KXDirectoryConfig.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

void KXThematicCategoryTranslationRegistry::setupInstance()
{
    QFile file(KXDirectoryConfig::resource(QStringLiteral("categories.json")));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonObject names = QJsonDocument::fromJson(file.readAll()).object();
    for (auto it = names.begin(); it != names.end(); ++it) {
        const QJsonObject languages = it.value().toObject();
        for (auto language = languages.begin(); language != languages.end(); ++language)
            myTranslations[it.key()].insert(language.key(), language.value().toString());
    }
}

QString KXThematicCategoryTranslationRegistry::translate(const QString& name, const QString& locale) const
{
    // Only the language part of the locale counts: "de_AT" looks up "de". An unknown name gives an
    // empty inner table, which also ends at the fallback.
    return myTranslations.value(name).value(locale.left(2), name);
}
