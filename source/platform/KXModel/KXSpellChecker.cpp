#include "KXSpellChecker.h"

#include "KXTextSettings.h"

KXSpellChecker* KXSpellChecker::instance()
{
    // A dictionary stored with checking on is ready from the first use on,
    // not only after the preferences were opened in this run.
    static KXSpellChecker* checker = [] {
        auto* created = new KXSpellChecker();
        if (KXTextSettings::instance()->spellChecking())
            created->updateDictionary();
        return created;
    }();
    return checker;
}

bool KXSpellChecker::updateDictionary()
{
    const QString dictionary = KXTextSettings::instance()->spellCheckingDictionary();
    if (dictionary.isEmpty()) {
        myDictionary.unload();
        return false;
    }
    return myDictionary.load(dictionary, KXHunSpell::affixPathFor(dictionary));
}
