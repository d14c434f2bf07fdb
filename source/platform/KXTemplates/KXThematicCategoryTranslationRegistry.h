#pragma once

#include "KXSingleton.h"

#include <QHash>
#include <QString>

// Translations of thematic category names, from the bundled
// "categories.json" ({"name": {"de": "...", ...}}).
class KXThematicCategoryTranslationRegistry : public KXSingleton<KXThematicCategoryTranslationRegistry>
{
    friend class KXSingleton<KXThematicCategoryTranslationRegistry>;

public:
    QString translate(const QString& name, const QString& locale) const;

protected:
    void setupInstance() override;

private:
    KXThematicCategoryTranslationRegistry() = default;
    QHash<QString, QHash<QString, QString>> myTranslations;
};
